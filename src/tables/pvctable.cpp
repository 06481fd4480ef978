#include "tables/pvctable.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/referencedata.h"
#include "toolkit/controls.h"
#include "toolkit/dropdownlist.h"

using namespace tk;

PvcCableTable::PvcCableTable()
    : TableWindow(
          {.name = "Form3", .caption = "Tabla de Cables de PVC", .width = 327, .height = 313},
          trebolux::data::pvcCables())
{
    // "Intencidad" and "cañeriía" are the table's own spellings, kept as the
    // program has always shown them.
    // clang-format off
    build(this, {
        {"Label1",  Kind::Label, "Sección Nominal",         {24, 16, 89, 15}},
        {"Label2",  Kind::Label, "Diámetro exterior",       {24, 56, 90, 15}},
        {"Label3",  Kind::Label, "Peso por km",             {24, 96, 65, 15}},
        {"Label4",  Kind::Label, "Resistencia eléctrica",   {24, 128, 108, 15}},
        {"Label5",  Kind::Label, "máxima a 20ºC",           {24, 144, 74, 15}},
        {"Label6",  Kind::Label, "Caída de tensión",        {24, 168, 89, 15}},
        {"Label7",  Kind::Label, "sist. monof. cos",        {24, 184, 84, 15}},
        {"Label8",  Kind::Label, "j",                       {112, 184, 6, 13}, 0, &Symbol11},
        {"Label9",  Kind::Label, "0,8",                     {120, 184, 15, 13}, 0, &WindowFont},
        {"Label10", Kind::Label, "Intencidad admisible",    {24, 208, 110, 15}},
        {"Label11", Kind::Label, "en cañeriía x 3 cables",  {24, 224, 111, 15}},
        {"Label12", Kind::Label, "Interruptor",             {24, 248, 58, 15}},
        {"Label13", Kind::Label, "termomagnético",          {24, 264, 85, 15}},
        {"Label14", Kind::Label, "mm",                      {216, 24, 18, 15}},
        {"Label15", Kind::Label, "2",                        {232, 16, 5, 12}, 0, &Times9},
        {"Label16", Kind::Label, "mm",                      {216, 64, 18, 15}},
        {"Label17", Kind::Label, "kg/km",                   {216, 104, 32, 15}},
        {"Label18", Kind::Label, "Ohm/km",                  {216, 144, 44, 15}},
        {"Label19", Kind::Label, "V/A km",                  {216, 184, 40, 15}},
        {"Label20", Kind::Label, "A",                       {216, 224, 10, 15}},
        {"Label21", Kind::Label, "A",                       {216, 264, 10, 15}},
        {.name = {"seccion", sectionList}, .kind = Kind::List, .geometry = {152, 16, 57, 21}},
        {{"diametro", diameterBox},      Kind::Output, "", {152, 56, 57, 20}},
        {{"peso", weightBox},            Kind::Output, "", {152, 96, 57, 20}},
        {{"resistencia", resistanceBox}, Kind::Output, "", {152, 136, 57, 20}},
        {{"tension", voltageDropBox},    Kind::Output, "", {152, 176, 57, 20}},
        {{"intencidad", currentBox},     Kind::Output, "", {152, 216, 57, 20}},
        {{"interruptor", breakerBox},    Kind::Output, "", {152, 256, 57, 20}},
        {{"Button1", menuButton},        Kind::Button, "Menú", {260, 259, 57, 25}},
    }, Times13);
    // clang-format on
    // clang-format off
    nameControls(this, {
        {"seccion",     {"Label1"},                               {"Label14", "Label15"}},
        {"diametro",    {"Label2"},                               {"Label16"}},
        {"peso",        {"Label3"},                               {"Label17"}},
        {"resistencia", {"Label4", "Label5"},                     {"Label18"}},
        {"tension",     {"Label6", "Label7", "Label8", "Label9"}, {"Label19"}},
        {"intencidad",  {"Label10", "Label11"},                   {"Label20"}},
        {"interruptor", {"Label12", "Label13"},                   {"Label21"}},
    });
    // clang-format on

    setUpTable(sectionList,
               {diameterBox, weightBox, resistanceBox, voltageDropBox, currentBox, breakerBox},
               menuButton);
    tk::setTabOrder({sectionList, diameterBox, weightBox, resistanceBox, voltageDropBox, currentBox,
                     breakerBox, menuButton});
}
