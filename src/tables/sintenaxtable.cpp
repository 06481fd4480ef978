#include "tables/sintenaxtable.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/referencedata.h"
#include "toolkit/controls.h"
#include "toolkit/dropdownlist.h"
#include "toolkit/guard.h"

using namespace tk;

TForm4::TForm4()
    : TableWindow({.name = "Form4",
                   .caption = "Tabla de Cables tipo Sintenax",
                   .width = 338,
                   .height = 247})
{
    // clang-format off
    const Controls c = build(this, {
        {"Label1",  Kind::Label, "Sección Nominal",      {24, 16, 89, 15}},
        {"Label2",  Kind::Label, "Intencidad admisible", {24, 48, 110, 15}},
        {"Label3",  Kind::Label, "Interruptor",          {24, 88, 58, 15}},
        {"Label4",  Kind::Label, "Intencidad admisible", {24, 128, 110, 15}},
        {"Label5",  Kind::Label, "Interruptor",          {24, 168, 58, 15}},
        {"Label6",  Kind::Label, "en aire a 40ºC",       {24, 64, 71, 15}},
        {"Label7",  Kind::Label, "termomagnético",       {24, 104, 85, 15}},
        {"Label8",  Kind::Label, "enterrados a 25ºC",    {24, 144, 93, 15}},
        {"Label9",  Kind::Label, "termomagnético",       {24, 184, 85, 15}},
        {"Label10", Kind::Label, "mm",                   {240, 24, 18, 15}},
        {"Label11", Kind::Label, "A",                    {240, 64, 10, 15}},
        {"Label12", Kind::Label, "A",                    {240, 104, 10, 15}},
        {"Label13", Kind::Label, "A",                    {240, 144, 10, 15}},
        {"Label14", Kind::Label, "A",                    {240, 184, 10, 15}},
        {"Label15", Kind::Label, "2",                    {256, 16, 5, 12}, 0, &Times9},
        {.name = "seccion2", .kind = Kind::List, .geometry = {152, 16, 81, 21},
         .items = {"4x1,5", "4x2,5", "4x4", "4x6", "4x10", "4x16", "3x25 + 16", "3x35 + 16",
                   "3x50 + 25", "3x70 + 35", "3x95 + 50", "3x120 + 70", "3x150 + 70",
                   "3x185 + 95", "3x240 + 120", "3x300 + 150"}},
        {"Intencidad2",  Kind::Output, "", {152, 56, 81, 20}},
        {"Interruptor2", Kind::Output, "", {152, 96, 81, 20}},
        {"intencidad3",  Kind::Output, "", {152, 136, 81, 20}},
        {"interruptor3", Kind::Output, "", {152, 176, 81, 20}},
        {"Button1",      Kind::Button, "Menú", {272, 195, 57, 25}},
    }, Times13);
    // clang-format on
    seccion2 = c.get<DropDownList>("seccion2");
    Intencidad2 = c.get<QLineEdit>("Intencidad2");
    Interruptor2 = c.get<QLineEdit>("Interruptor2");
    intencidad3 = c.get<QLineEdit>("intencidad3");
    interruptor3 = c.get<QLineEdit>("interruptor3");
    Button1 = c.get<QPushButton>("Button1");

    setUpLookup(seccion2, {Intencidad2, Interruptor2, intencidad3, interruptor3});
    on(seccion2, &DropDownList::change, this, &TForm4::seccion2Change);
    on(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    tk::setTabOrder({seccion2, Intencidad2, Interruptor2, intencidad3, interruptor3, Button1});
    FormCreate();
}

void TForm4::FormCreate() { tablaSintenax = trebolux::data::sintenax(); }
void TForm4::seccion2Change() { lookUp(tablaSintenax); }
void TForm4::Button1Click() { returnToMenu(); }
void TForm4::FormClose() { returnToMenu(); }
