/*
 * Lays out the main menu and connects its buttons to windows that are made elsewhere. The
 * constructor wires the exit button alone; opens() later pairs each other button with its window.
 * A click then runs open(), which shows the window and locks seven buttons, and the window's
 * returnedToMenu signal unlocks them.
 */
#include "app/mainmenu.h"

#include <QLabel>
#include <QPushButton>

#include "app/pictures.h"
#include "toolkit/controls.h"
#include "toolkit/guard.h"

using namespace tk;

MainMenu::MainMenu()
    : Form({.name = "Form7",
            .caption = "Trebolux",
            .width = 635,
            .height = 491,
            .background = QColor(0x80, 0x80, 0x80)})
{
    setMainWindow(true);
    // The contact lines are placeholders: no real address, number or mailbox.
    // "Célculos" is the button's own text, as the program has always shown it.
    // clang-format off
    build(this, {
        {"Label3", Kind::Label, "Av. de los Ejemplos 0000", {8, 384, 246, 23}, 0, &Times21},
        {"Label4", Kind::Label, "(0000) Ciudad Ficticia", {64, 408, 123, 23}, 0, &Times21},
        {"Label5", Kind::Label, "Tel/Fax: (000) 000-0000", {408, 432, 170, 23}, 0, &Times21},
        {"Label6", Kind::Label, "Cel: (000) 15-000-0000", {400, 408, 176, 23}, 0, &Times21},
        {"Label7", Kind::Label, "e-mail: info@ondavia.test", {368, 384, 234, 23}, 0, &Times21},
        {{"Image1", banner},                     Kind::Picture, "", {104, 0, 425, 193}},
        {{"Tabla_Motores", motorTableButton},    Kind::Button, "Tabla de &Motores", {152, 200, 161, 25}},
        {{"Tabla_Cables1", sintenaxTableButton}, Kind::Button, "Tabla de Cables tipo Sintena&x", {152, 232, 161, 25}},
        {{"Tabla_Cables2", pvcTableButton},      Kind::Button, "Tabla de Cables &PVC", {152, 264, 161, 25}},
        {{"Tabla_Cables3", tprTableButton},      Kind::Button, "Tabla de Cables &TPR", {328, 200, 161, 25}},
        {{"Tabla_Cables4", busbarTableButton},   Kind::Button, "Capacidad de &Barras de Cobre", {328, 232, 161, 25}},
        {{"Tabla_Capacitores", capacitorButton}, Kind::Button, "Cálculo de &Capacitores", {328, 264, 161, 25}},
        {{"Button1", exitButton},                Kind::Button, "&Salir", {328, 296, 81, 25}},
        {{"Button2", notebookButton},            Kind::Button, "Célculos &Eléctricos", {152, 296, 161, 25}},
        {{"Acerca", aboutButton},                Kind::Button, "&Acerca de...", {408, 296, 81, 25}},
    });
    // clang-format on
    banner->setPixmap(pictures::banner());
    connect(exitButton, &QPushButton::clicked, this, [this] { guarded([this] { close(); }); });

    // The order is given by hand and differs from the layout list: the about button comes before
    // exit, and the notebook's button is last.
    tk::setTabOrder({motorTableButton, sintenaxTableButton, pvcTableButton, tprTableButton,
                     busbarTableButton, capacitorButton, aboutButton, exitButton, notebookButton});
}

// Call it once for each pair, as a second call would connect both signals again. The window's
// pointer is kept in the click handler, so the window must exist whenever the button can be
// clicked.
void MainMenu::opens(QPushButton *button, tk::Form *window)
{
    connect(button, &QPushButton::clicked, this,
            [this, window] { guarded([&] { open(window); }); });
    connect(window, &tk::Form::returnedToMenu, this, &MainMenu::unlockMenu);
}

void MainMenu::setMenuButtonsEnabled(bool enabled)
{
    for (QPushButton *button : {motorTableButton, sintenaxTableButton, pvcTableButton,
                                tprTableButton, busbarTableButton, capacitorButton, aboutButton})
        button->setEnabled(enabled);
}

void MainMenu::open(QWidget *window)
{
    // A window that is open already keeps what it shows; it only comes back
    // to the front, and out of the taskbar when it was minimised.
    const bool wasOpen = window->isVisible();
    // Visibility has to be read before this line, which makes it true in every case. A minimised
    // window still counts as visible to Qt, hence the separate test below.
    window->setVisible(true);
    if (wasOpen) {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    }
    // Runs for the notebook too, though its own button stays enabled. As one return unlocks
    // everything, a table can still be open when its button works again: open the motor table,
    // then the notebook, and returning from the notebook enables the motor button.
    lockMenu();
}
