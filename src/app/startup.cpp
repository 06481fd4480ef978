#include "app/startup.h"

#include "app/pictures.h"
#include "app/windows.h"
#include "toolkit/application.h"

void setUpApplication(QApplication &app)
{
    app.setWindowIcon(pictures::windowIcon());
    // Ties the windows to the desktop entry, and so to its icon and name.
    app.setDesktopFileName(QStringLiteral(TREBOLUX_APP_ID));
}

int runProgram(int &argc, char **argv)
{
    tk::Application app(argc, argv);
    setUpApplication(app);
    const Windows windows;
    return app.exec();
}
