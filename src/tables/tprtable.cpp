#include "tables/tprtable.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/referencedata.h"
#include "toolkit/controls.h"
#include "toolkit/dropdownlist.h"

using namespace tk;

TprCableTable::TprCableTable()
    : TableWindow({.name = "Form5", .caption = "Tabla de Cables TPR", .width = 310, .height = 169},
                  trebolux::data::tprCables())
{
    // "Intencidad" is the table's own spelling, kept as the program has always
    // shown it.
    // clang-format off
    build(this, {
        {"Label1", Kind::Label, "Sección nominal",      {24, 24, 87, 15}},
        {"Label3", Kind::Label, "temp. 70ºC",           {24, 72, 56, 15}},
        {"Label4", Kind::Label, "Intencidad admisible", {24, 56, 110, 15}},
        {"Label5", Kind::Label, "termomagnético",       {24, 112, 85, 15}},
        {"Label6", Kind::Label, "Interruptor",          {24, 96, 58, 15}},
        {"Label2", Kind::Label, "mm",                   {208, 32, 18, 15}},
        {"Label7", Kind::Label, "2",                    {224, 24, 5, 12}, 0, &Times9},
        {"Label8", Kind::Label, "A",                    {208, 72, 10, 15}},
        {"Label9", Kind::Label, "A",                    {208, 112, 10, 15}},
        {.name = {"seccion3", sectionList}, .kind = Kind::List, .geometry = {152, 32, 49, 21}},
        {{"intencidad4", breakerBox},  Kind::Output, "", {152, 104, 49, 20}},
        {{"interruptor4", currentBox}, Kind::Output, "", {152, 64, 49, 20}},
        {{"Button1", menuButton},      Kind::Button, "Menú", {244, 115, 57, 25}},
    }, Times13);
    // clang-format on
    // Each box is named by the labels beside it, whatever its objectName says.
    // clang-format off
    nameControls(this, {
        {"seccion3",     {"Label1"},           {"Label2", "Label7"}},
        {"interruptor4", {"Label4", "Label3"}, {"Label8"}},
        {"intencidad4",  {"Label6", "Label5"}, {"Label9"}},
    });
    // clang-format on

    // Column 2 (the breaker) goes to the lower box, column 3 (the current) to
    // the upper one.
    setUpTable(sectionList, {breakerBox, currentBox}, menuButton);
    tk::setTabOrder({sectionList, breakerBox, currentBox, menuButton});
}
