#include "tables/busbartable.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/referencedata.h"
#include "toolkit/controls.h"
#include "toolkit/dropdownlist.h"
#include "toolkit/guard.h"

using namespace tk;

TForm6::TForm6()
    : TableWindow(
          {.name = "Form6", .caption = "Capacidad de Barras de Cobre", .width = 295, .height = 177})
{
    // clang-format off
    const Controls c = build(this, {
        {"Label1", Kind::Label, "Dimensiones",      {24, 24, 69, 15}},
        {"Label2", Kind::Label, "mm",               {176, 32, 18, 15}},
        {"Label3", Kind::Label, "I",                {80, 80, 4, 24}, 0, &SansSerif19},
        {"Label4", Kind::Label, "II",               {80, 120, 8, 24}, 0, &SansSerif19},
        {"Label5", Kind::Label, "Número de Barras", {32, 56, 95, 15}, 0, &Times13Underlined},
        {"Label6", Kind::Label, "A",                {176, 88, 10, 15}},
        {"Label7", Kind::Label, "A",                {176, 128, 10, 15}},
        {.name = "dimension", .kind = Kind::List, .geometry = {112, 24, 57, 21},
         .items = {"12x2", "15x2", "15x3", "20x2", "20x3", "20x5", "25x3", "25x5", "30x3", "30x5",
                   "40x3", "40x5", "40x10", "50x5", "50x10", "60x5", "60x10"}},
        {"barra1",  Kind::Output, "", {112, 80, 57, 20}},
        {"barra2",  Kind::Output, "", {112, 120, 57, 20}},
        {"Button1", Kind::Button, "Menú", {227, 123, 57, 25}},
    }, Times13);
    // clang-format on
    dimension = c.get<DropDownList>("dimension");
    barra1 = c.get<QLineEdit>("barra1");
    barra2 = c.get<QLineEdit>("barra2");
    Button1 = c.get<QPushButton>("Button1");

    setUpLookup(dimension, {barra1, barra2});
    on(dimension, &DropDownList::change, this, &TForm6::dimensionChange);
    on(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    tk::setTabOrder({dimension, barra1, barra2, Button1});
    FormCreate();
}

void TForm6::FormCreate() { tablaBarras = trebolux::data::barras(); }
void TForm6::dimensionChange() { lookUp(tablaBarras); }
void TForm6::Button1Click() { returnToMenu(); }
void TForm6::FormClose() { returnToMenu(); }
