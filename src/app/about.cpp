#include "app/about.h"

#include <QPushButton>

#include "toolkit/controls.h"
#include "toolkit/guard.h"

using namespace tk;

AboutWindow::AboutWindow()
    : Form({.name = "Form9", .caption = "Acerca de..", .width = 550, .height = 302})
{
    // The telephone number is a placeholder, like the menu's contact lines.
    // clang-format off
    build(this, {
        {"Label1",  Kind::Label, "Adquiera el programa llamando al:", {8, 168, 515, 41}, 0, &Times35Italic},
        {"Label2",  Kind::Label, "Este programa fue realizado por:",  {24, 16, 483, 41}, 0, &Times35Italic},
        {"Label3",  Kind::Label, "Ondavia",                           {16, 80, 497, 67}, 0, &ArialBlack48Italic, Navy},
        {"Label4",  Kind::Label, "(000) 000-0000",                    {144, 216, 216, 41}, 0, &Times35Italic},
        {{"Button1", menuButton}, Kind::Button, "Menú",                  {472, 248, 67, 25}},
    });
    // clang-format on
    on(menuButton, &QPushButton::clicked, this, &AboutWindow::onClose);
}

void AboutWindow::onClose() { returnToMenu(); }
