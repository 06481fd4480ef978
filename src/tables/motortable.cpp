#include "tables/motortable.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/referencedata.h"
#include "toolkit/controls.h"
#include "toolkit/dropdownlist.h"
#include "toolkit/guard.h"

using namespace tk;

MotorTable::MotorTable()
    : TableWindow({.name = "Form1", .caption = "Tabla de Motores", .width = 338, .height = 276},
                  trebolux::data::motors())
{
    // clang-format off
    build(this, {
        {"Label1",  Kind::Label, "Potencia Nominal",       {8, 16, 93, 15}},
        {"Label2",  Kind::Label, "Motor 3x380 V",          {8, 32, 77, 15}},
        {"Label3",  Kind::Label, "Corriente Nominal",      {48, 56, 96, 15}},
        {"Label4",  Kind::Label, "hp",                     {168, 32, 14, 15}},
        {"KW",      Kind::Label, "kw",                     {256, 32, 15, 15}},
        {"Label6",  Kind::Label, "Regulación del Térmico", {16, 88, 125, 15}},
        {"Label7",  Kind::Label, "Fusibles NH",            {72, 120, 66, 15}},
        {"Label8",  Kind::Label, "Termomagnético",         {56, 216, 89, 15}},
        {"Label9",  Kind::Label, "Guardamotor",            {72, 184, 69, 15}},
        {"Label10", Kind::Label, "Sección de conductores", {16, 152, 128, 15}},
        {"Label5",  Kind::Label, "A",                      {216, 64, 10, 15}},
        {"Label11", Kind::Label, "A",                      {216, 96, 10, 15}},
        {"Label12", Kind::Label, "A",                      {216, 128, 10, 15}},
        {"Label13", Kind::Label, "A",                      {216, 192, 10, 15}},
        {"Label14", Kind::Label, "A",                      {216, 224, 10, 15}},
        {"Label15", Kind::Label, "mm",                     {216, 160, 18, 15}},
        {"Label16", Kind::Label, "2",                      {232, 152, 5, 12}, 0, &Times9},
        {.name = {"potenciahp", hpList}, .kind = Kind::List, .geometry = {112, 24, 49, 21}},
        {.name = {"potenciakw", kwList}, .kind = Kind::List, .geometry = {200, 24, 49, 21},
         .items = {"0,37", "0,55", "0,75", "1,1", "1,5", "2,2", "3", "4", "5,5", "7,5", "11", "15",
                   "18,5", "22", "26", "30", "37", "45", "55"}},
        {{"corriente", currentBox},       Kind::Output, "", {152, 56, 57, 20}},
        {{"regulacion", thermalRelayBox}, Kind::Output, "", {152, 88, 57, 20}},
        {{"fusibles", fuseBox},           Kind::Output, "", {152, 120, 57, 20}},
        {{"conductores", sectionBox},     Kind::Output, "", {152, 152, 57, 20}},
        {{"guardamotor", motorSwitchBox}, Kind::Output, "", {152, 184, 57, 20}},
        {{"termomagnetico", breakerBox},  Kind::Output, "", {152, 216, 57, 20}},
        {{"Button1", menuButton},         Kind::Button, "Menú", {272, 224, 57, 25}},
    }, Times13);
    // clang-format on
    // clang-format off
    nameControls(this, {
        {"potenciahp",     {"Label1"},  {"Label4"}},
        {"potenciakw",     {"Label1"},  {"KW"}},
        {"corriente",      {"Label3"},  {"Label5"}},
        {"regulacion",     {"Label6"},  {"Label11"}},
        {"fusibles",       {"Label7"},  {"Label12"}},
        {"conductores",    {"Label10"}, {"Label15", "Label16"}},
        {"guardamotor",    {"Label9"},  {"Label13"}},
        {"termomagnetico", {"Label8"},  {"Label14"}},
    });
    // clang-format on

    setUpTable(hpList,
               {currentBox, thermalRelayBox, fuseBox, sectionBox, motorSwitchBox, breakerBox},
               menuButton);
    on(kwList, &DropDownList::change, this, &MotorTable::onKwChanged);
    tk::setTabOrder({hpList, kwList, currentBox, thermalRelayBox, fuseBox, sectionBox,
                     motorSwitchBox, breakerBox, menuButton});
}

void MotorTable::onKeyChanged()
{
    // On a match the kW list follows: its item r stands for row r.
    const int row = showRow();
    if (row != 0)
        kwList->setText(kwList->item(row - 1));
}

void MotorTable::onKwChanged()
{
    // Works from the selected position, not the text: typing leaves no item
    // selected, which empties the hp list and so matches nothing.
    hpList->setText(hpList->item(kwList->itemIndex()));
    onKeyChanged();
}

void MotorTable::emptyFields()
{
    for (QLineEdit *box : boxes())
        box->clear();
    kwList->setText(QString());
    hpList->setText(QString());
}
