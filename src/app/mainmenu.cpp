#include "app/mainmenu.h"

#include <QLabel>
#include <QPushButton>

#include "app/about.h"
#include "app/forms.h"
#include "app/pictures.h"
#include "calc/capacitors.h"
#include "calc/notebook.h"
#include "tables/busbartable.h"
#include "tables/motortable.h"
#include "tables/pvctable.h"
#include "tables/sintenaxtable.h"
#include "tables/tprtable.h"
#include "toolkit/controls.h"
#include "toolkit/guard.h"

using namespace tk;

TForm7::TForm7()
    : Form({.name = "Form7",
            .caption = "Trebolux",
            .width = 635,
            .height = 491,
            .background = QColor(0x80, 0x80, 0x80)})
{
    setMainWindow(true);
    // The contact lines are placeholders: no real address, number or mailbox.
    const Controls c = build(
        this,
        {
            {"Label3", Kind::Label, "Av. de los Ejemplos 0000", {8, 384, 246, 23}, 0, &Times21},
            {"Label4", Kind::Label, "(0000) Ciudad Ficticia", {64, 408, 123, 23}, 0, &Times21},
            {"Label5", Kind::Label, "Tel/Fax: (000) 000-0000", {408, 432, 170, 23}, 0, &Times21},
            {"Label6", Kind::Label, "Cel: (000) 15-000-0000", {400, 408, 176, 23}, 0, &Times21},
            {"Label7", Kind::Label, "e-mail: info@ondavia.test", {368, 384, 234, 23}, 0, &Times21},
            {"Image1", Kind::Picture, "", {104, 0, 425, 193}},
            {"Tabla_Motores", Kind::Button, "Tabla de &Motores", {152, 200, 161, 25}},
            {"Tabla_Cables1", Kind::Button, "Tabla de Cables tipo Sintena&x", {152, 232, 161, 25}},
            {"Tabla_Cables2", Kind::Button, "Tabla de Cables &PVC", {152, 264, 161, 25}},
            {"Tabla_Cables3", Kind::Button, "Tabla de Cables &TPR", {328, 200, 161, 25}},
            {"Tabla_Cables4", Kind::Button, "Capacidad de &Barras de Cobre", {328, 232, 161, 25}},
            {"Tabla_Capacitores", Kind::Button, "Cálculo de &Capacitores", {328, 264, 161, 25}},
            {"Button1", Kind::Button, "&Salir", {328, 296, 81, 25}},
            {"Button2", Kind::Button, "Célculos &Eléctricos", {152, 296, 161, 25}},
            {"Acerca", Kind::Button, "&Acerca de...", {408, 296, 81, 25}},
        });
    Label3 = c.get<QLabel>("Label3");
    Label4 = c.get<QLabel>("Label4");
    Label5 = c.get<QLabel>("Label5");
    Label6 = c.get<QLabel>("Label6");
    Label7 = c.get<QLabel>("Label7");
    Image1 = c.get<QLabel>("Image1");
    Tabla_Motores = c.get<QPushButton>("Tabla_Motores");
    Tabla_Cables1 = c.get<QPushButton>("Tabla_Cables1");
    Tabla_Cables2 = c.get<QPushButton>("Tabla_Cables2");
    Tabla_Cables3 = c.get<QPushButton>("Tabla_Cables3");
    Tabla_Cables4 = c.get<QPushButton>("Tabla_Cables4");
    Tabla_Capacitores = c.get<QPushButton>("Tabla_Capacitores");
    Button1 = c.get<QPushButton>("Button1");
    Button2 = c.get<QPushButton>("Button2");
    Acerca = c.get<QPushButton>("Acerca");

    Image1->setPixmap(pictures::banner());

    on(Tabla_Motores, &QPushButton::clicked, this, &TForm7::Tabla_MotoresClick);
    on(Tabla_Cables1, &QPushButton::clicked, this, &TForm7::Tabla_Cables1Click);
    on(Tabla_Cables2, &QPushButton::clicked, this, &TForm7::Tabla_Cables2Click);
    on(Tabla_Cables3, &QPushButton::clicked, this, &TForm7::Tabla_Cables3Click);
    on(Tabla_Cables4, &QPushButton::clicked, this, &TForm7::Tabla_Cables4Click);
    on(Tabla_Capacitores, &QPushButton::clicked, this, &TForm7::Tabla_CapacitoresClick);
    on(Acerca, &QPushButton::clicked, this, &TForm7::AcercaClick);
    on(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    on(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);

    tk::setTabOrder({Tabla_Motores, Tabla_Cables1, Tabla_Cables2, Tabla_Cables3, Tabla_Cables4,
                     Tabla_Capacitores, Acerca, Button1, Button2});
}

void giveMenuBack(QWidget *window)
{
    window->hide();
    Form7->EnableMenuButtons();
}

void TForm7::DisableMenuButtons() { setMenuButtonsEnabled(false); }

void TForm7::EnableMenuButtons() { setMenuButtonsEnabled(true); }

void TForm7::setMenuButtonsEnabled(bool enabled)
{
    for (QPushButton *button : {Tabla_Motores, Tabla_Cables1, Tabla_Cables2, Tabla_Cables3,
                                Tabla_Cables4, Tabla_Capacitores, Acerca})
        button->setEnabled(enabled);
}

void TForm7::open(QWidget *window)
{
    // A window that is open already keeps what it shows; it only comes back
    // to the front, and out of the taskbar when it was minimised.
    const bool wasOpen = window->isVisible();
    window->setVisible(true);
    if (wasOpen) {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    }
    DisableMenuButtons();
}

void TForm7::Tabla_MotoresClick() { open(Form1); }
void TForm7::Tabla_Cables1Click() { open(Form4); }
void TForm7::Tabla_Cables2Click() { open(Form3); }
void TForm7::Tabla_Cables3Click() { open(Form5); }
void TForm7::Tabla_Cables4Click() { open(Form6); }
void TForm7::Tabla_CapacitoresClick() { open(Form8); }
void TForm7::AcercaClick() { open(Form9); }
void TForm7::Button2Click() { open(Form10); }

void TForm7::Button1Click() { close(); }
