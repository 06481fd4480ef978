#include "tables/sintenaxtable.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/referencedata.h"
#include "toolkit/controls.h"
#include "toolkit/dropdownlist.h"

using namespace tk;

SintenaxCableTable::SintenaxCableTable()
    : TableWindow({.name = "Form4",
                   .caption = "Tabla de Cables tipo Sintenax",
                   .width = 338,
                   .height = 247},
                  trebolux::data::sintenaxCables())
{
    // "Intencidad" is the table's own spelling, kept as the program has always
    // shown it.
    // clang-format off
    build(this, {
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
        {.name = {"seccion2", formationList}, .kind = Kind::List, .geometry = {152, 16, 81, 21}},
        {{"Intencidad2", airCurrentBox},     Kind::Output, "", {152, 56, 81, 20}},
        {{"Interruptor2", airBreakerBox},    Kind::Output, "", {152, 96, 81, 20}},
        {{"intencidad3", buriedCurrentBox},  Kind::Output, "", {152, 136, 81, 20}},
        {{"interruptor3", buriedBreakerBox}, Kind::Output, "", {152, 176, 81, 20}},
        {{"Button1", menuButton},            Kind::Button, "Menú", {272, 195, 57, 25}},
    }, Times13);
    // clang-format on
    // clang-format off
    nameControls(this, {
        {"seccion2",     {"Label1"},           {"Label10", "Label15"}},
        {"Intencidad2",  {"Label2", "Label6"}, {"Label11"}},
        {"Interruptor2", {"Label3", "Label7"}, {"Label12"}},
        {"intencidad3",  {"Label4", "Label8"}, {"Label13"}},
        {"interruptor3", {"Label5", "Label9"}, {"Label14"}},
    });
    // clang-format on

    setUpTable(formationList, {airCurrentBox, airBreakerBox, buriedCurrentBox, buriedBreakerBox},
               menuButton);
    tk::setTabOrder({formationList, airCurrentBox, airBreakerBox, buriedCurrentBox,
                     buriedBreakerBox, menuButton});
}
