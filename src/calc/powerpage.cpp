#include "calc/powerpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/fields.h"
#include "core/formulas.h"
#include "toolkit/controls.h"
#include "toolkit/guard.h"
#include "toolkit/radiogroup.h"

using namespace tk;
using calc::read;
using calc::write;
using trebolux::Supply;
namespace ac = trebolux::ac;

namespace {

// The items of a quantity group.
enum Sought { SoughtPower, SoughtCurrent };

// How a power page reads for each quantity sought; the lefts are the page's.
struct Arrangement {
    bool powerSought;
    bool currentSought;
    const char *operatorCaption;
};

// clang-format off
const Arrangement kArrangements[] = {
    // power  current  operator
    {true,    false,   "X"}, // P = U X I (X factor)
    {false,   true,    "/"}, // I = P / U (X factor)
};

// The lefts of the formula row, on pages 2 and 3 and on page 4.
//                                          power voltage current √3   bar
constexpr PowerPage::Places kPowerAt23   = {96,   168,    240,    152, 158};
constexpr PowerPage::Places kCurrentAt23 = {168,  240,    96,     224, 230};
constexpr PowerPage::Places kPowerAt4    = {144,  224,    296,    208, 214};
constexpr PowerPage::Places kCurrentAt4  = {224,  296,    144,    280, 286};
// clang-format on

const QStringList kSupplies = {"Monofásica", "Trifásica"};

} // namespace

PowerPage::PowerPage(QWidget *page, Power power)
{
    switch (power) {
    case Active:
        buildActivePage(page);
        break;
    case Reactive:
        buildReactivePage(page);
        break;
    case Apparent:
        buildApparentPage(page);
        break;
    }
    on(supplyGroup, &RadioGroup::click, this, &PowerPage::onSupplyChanged);
    on(soughtGroup, &RadioGroup::click, this, &PowerPage::onSoughtChanged);
    on(calculateButton, &QPushButton::clicked, this, &PowerPage::calculate);
    if (factorField)
        tk::setTabOrder({supplyGroup, soughtGroup, powerField, voltageField, currentField,
                         factorField, calculateButton});
    else
        tk::setTabOrder(
            {supplyGroup, soughtGroup, powerField, voltageField, currentField, calculateButton});
}

// "Marque que desea calcular:", without the accent of page 1's, is the
// program's own text on the three pages.
void PowerPage::buildActivePage(QWidget *page)
{
    // clang-format off
    build(page, {
        {"Label3",                 Kind::Label, "=",   {140, 132, 6, 13}},
        {{"Label4", operatorSign}, Kind::Label, "X",   {212, 132, 7, 13}},
        {"Label6",                 Kind::Label, "X",   {284, 132, 7, 13}},
        {"lblCos",                 Kind::Label, "cos", {304, 116, 17, 13}},
        {{"lblP2", powerLetter},   Kind::Label, "P",   {96, 112, 7, 13}, 0, &WindowFont, Red},
        {{"lblU2", voltageLetter}, Kind::Label, "U",   {168, 112, 8, 13}},
        {{"lblI2", currentLetter}, Kind::Label, "I",   {240, 112, 3, 13}},
        {"lblfi",                  Kind::Label, "ø",   {328, 116, 6, 13}},
        {{"Label12", rootSign},    Kind::Label, "Ö3",  {152, 132, 11, 13}, Hidden, &Symbol11},
        {{"Label13", rootBar},     Kind::Label, "_",   {158, 119, 6, 13}, Hidden},
        {.name = {"rgCorriente", supplyGroup}, .kind = Kind::RadioGroup,
         .text = "Corriente Alterna:", .geometry = {8, 8, 113, 81}, .items = kSupplies},
        {.name = {"rgVar", soughtGroup}, .kind = Kind::RadioGroup,
         .text = "Marque que desea calcular:", .geometry = {152, 8, 321, 81},
         .items = {"P - (Potencia en Watt)", "I - (Intensidad en Amper)"}},
        {{"edP", powerField},          Kind::Edit,   "",          {96, 128, 33, 21}, Disabled},
        {{"edU2", voltageField},       Kind::Edit,   "",          {168, 128, 33, 21}},
        {{"edI2", currentField},       Kind::Edit,   "",          {240, 128, 33, 21}},
        {{"edfi", factorField},        Kind::Edit,   "",          {304, 128, 33, 21}},
        {{"Button2", calculateButton}, Kind::Button, "&Calcular", {112, 184, 249, 25}},
    });
    // clang-format on
    nameControls(page, {{"edP", {"lblP2"}},
                        {"edU2", {"lblU2"}},
                        {"edI2", {"lblI2"}},
                        {"edfi", {"lblCos", "lblfi"}}});
    m_whenPower = kPowerAt23;
    m_whenCurrent = kCurrentAt23;
}

