// Pages 2 to 4 of the notebook, "Potencia &Activa", "Potencia &Reactiva" and
// "Potencia A&parente": one design (PowerPage) configured three times.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/fields.h"
#include "calc/notebook.h"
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

// How a power page reads for each quantity sought.
struct Arrangement {
    bool powerSought;
    bool currentSought;
    const char *operatorCaption;
    PowerPage::Places PowerPage::*places;
};

// clang-format off
const Arrangement kArrangements[] = {
    // power  current  operator  lefts
    {true,    false,   "X",      &PowerPage::whenPower},   // P = U X I (X factor)
    {false,   true,    "/",      &PowerPage::whenCurrent}, // I = P / U (X factor)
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

void PowerPage::supplyClick() const
{
    const bool threePhase = supply->itemIndex() == 1;
    root->setVisible(threePhase);
    bar->setVisible(threePhase);
}

void PowerPage::quantityClick() const
{
    const Arrangement &a = kArrangements[quantity->itemIndex()];
    const Places &at = this->*a.places;
    calc::placeTerm(powerLabel, power, at.power, a.powerSought);
    calc::setLeft(voltageLabel, at.voltage);
    calc::setLeft(voltage, at.voltage);
    calc::placeTerm(currentLabel, current, at.current, a.currentSought);
    setCaption(operatorLabel, QString::fromUtf8(a.operatorCaption));
    calc::setLeft(root, at.root);
    calc::setLeft(bar, at.bar);
}

void PowerPage::calculate() const
{
    const Supply s = supply->itemIndex() == 1 ? Supply::ThreePhase : Supply::SinglePhase;
    // The fields in their reading order: U, then I or P, then the factor.
    const double u = read(voltage);
    if (quantity->itemIndex() == SoughtPower) {
        const double i = read(current);
        if (factor) {
            const double c = read(factor);
            write(power, ac::power(s, u, i, c));
        } else {
            write(power, ac::apparentPower(s, u, i));
        }
    } else {
        const double p = read(power);
        if (factor) {
            const double c = read(factor);
            write(current, ac::current(s, u, p, c));
        } else {
            write(current, ac::apparentCurrent(s, u, p));
        }
    }
}

void TForm10::buildPowerPages()
{
    // clang-format off
    const Controls c2 = build(page(2), {
        {"Label3",  Kind::Label, "=",   {140, 132, 6, 13}},
        {"Label4",  Kind::Label, "X",   {212, 132, 7, 13}},
        {"Label6",  Kind::Label, "X",   {284, 132, 7, 13}},
        {"lblCos",  Kind::Label, "cos", {304, 116, 17, 13}},
        {"lblP2",   Kind::Label, "P",   {96, 112, 7, 13}, 0, &WindowFont, Red},
        {"lblU2",   Kind::Label, "U",   {168, 112, 8, 13}},
        {"lblI2",   Kind::Label, "I",   {240, 112, 3, 13}},
        {"lblfi",   Kind::Label, "ø",   {328, 116, 6, 13}},
        {"Label12", Kind::Label, "Ö3",  {152, 132, 11, 13}, Hidden, &Symbol11},
        {"Label13", Kind::Label, "_",   {158, 119, 6, 13}, Hidden},
        {.name = "rgCorriente", .kind = Kind::RadioGroup, .text = "Corriente Alterna:",
         .geometry = {8, 8, 113, 81}, .items = kSupplies},
        {.name = "rgVar", .kind = Kind::RadioGroup, .text = "Marque que desea calcular:",
         .geometry = {152, 8, 321, 81},
         .items = {"P - (Potencia en Watt)", "I - (Intensidad en Amper)"}},
        {"edP",     Kind::Edit,   "",          {96, 128, 33, 21}, Disabled},
        {"edU2",    Kind::Edit,   "",          {168, 128, 33, 21}},
        {"edI2",    Kind::Edit,   "",          {240, 128, 33, 21}},
        {"edfi",    Kind::Edit,   "",          {304, 128, 33, 21}},
        {"Button2", Kind::Button, "&Calcular", {112, 184, 249, 25}},
    });
    const Controls c3 = build(page(3), {
        {"lblP3",   Kind::Label, "P",   {96, 112, 7, 13}, 0, &WindowFont, Red},
        {"Label8",  Kind::Label, "=",   {140, 132, 6, 13}},
        {"Label9",  Kind::Label, "_",   {158, 119, 6, 13}, Hidden},
        {"Label10", Kind::Label, "Ö3",  {152, 132, 11, 13}, Hidden, &Symbol11},
        {"lblU3",   Kind::Label, "U",   {168, 112, 8, 13}},
        {"Label14", Kind::Label, "X",   {212, 132, 7, 13}},
        {"lblI3",   Kind::Label, "I",   {240, 112, 3, 13}},
        {"Label16", Kind::Label, "X",   {284, 132, 7, 13}},
        {"Label17", Kind::Label, "sen", {304, 116, 17, 13}},
        {"Label18", Kind::Label, "ø",   {328, 116, 6, 13}},
        {.name = "rgCorriente2", .kind = Kind::RadioGroup, .text = "Corriente Alterna:",
         .geometry = {8, 8, 113, 81}, .items = kSupplies},
        {.name = "rgVar2", .kind = Kind::RadioGroup, .text = "Marque que desea calcular:",
         .geometry = {152, 8, 321, 81},
         .items = {"P - (Potencia en VAr)", "I - (Intensidad en Amper)"}},
        {"edP2",    Kind::Edit,   "",          {96, 128, 33, 21}, Disabled},
        {"edU3",    Kind::Edit,   "",          {168, 128, 33, 21}},
        {"edI3",    Kind::Edit,   "",          {240, 128, 33, 21}},
        {"edfi2",   Kind::Edit,   "",          {304, 128, 33, 21}},
        {"Button3", Kind::Button, "&Calcular", {112, 184, 249, 25}},
    });
    const Controls c4 = build(page(4), {
        {"lblP4",   Kind::Label, "P",  {144, 112, 7, 13}, 0, &WindowFont, Red},
        {"Label11", Kind::Label, "Ö3", {208, 132, 11, 13}, Hidden, &Symbol11},
        {"Label15", Kind::Label, "_",  {214, 119, 6, 13}, Hidden},
        {"Label20", Kind::Label, "X",  {268, 132, 7, 13}},
        {"lblI4",   Kind::Label, "I",  {296, 112, 3, 13}},
        {"Label25", Kind::Label, "=",  {188, 132, 6, 13}},
        {"lblU4",   Kind::Label, "U",  {224, 112, 8, 13}},
        {.name = "rgCorriente3", .kind = Kind::RadioGroup, .text = "Corriente Alterna:",
         .geometry = {8, 8, 113, 81}, .items = kSupplies},
        {.name = "rgVar3", .kind = Kind::RadioGroup, .text = "Marque que desea calcular:",
         .geometry = {152, 8, 321, 81},
         .items = {"P - (Potencia en VA)", "I - (Intensidad en Amper)"}},
        {"edP3",    Kind::Edit,   "",          {144, 128, 33, 21}, Disabled},
        {"edU4",    Kind::Edit,   "",          {224, 128, 33, 21}},
        {"edI4",    Kind::Edit,   "",          {296, 128, 33, 21}},
        {"Button4", Kind::Button, "&Calcular", {144, 184, 177, 25}},
    });
    // clang-format on

    Label3 = c2.get<QLabel>("Label3");
    Label4 = c2.get<QLabel>("Label4");
    Label6 = c2.get<QLabel>("Label6");
    lblCos = c2.get<QLabel>("lblCos");
    lblP2 = c2.get<QLabel>("lblP2");
    lblU2 = c2.get<QLabel>("lblU2");
    lblI2 = c2.get<QLabel>("lblI2");
    lblfi = c2.get<QLabel>("lblfi");
    Label12 = c2.get<QLabel>("Label12");
    Label13 = c2.get<QLabel>("Label13");
    rgCorriente = c2.get<RadioGroup>("rgCorriente");
    rgVar = c2.get<RadioGroup>("rgVar");
    edP = c2.get<QLineEdit>("edP");
    edU2 = c2.get<QLineEdit>("edU2");
    edI2 = c2.get<QLineEdit>("edI2");
    edfi = c2.get<QLineEdit>("edfi");
    Button2 = c2.get<QPushButton>("Button2");

    lblP3 = c3.get<QLabel>("lblP3");
    Label8 = c3.get<QLabel>("Label8");
    Label9 = c3.get<QLabel>("Label9");
    Label10 = c3.get<QLabel>("Label10");
    lblU3 = c3.get<QLabel>("lblU3");
    Label14 = c3.get<QLabel>("Label14");
    lblI3 = c3.get<QLabel>("lblI3");
    Label16 = c3.get<QLabel>("Label16");
    Label17 = c3.get<QLabel>("Label17");
    Label18 = c3.get<QLabel>("Label18");
    rgCorriente2 = c3.get<RadioGroup>("rgCorriente2");
    rgVar2 = c3.get<RadioGroup>("rgVar2");
    edP2 = c3.get<QLineEdit>("edP2");
    edU3 = c3.get<QLineEdit>("edU3");
    edI3 = c3.get<QLineEdit>("edI3");
    edfi2 = c3.get<QLineEdit>("edfi2");
    Button3 = c3.get<QPushButton>("Button3");

    lblP4 = c4.get<QLabel>("lblP4");
    Label11 = c4.get<QLabel>("Label11");
    Label15 = c4.get<QLabel>("Label15");
    Label20 = c4.get<QLabel>("Label20");
    lblI4 = c4.get<QLabel>("lblI4");
    Label25 = c4.get<QLabel>("Label25");
    lblU4 = c4.get<QLabel>("lblU4");
    rgCorriente3 = c4.get<RadioGroup>("rgCorriente3");
    rgVar3 = c4.get<RadioGroup>("rgVar3");
    edP3 = c4.get<QLineEdit>("edP3");
    edU4 = c4.get<QLineEdit>("edU4");
    edI4 = c4.get<QLineEdit>("edI4");
    Button4 = c4.get<QPushButton>("Button4");

    // The roles of each page.
    // clang-format off
    activePower = {rgCorriente, rgVar, lblP2, edP, lblU2, edU2, lblI2, edI2, edfi,
                   Label4, Label12, Label13, kPowerAt23, kCurrentAt23};
    reactivePower = {rgCorriente2, rgVar2, lblP3, edP2, lblU3, edU3, lblI3, edI3, edfi2,
                     Label14, Label10, Label9, kPowerAt23, kCurrentAt23};
    apparentPower = {rgCorriente3, rgVar3, lblP4, edP3, lblU4, edU4, lblI4, edI4, nullptr,
                     Label20, Label11, Label15, kPowerAt4, kCurrentAt4};
    // clang-format on

    on(rgCorriente, &RadioGroup::click, this, &TForm10::rgCorrienteClick);
    on(rgVar, &RadioGroup::click, this, &TForm10::rgVarClick);
    on(Button2, &QPushButton::clicked, this, &TForm10::Button2Click);
    on(rgCorriente2, &RadioGroup::click, this, &TForm10::rgCorriente2Click);
    on(rgVar2, &RadioGroup::click, this, &TForm10::rgVar2Click);
    on(Button3, &QPushButton::clicked, this, &TForm10::Button3Click);
    on(rgCorriente3, &RadioGroup::click, this, &TForm10::rgCorriente3Click);
    on(rgVar3, &RadioGroup::click, this, &TForm10::rgVar3Click);
    on(Button4, &QPushButton::clicked, this, &TForm10::Button4Click);

    tk::setTabOrder({rgCorriente, rgVar, edP, edU2, edI2, edfi, Button2});
    tk::setTabOrder({rgCorriente2, rgVar2, edP2, edU3, edI3, edfi2, Button3});
    tk::setTabOrder({rgCorriente3, rgVar3, edP3, edU4, edI4, Button4});
}

void TForm10::rgCorrienteClick() { activePower.supplyClick(); }
void TForm10::rgVarClick() { activePower.quantityClick(); }
void TForm10::Button2Click() { activePower.calculate(); }
void TForm10::rgCorriente2Click() { reactivePower.supplyClick(); }
void TForm10::rgVar2Click() { reactivePower.quantityClick(); }
void TForm10::Button3Click() { reactivePower.calculate(); }
void TForm10::rgCorriente3Click() { apparentPower.supplyClick(); }
void TForm10::rgVar3Click() { apparentPower.quantityClick(); }
void TForm10::Button4Click() { apparentPower.calculate(); }
