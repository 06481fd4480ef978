#include "calc/ohmpage.h"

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
namespace ohm = trebolux::ohm;

namespace {

// The items of the sought group.
enum Sought { SoughtU, SoughtR, SoughtI, SoughtP };

// A letter over its field in the first row. The quantity sought stands at the
// left, its letter red over the field that receives the result.
struct Slot {
    int left;
    bool sought;
};

// How the page reads for each quantity sought.
struct Arrangement {
    Slot u, r, i;                // each letter over its field
    const char *rCaption;        // R's letter: its field holds P when P is sought
    const char *operatorCaption; // between the middle and the right slot
    bool secondRow;              // R = þ X L / S and the two formula buttons
};

// clang-format off
const Arrangement kArrangements[] = {
    //  U              R              I              R    op.    second row
    {{144, true},  {208, false}, {272, false}, "R", "X",   false}, // U = R X I
    {{208, false}, {144, true},  {272, false}, "R", "/",   true},  // R = U / I
    {{208, false}, {272, false}, {144, true},  "R", "/",   false}, // I = U / R
    {{208, false}, {144, true},  {272, false}, "P", "X",   false}, // P = U X I
};
// clang-format on

void place(QLabel *letter, QLineEdit *field, Slot slot)
{
    calc::placeTerm(letter, field, slot.left, slot.sought);
}

} // namespace

OhmPage::OhmPage(QWidget *page)
{
    // clang-format off
    build(page, {
        {{"lblI", currentLetter},    Kind::Label, "I",    {272, 88, 3, 13}},
        {{"lblR", resistanceLetter}, Kind::Label, "R",    {208, 88, 8, 13}},
        {{"lblU", voltageLetter},    Kind::Label, "U",    {144, 88, 8, 13}, 0, &WindowFont, Red},
        {{"Label1", equalsSign},     Kind::Label, "=",    {190, 108, 6, 13}},
        {{"Label2", operatorSign},   Kind::Label, "X",    {252, 108, 7, 13}},
        {{"lblR2", conductorLetter}, Kind::Label, "R",    {136, 136, 8, 13}, Hidden | Disabled, &WindowFont, Red},
        {{"lblL", lengthLetter},     Kind::Label, "L",    {216, 136, 6, 13}, Hidden | Disabled},
        {{"lblS", sectionLetter},    Kind::Label, "S",    {280, 136, 7, 13}, Hidden | Disabled},
        {{"lblX", divisionSign},     Kind::Label, "/",    {260, 156, 5, 13}, Hidden | Disabled},
        {{"lblp", resistivitySign},  Kind::Label, "þ  X", {192, 156, 19, 13}, Hidden | Disabled},
        {{"lbl0", secondEqualsSign}, Kind::Label, "=",    {176, 156, 6, 13}, Hidden | Disabled},
        {.name = {"RadioGroup1", soughtGroup}, .kind = Kind::RadioGroup,
         .text = "Marque qué desea calcular:", .geometry = {16, 8, 457, 65},
         .items = {"U - (Tensión en Volt)", "R - (Resistencia en Ohm)",
                   "I - (Corriente en Amper)", "P - (Potencia en Watt)"},
         .columns = 2},
        {{"EdU", voltageField},        Kind::Edit,   "",          {144, 104, 33, 21}, Disabled},
        {{"EdR", resistanceField},     Kind::Edit,   "",          {208, 104, 33, 21}},
        {{"EdI", currentField},        Kind::Edit,   "",          {272, 104, 33, 21}},
        {{"Button1", calculateButton}, Kind::Button, "&Calcular", {144, 184, 161, 25}},
        {{"EdR2", conductorField},     Kind::Edit,   "",          {136, 152, 33, 21}, Hidden | Disabled},
        {{"EdL", lengthField},         Kind::Edit,   "",          {216, 152, 33, 21}, Hidden | Disabled},
        {{"EdS", sectionField},        Kind::Edit,   "",          {280, 152, 33, 21}, Hidden | Disabled},
        {{"chk1", ohmsLawFormula},     Kind::Radio,  "",          {112, 112, 17, 9}, Checked | Hidden},
        {{"chk2", conductorFormula},   Kind::Radio,  "",          {112, 160, 17, 9}, Hidden},
    });
    // clang-format on
    nameControls(page, {
                           {"EdU", {"lblU"}},
                           {"EdR", {"lblR"}},
                           {"EdI", {"lblI"}},
                           {"EdR2", {"lblR2"}},
                           {"EdL", {"lblL"}},
                           {"EdS", {"lblS"}},
                       });

    on(soughtGroup, &RadioGroup::click, this, &OhmPage::onSoughtChanged);
    on(ohmsLawFormula, &RadioButton::click, this, &OhmPage::onOhmsLawChosen);
    on(conductorFormula, &RadioButton::click, this, &OhmPage::onConductorChosen);
    on(calculateButton, &QPushButton::clicked, this, &OhmPage::calculate);
    tk::setTabOrder({soughtGroup, voltageField, resistanceField, currentField, calculateButton,
                     conductorField, lengthField, sectionField, ohmsLawFormula, conductorFormula});
}

