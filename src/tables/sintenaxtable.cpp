#include "tables/sintenaxtable.h"

#include "app/forms.h"
#include "app/mainmenu.h"

TForm4::TForm4()
    : tk::Form({.name = "Form4",
                .caption = "Tabla de Cables tipo Sintenax",
                .width = 338,
                .height = 247})
{}

void TForm4::FormClose()
{
    hide();
    Form7->EnableMenuButtons();
}
