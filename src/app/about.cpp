#include "app/about.h"

#include "app/forms.h"
#include "app/mainmenu.h"

TForm9::TForm9()
    : tk::Form({.name = "Form9", .caption = "Acerca de..", .width = 550, .height = 302})
{}

void TForm9::FormClose()
{
    hide();
    Form7->EnableMenuButtons();
}