void PowerPage::buildReactivePage(QWidget *page)
{
    // clang-format off
    build(page, {
        {{"lblP3", powerLetter},    Kind::Label, "P",   {96, 112, 7, 13}, 0, &WindowFont, Red},
        {"Label8",                  Kind::Label, "=",   {140, 132, 6, 13}},
        {{"Label9", rootBar},       Kind::Label, "_",   {158, 119, 6, 13}, Hidden},
        {{"Label10", rootSign},     Kind::Label, "Ö3",  {152, 132, 11, 13}, Hidden, &Symbol11},
        {{"lblU3", voltageLetter},  Kind::Label, "U",   {168, 112, 8, 13}},
        {{"Label14", operatorSign}, Kind::Label, "X",   {212, 132, 7, 13}},
        {{"lblI3", currentLetter},  Kind::Label, "I",   {240, 112, 3, 13}},
        {"Label16",                 Kind::Label, "X",   {284, 132, 7, 13}},
        {"Label17",                 Kind::Label, "sen", {304, 116, 17, 13}},
        {"Label18",                 Kind::Label, "ø",   {328, 116, 6, 13}},
        {.name = {"rgCorriente2", supplyGroup}, .kind = Kind::RadioGroup,
         .text = "Corriente Alterna:", .geometry = {8, 8, 113, 81}, .items = kSupplies},
        {.name = {"rgVar2", soughtGroup}, .kind = Kind::RadioGroup,
         .text = "Marque que desea calcular:", .geometry = {152, 8, 321, 81},
         .items = {"P - (Potencia en VAr)", "I - (Intensidad en Amper)"}},
        {{"edP2", powerField},         Kind::Edit,   "",          {96, 128, 33, 21}, Disabled},
        {{"edU3", voltageField},       Kind::Edit,   "",          {168, 128, 33, 21}},
        {{"edI3", currentField},       Kind::Edit,   "",          {240, 128, 33, 21}},
        {{"edfi2", factorField},       Kind::Edit,   "",          {304, 128, 33, 21}},
        {{"Button3", calculateButton}, Kind::Button, "&Calcular", {112, 184, 249, 25}},
    });
    // clang-format on
    nameControls(page, {{"edP2", {"lblP3"}},
                        {"edU3", {"lblU3"}},
                        {"edI3", {"lblI3"}},
                        {"edfi2", {"Label17", "Label18"}}});
    m_whenPower = kPowerAt23;
    m_whenCurrent = kCurrentAt23;
}

void PowerPage::buildApparentPage(QWidget *page)
{
    // clang-format off
    build(page, {
        {{"lblP4", powerLetter},    Kind::Label, "P",  {144, 112, 7, 13}, 0, &WindowFont, Red},
        {{"Label11", rootSign},     Kind::Label, "Ö3", {208, 132, 11, 13}, Hidden, &Symbol11},
        {{"Label15", rootBar},      Kind::Label, "_",  {214, 119, 6, 13}, Hidden},
        {{"Label20", operatorSign}, Kind::Label, "X",  {268, 132, 7, 13}},
        {{"lblI4", currentLetter},  Kind::Label, "I",  {296, 112, 3, 13}},
        {"Label25",                 Kind::Label, "=",  {188, 132, 6, 13}},
        {{"lblU4", voltageLetter},  Kind::Label, "U",  {224, 112, 8, 13}},
        {.name = {"rgCorriente3", supplyGroup}, .kind = Kind::RadioGroup,
         .text = "Corriente Alterna:", .geometry = {8, 8, 113, 81}, .items = kSupplies},
        {.name = {"rgVar3", soughtGroup}, .kind = Kind::RadioGroup,
         .text = "Marque que desea calcular:", .geometry = {152, 8, 321, 81},
         .items = {"P - (Potencia en VA)", "I - (Intensidad en Amper)"}},
        {{"edP3", powerField},         Kind::Edit,   "",          {144, 128, 33, 21}, Disabled},
        {{"edU4", voltageField},       Kind::Edit,   "",          {224, 128, 33, 21}},
        {{"edI4", currentField},       Kind::Edit,   "",          {296, 128, 33, 21}},
        {{"Button4", calculateButton}, Kind::Button, "&Calcular", {144, 184, 177, 25}},
    });
    // clang-format on
    nameControls(page, {{"edP3", {"lblP4"}}, {"edU4", {"lblU4"}}, {"edI4", {"lblI4"}}});
    m_whenPower = kPowerAt4;
    m_whenCurrent = kCurrentAt4;
}

void PowerPage::onSupplyChanged()
{
    const bool threePhase = supplyGroup->itemIndex() == 1;
    rootSign->setVisible(threePhase);
    rootBar->setVisible(threePhase);
}

void PowerPage::onSoughtChanged()
{
    const Arrangement &a = kArrangements[soughtGroup->itemIndex()];
    const Places &at = a.powerSought ? m_whenPower : m_whenCurrent;
    calc::placeTerm(powerLetter, powerField, at.power, a.powerSought);
    calc::setLeft(voltageLetter, at.voltage);
    calc::setLeft(voltageField, at.voltage);
    calc::placeTerm(currentLetter, currentField, at.current, a.currentSought);
    setCaption(operatorSign, QString::fromUtf8(a.operatorCaption));
    calc::setLeft(rootSign, at.root);
    calc::setLeft(rootBar, at.bar);
}

void PowerPage::calculate()
{
    const Supply s = supplyGroup->itemIndex() == 1 ? Supply::ThreePhase : Supply::SinglePhase;
    // The fields in their reading order: U, then I or P, then the factor.
    const double u = read(voltageField);
    if (soughtGroup->itemIndex() == SoughtPower) {
        const double i = read(currentField);
        if (factorField) {
            const double c = read(factorField);
            write(powerField, ac::power(s, u, i, c));
        } else {
            write(powerField, ac::apparentPower(s, u, i));
        }
    } else {
        const double p = read(powerField);
        if (factorField) {
            const double c = read(factorField);
            write(currentField, ac::current(s, u, p, c));
        } else {
            write(currentField, ac::apparentCurrent(s, u, p));
        }
    }
}
