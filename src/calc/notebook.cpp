#include "calc/notebook.h"

#include "app/forms.h"
#include "app/mainmenu.h"

TForm10::TForm10()
    : tk::Form({.name = "Form10",
                .caption = "Tabla de Cálculols Eléctricos",
                .width = 499,
                .height = 269,
                .position = QPoint(225, 192)})
{}

void TForm10::FormClose()
{
    hide();
    Form7->EnableMenuButtons();
}
