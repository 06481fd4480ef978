#include "app/startup.h"

#include "app/about.h"
#include "app/forms.h"
#include "app/mainmenu.h"
#include "app/pictures.h"
#include "calc/capacitors.h"
#include "calc/notebook.h"
#include "tables/busbartable.h"
#include "tables/motortable.h"
#include "tables/pvctable.h"
#include "tables/sintenaxtable.h"
#include "tables/tprtable.h"
#include "toolkit/application.h"
#include "toolkit/form.h"

TForm7 *Form7 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;
TForm5 *Form5 = nullptr;
TForm6 *Form6 = nullptr;
TForm1 *Form1 = nullptr;
TForm8 *Form8 = nullptr;
TForm9 *Form9 = nullptr;
TForm10 *Form10 = nullptr;

void createForms()
{
    tk::beginProgram();
    // The main menu is on the screen as soon as it exists, before the other
    // windows are made, and painted as soon as the window system shows it.
    Form7 = new TForm7;
    Form7->show();
    tk::waitUntilPainted(Form7, 100);
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form1 = new TForm1;
    Form8 = new TForm8;
    Form9 = new TForm9;
    Form10 = new TForm10;
}

void destroyForms()
{
    delete Form10;
    delete Form9;
    delete Form8;
    delete Form1;
    delete Form6;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form7;
    Form10 = nullptr;
    Form9 = nullptr;
    Form8 = nullptr;
    Form1 = nullptr;
    Form6 = nullptr;
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form7 = nullptr;
}

void setUpApplication(QApplication &app)
{
    app.setWindowIcon(pictures::windowIcon());
    // Ties the windows to the desktop entry, and so to its icon and name.
    app.setDesktopFileName(QStringLiteral("io.github.trebolux.Trebolux"));
}

int runProgram(int &argc, char **argv)
{
    tk::Application app(argc, argv);
    setUpApplication(app);
    createForms();
    const int code = app.exec();
    destroyForms();
    return code;
}