void OhmPage::onSoughtChanged()
{
    const Sought sought = Sought(soughtGroup->itemIndex());
    const Arrangement &a = kArrangements[sought];
    place(voltageLetter, voltageField, a.u);
    place(resistanceLetter, resistanceField, a.r);
    place(currentLetter, currentField, a.i);
    setCaption(resistanceLetter, QString::fromUtf8(a.rCaption));
    setCaption(operatorSign, QString::fromUtf8(a.operatorCaption));
    calc::setEnabled({voltageLetter, resistanceLetter, currentLetter, equalsSign, operatorSign},
                     true);
    calc::setVisible({conductorLetter, lengthLetter, sectionLetter, conductorField, lengthField,
                      sectionField, secondEqualsSign, resistivitySign, divisionSign, ohmsLawFormula,
                      conductorFormula},
                     a.secondRow);
    // R then reads by the formula whose radio button is still selected.
    if (sought == SoughtR) {
        if (ohmsLawFormula->isChecked())
            onOhmsLawChosen();
        if (conductorFormula->isChecked())
            onConductorChosen();
    }
}

void OhmPage::onOhmsLawChosen()
{
    // R = U / I; the second row stays, greyed.
    calc::setEnabled({resistanceLetter, voltageLetter, currentLetter, voltageField, currentField,
                      equalsSign, operatorSign},
                     true);
    calc::setEnabled({conductorLetter, lengthLetter, sectionLetter, conductorField, lengthField,
                      sectionField, secondEqualsSign, resistivitySign, divisionSign},
                     false);
}

void OhmPage::onConductorChosen()
{
    // R = þ X L / S; the first row stays, greyed. The second row's R field
    // receives the result.
    calc::setEnabled({resistanceLetter, voltageLetter, currentLetter, resistanceField, voltageField,
                      currentField, equalsSign, operatorSign},
                     false);
    calc::setEnabled({conductorLetter, lengthLetter, sectionLetter, lengthField, sectionField,
                      secondEqualsSign, resistivitySign, divisionSign},
                     true);
}

void OhmPage::calculate()
{
    // Each field is read in turn, so an error names the first bad one.
    switch (Sought(soughtGroup->itemIndex())) {
    case SoughtU: {
        const double r = read(resistanceField);
        const double i = read(currentField);
        write(voltageField, ohm::voltage(r, i));
        break;
    }
    case SoughtR:
        if (ohmsLawFormula->isChecked()) {
            const double u = read(voltageField);
            const double i = read(currentField);
            write(resistanceField, ohm::resistance(u, i));
        } else if (conductorFormula->isChecked()) {
            const double l = read(lengthField);
            const double s = read(sectionField);
            write(conductorField, ohm::conductorResistance(l, s));
        }
        break;
    case SoughtI: {
        const double u = read(voltageField);
        const double r = read(resistanceField);
        write(currentField, ohm::current(u, r));
        break;
    }
    case SoughtP: {
        const double u = read(voltageField);
        const double i = read(currentField);
        write(resistanceField, ohm::power(u, i));
        break;
    }
    }
}
