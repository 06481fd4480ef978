#include "tables/busbartable.h"

#include "app/forms.h"
#include "app/mainmenu.h"

TForm6::TForm6()
    : tk::Form(
          {.name = "Form6", .caption = "Capacidad de Barras de Cobre", .width = 295, .height = 177})
{}

void TForm6::FormClose()
{
    hide();
    Form7->EnableMenuButtons();
}
