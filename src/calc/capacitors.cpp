#include "calc/capacitors.h"

#include "app/forms.h"
#include "app/mainmenu.h"

TForm8::TForm8()
    : tk::Form({.name = "Form8", .caption = "Cálculo de Capacitores", .width = 422, .height = 177})
{}

void TForm8::FormClose()
{
    hide();
    Form7->EnableMenuButtons();
}
