#include "app/about.h"

#include <QPushButton>

#include "app/mainmenu.h"
#include "toolkit/controls.h"
#include "toolkit/guard.h"

using namespace tk;

TForm9::TForm9() : Form({.name = "Form9", .caption = "Acerca de..", .width = 550, .height = 302})
{
    // The telephone number is a placeholder, like the menu's contact lines.
    // clang-format off
    const Controls c = build(this, {
        {"Label1",  Kind::Label, "Adquiera el programa llamando al:", {8, 168, 515, 41}, 0, &Times35Italic},
        {"Label2",  Kind::Label, "Este programa fue realizado por:",  {24, 16, 483, 41}, 0, &Times35Italic},
        {"Label3",  Kind::Label, "Ondavia",                           {16, 80, 497, 67}, 0, &ArialBlack48Italic, Navy},
        {"Label4",  Kind::Label, "(000) 000-0000",                    {144, 216, 216, 41}, 0, &Times35Italic},
        {"Button1", Kind::Button, "Menú",                             {472, 248, 67, 25}},
    });
    // clang-format on
    Button1 = c.get<QPushButton>("Button1");
    on(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
}

void TForm9::Button1Click() { FormClose(); }

void TForm9::FormClose() { giveMenuBack(this); }
