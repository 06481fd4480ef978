#include "tables/pvctable.h"

#include "app/forms.h"
#include "app/mainmenu.h"

TForm3::TForm3()
    : tk::Form({.name = "Form3", .caption = "Tabla de Cables de PVC", .width = 327, .height = 313})
{}

void TForm3::FormClose()
{
    hide();
    Form7->EnableMenuButtons();
}
