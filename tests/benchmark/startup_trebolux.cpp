// Trebolux started as the real program is, until its main menu is painted.
#include "app/startup.h"
#include "paintprobe.h"
#include "toolkit/application.h"

int main(int argc, char **argv)
{
    tk::Application app(argc, argv);
    setUpApplication(app);
    PaintProbe probe("Form7");
    app.installEventFilter(&probe);
    createForms();
    QTimer::singleShot(0, &probe, &PaintProbe::started);
    app.exec();
    destroyForms();
    return 0;
}
