#include "tables/tprtable.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/referencedata.h"
#include "toolkit/controls.h"
#include "toolkit/dropdownlist.h"
#include "toolkit/guard.h"

using namespace tk;

TForm5::TForm5()
    : TableWindow({.name = "Form5", .caption = "Tabla de Cables TPR", .width = 310, .height = 169})
{
    // clang-format off
    const Controls c = build(this, {
        {"Label1", Kind::Label, "Sección nominal",      {24, 24, 87, 15}},
        {"Label3", Kind::Label, "temp. 70ºC",           {24, 72, 56, 15}},
        {"Label4", Kind::Label, "Intencidad admisible", {24, 56, 110, 15}},
        {"Label5", Kind::Label, "termomagnético",       {24, 112, 85, 15}},
        {"Label6", Kind::Label, "Interruptor",          {24, 96, 58, 15}},
        {"Label2", Kind::Label, "mm",                   {208, 32, 18, 15}},
        {"Label7", Kind::Label, "2",                    {224, 24, 5, 12}, 0, &Times9},
        {"Label8", Kind::Label, "A",                    {208, 72, 10, 15}},
        {"Label9", Kind::Label, "A",                    {208, 112, 10, 15}},
        {.name = "seccion3", .kind = Kind::List, .geometry = {152, 32, 49, 21},
         .items = {"4x1", "4x1,5", "4x2,5", "4x4", "4x6", "4x10"}},
        {"intencidad4",  Kind::Output, "", {152, 104, 49, 20}},
        {"interruptor4", Kind::Output, "", {152, 64, 49, 20}},
        {"Button1",      Kind::Button, "Menú", {244, 115, 57, 25}},
    }, Times13);
    // clang-format on
    seccion3 = c.get<DropDownList>("seccion3");
    intencidad4 = c.get<QLineEdit>("intencidad4");
    interruptor4 = c.get<QLineEdit>("interruptor4");
    Button1 = c.get<QPushButton>("Button1");

    // Column 2 (the breaker) goes to intencidad4, column 3 (the current) to
    // interruptor4.
    setUpLookup(seccion3, {intencidad4, interruptor4});
    on(seccion3, &DropDownList::change, this, &TForm5::seccion3Change);
    on(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    tk::setTabOrder({seccion3, intencidad4, interruptor4, Button1});
    FormCreate();
}

void TForm5::FormCreate() { tablaTPR = trebolux::data::tpr(); }
void TForm5::seccion3Change() { lookUp(tablaTPR); }
void TForm5::Button1Click() { returnToMenu(); }
void TForm5::FormClose() { returnToMenu(); }
