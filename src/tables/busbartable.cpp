#include "tables/busbartable.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/referencedata.h"
#include "toolkit/controls.h"
#include "toolkit/dropdownlist.h"

using namespace tk;

BusbarTable::BusbarTable()
    : TableWindow(
          {.name = "Form6", .caption = "Capacidad de Barras de Cobre", .width = 295, .height = 177},
          trebolux::data::busbars())
{
    // clang-format off
    build(this, {
        {"Label1", Kind::Label, "Dimensiones",      {24, 24, 69, 15}},
        {"Label2", Kind::Label, "mm",               {176, 32, 18, 15}},
        {"Label3", Kind::Label, "I",                {80, 80, 4, 24}, 0, &SansSerif19},
        {"Label4", Kind::Label, "II",               {80, 120, 8, 24}, 0, &SansSerif19},
        {"Label5", Kind::Label, "Número de Barras", {32, 56, 95, 15}, 0, &Times13Underlined},
        {"Label6", Kind::Label, "A",                {176, 88, 10, 15}},
        {"Label7", Kind::Label, "A",                {176, 128, 10, 15}},
        {.name = {"dimension", sizeList}, .kind = Kind::List, .geometry = {112, 24, 57, 21}},
        {{"barra1", oneBarBox},   Kind::Output, "", {112, 80, 57, 20}},
        {{"barra2", twoBarsBox},  Kind::Output, "", {112, 120, 57, 20}},
        {{"Button1", menuButton}, Kind::Button, "Menú", {227, 123, 57, 25}},
    }, Times13);
    // clang-format on
    // clang-format off
    nameControls(this, {
        {"dimension", {"Label1"},           {"Label2"}},
        {"barra1",    {"Label5", "Label3"}, {"Label6"}},
        {"barra2",    {"Label5", "Label4"}, {"Label7"}},
    });
    // clang-format on

    setUpTable(sizeList, {oneBarBox, twoBarsBox}, menuButton);
    tk::setTabOrder({sizeList, oneBarBox, twoBarsBox, menuButton});
}
