#include "calc/capacitors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/decimal.h"
#include "core/formulas.h"
#include "toolkit/controls.h"
#include "toolkit/dropdownlist.h"
#include "toolkit/guard.h"

using namespace tk;
using namespace trebolux;

namespace {

// Liberation Sans, which stands in for the window's font, runs a few pixels
// wider: the labels are condensed to stay within their places, the two lines
// of the heading only as much as they need so that "cos" still stands close
// to its φ.
constexpr Typeface LabelFont{"MS Sans Serif", 11, false, false, false, 91};
constexpr Typeface HeadingFont{"MS Sans Serif", 11, false, false, false, 96};

} // namespace

CapacitorCalculator::CapacitorCalculator()
    : Form({.name = "Form8", .caption = "Cálculo de Capacitores", .width = 423, .height = 273})
{
    // clang-format off
    build(this, {
        {"Label1",                   Kind::Label, "Coseno",                                        {0, 88, 36, 13}},
        {"Label2",                   Kind::Label, "j",                                             {40, 88, 6, 13}, 0, &Symbol11},
        {"Label3",                   Kind::Label, "existente",                                     {56, 88, 42, 13}},
        {"Label4",                   Kind::Label, "Potencias de Condensadores en KVA por cada KW", {120, 8, 244, 13}, 0, &HeadingFont},
        {"Label5",                   Kind::Label, "potencia activa para los siguientes cos",       {120, 24, 183, 13}, 0, &HeadingFont},
        {"Label6",                   Kind::Label, "j",                                             {304, 24, 6, 13}, 0, &Symbol11},
        {"Label7",                   Kind::Label, "solicitados",                                   {320, 24, 49, 13}},
        {{"Label8", powerLabel},     Kind::Label, "Ingrese la Potencia",                           {24, 160, 91, 13}, Hidden},
        {{"Label9", capacitorLabel}, Kind::Label, "Potencia del Condensador requerida",            {216, 160, 172, 13}, Hidden},
        {{"Label10", powerUnit},     Kind::Label, "KW",                                            {128, 184, 18, 13}, Hidden},
        {{"Label11", capacitorUnit}, Kind::Label, "KVA",                                           {360, 184, 21, 13}, Hidden},
        {.name = {"Coseno", cosineList}, .kind = Kind::List, .geometry = {24, 112, 57, 21},
         .items = {"0,40", "0,42", "0,44", "0,46", "0,48", "0,50", "0,52", "0,54", "0,56", "0,58",
                   "0,60", "0,62", "0,64", "0,66", "0,68", "0,70", "0,72", "0,74", "0,76", "0,78",
                   "0,80", "0,82", "0,84", "0,86", "0,88", "0,90", "0,92", "0,94"}},
        {{"Boton1", targetButtons[0]},  Kind::Button, "0,85", {96, 48, 75, 25}, Disabled},
        {{"Boton2", targetButtons[1]},  Kind::Button, "0,90", {176, 48, 75, 25}, Disabled},
        {{"Boton3", targetButtons[2]},  Kind::Button, "0,95", {256, 48, 75, 25}, Disabled},
        {{"Boton4", targetButtons[3]},  Kind::Button, "1",    {336, 48, 75, 25}, Disabled},
        {{"Button1", menuButton},       Kind::Button, "Menú", {355, 221, 57, 25}},
        {{"Potencia", factorBox},       Kind::Output, "",     {144, 112, 161, 21}},
        {{"Pot", powerInput},           Kind::Memo,   "",     {24, 176, 97, 21}, Hidden},
        {{"Button2", calculateButton},  Kind::Button, "OK",   {152, 168, 57, 25}, Hidden},
        {{"Condensador", capacitorBox}, Kind::Output, "",     {256, 176, 97, 21}, Hidden, &WindowFont, Red},
    }, LabelFont);
    // clang-format on
    // clang-format off
    nameControls(this, {
        {"Coseno",      {"Label1", "Label2", "Label3"}},
        {"Potencia",    {"Label4", "Label5", "Label6", "Label7"}},
        {"Pot",         {"Label8"}, {"Label10"}},
        {"Condensador", {"Label9"}, {"Label11"}},
    });
    // clang-format on

    on(cosineList, &DropDownList::change, this, &CapacitorCalculator::onCosineChanged);
    for (int i = 0; i < int(targetButtons.size()); ++i) {
        const int column = i + 2;
        connect(targetButtons[i], &QPushButton::clicked, this,
                [this, column] { guarded([&] { showFactor(column); }); });
    }
    on(menuButton, &QPushButton::clicked, this, &CapacitorCalculator::onClose);
    on(calculateButton, &QPushButton::clicked, this, &CapacitorCalculator::calculate);

    tk::setTabOrder({cosineList, targetButtons[0], targetButtons[1], targetButtons[2],
                     targetButtons[3], menuButton, factorBox, powerInput, calculateButton,
                     capacitorBox});
    shrink();
    factors = data::capacitors();
    cosineRow = 0;
}

void CapacitorCalculator::shrink()
{
    setOuterSize(422, 177);
    menuButton->move(menuButton->x(), 125);
}

void CapacitorCalculator::grow()
{
    setOuterSize(422, 274);
    menuButton->move(355, 221);
}

void CapacitorCalculator::onCosineChanged()
{
    // A typed text selects no item: the row is then 0, which is no row.
    cosineRow = cosineList->itemIndex() + 1;
    for (QPushButton *target : targetButtons)
        target->setEnabled(true);
}

void CapacitorCalculator::showFactor(int column)
{
    // With no row chosen the factor box is left empty, so that "OK" reports
    // the empty factor rather than multiplying by a value from no row.
    const bool rowChosen = cosineRow >= 1 && cosineRow <= int(factors.size());
    factorBox->setText(rowChosen ? LeftChars(FormatDecimal(factors[cosineRow - 1][column - 1]), 5)
                                 : QString());
    grow();
    powerInput->show();
    calculateButton->show();
    powerLabel->show();
    powerUnit->show();
}

void CapacitorCalculator::calculate()
{
    capacitorBox->show();
    capacitorLabel->show();
    capacitorUnit->show();
    const double power = ParseDecimalToDouble(powerInput->toPlainText());
    // The factor is the one the box shows, whatever the list shows now.
    const double factor = ParseDecimalToDouble(factorBox->text());
    const double result = capacitor(power, factor);
    // Cut among the fraction digits only, so the box never shows another
    // magnitude than the result's.
    capacitorBox->setText(CutFraction(FormatDecimal(result), 7));
}

void CapacitorCalculator::onClose()
{
    shrink();
    powerInput->hide();
    powerInput->clear();
    calculateButton->hide();
    powerLabel->hide();
    powerUnit->hide();
    capacitorBox->hide();
    capacitorBox->clear();
    capacitorLabel->hide();
    capacitorUnit->hide();
    returnToMenu();
    cosineList->setText(QString());
    factorBox->clear();
    for (QPushButton *target : targetButtons)
        target->setEnabled(false);
}
