#include "tables/tprtable.h"

#include "app/forms.h"
#include "app/mainmenu.h"

TForm5::TForm5()
    : tk::Form({.name = "Form5", .caption = "Tabla de Cables TPR", .width = 310, .height = 169})
{}

void TForm5::FormClose()
{
    hide();
    Form7->EnableMenuButtons();
}
