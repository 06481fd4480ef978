#include "calc/sectionpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/fields.h"
#include "core/formulas.h"
#include "toolkit/controls.h"
#include "toolkit/editfield.h"
#include "toolkit/guard.h"
#include "toolkit/radiogroup.h"

using namespace tk;
using calc::read;
using calc::write;
using trebolux::Supply;
namespace section = trebolux::section;

namespace {

// The items of the sought group.
enum Sought { SoughtSection, SoughtDrop };

// What each supply type shows and the voltage it sets.
struct SupplySetting {
    Supply supply;
    bool root;           // "√3" with its bar, in place of "2  *"
    const char *voltage; // set into the voltage field over whatever was typed
};

// How the page reads for each quantity sought. The drop field is always
// disabled: it shows the allowed drop, or receives the § computed.
struct Arrangement {
    bool sectionSought;
    int sectionLeft; // the section's letter over its field
    int dropLeft;    // the drop's letter over its field
};

// clang-format off
const SupplySetting kSupplies[] = {
    {Supply::SinglePhase, false, "220"}, // "Monofásica"
    {Supply::ThreePhase,  true,  "380"}, // "Trifásica"
};

const Arrangement kArrangements[] = {
    // S sought  S    §
    {true,       96,  184}, // S = 2 * þ / § * I * L(m) * cos ø
    {false,      184, 96},  // § = 2 * þ / S * I * L(m) * cos ø
};

// The drop allowed for the items of the percentage group, in percent of the
// voltage.
const int kPercents[] = {2, 5}; // "2% Iluminación", "5% Fza. Motriz"
// clang-format on

// "2  *" condensed to its 16 pixels, clear of the "þ" that follows it.
constexpr Typeface kCondensedWindowFont{"MS Sans Serif", 11, false, false, false, 88};

} // namespace

SectionPage::SectionPage(QWidget *page)
{
    // "Caida" and "que" without their accents are the program's own texts.
    // clang-format off
    build(page, {
        {{"lblS2", sectionLetter},  Kind::Label, "S",       {96, 136, 7, 13}, 0, &WindowFont, Red},
        {"Label19",                 Kind::Label, "=",       {132, 156, 6, 13}},
        {{"lbl3", rootSign},        Kind::Label, "Ö3",      {240, 156, 11, 13}, Hidden, &Symbol11},
        {{"Label22", rootBar},      Kind::Label, "_",       {246, 143, 6, 13}, Hidden},
        {"lblL2",                   Kind::Label, "L(m)",    {304, 136, 20, 13}},
        {"Label24",                 Kind::Label, "*",       {292, 156, 4, 13}},
        {"lblI5",                   Kind::Label, "I",       {256, 136, 3, 13}},
        {"Label27",                 Kind::Label, "*",       {340, 156, 4, 13}},
        {"Label28",                 Kind::Label, "cos",     {352, 140, 17, 13}},
        {"Label29",                 Kind::Label, "ø",       {376, 140, 6, 13}},
        {"Label30",                 Kind::Label, "þ  /",    {160, 156, 17, 13}},
        {{"lbl2", twoTimesSign},    Kind::Label, "2  *",    {142, 156, 16, 13}, 0, &kCondensedWindowFont},
        {"Label7",                  Kind::Label, "*",       {224, 156, 4, 13}},
        {{"lbld", dropLetter},      Kind::Label, "§",       {184, 136, 6, 13}},
        {{"Label21", voltageLabel}, Kind::Label, "U(Volt)", {32, 92, 32, 13}},
        {.name = {"rgTension", percentGroup}, .kind = Kind::RadioGroup,
         .text = "Caída de Tensión:", .geometry = {96, 96, 233, 33},
         .items = {"2% Iluminación", "5% Fza. Motriz"}, .columns = 2},
        {.name = {"rgVar4", soughtGroup}, .kind = Kind::RadioGroup,
         .text = "Marque que desea calcular:", .geometry = {152, 8, 321, 81},
         .items = {"S - (Sección en mm²)", "§ - (Caida de Tensión en Volt)"}},
        {.name = {"rgCorriente4", supplyGroup}, .kind = Kind::RadioGroup,
         .text = "Corriente Alterna:", .geometry = {8, 8, 113, 81},
         .items = {"Monofásica", "Trifásica"}},
        {{"EdS2", sectionField},       Kind::Edit,   "",          {96, 152, 33, 21}, Disabled},
        {{"EdL2", lengthField},        Kind::Edit,   "",          {304, 152, 33, 21}},
        {{"edI5", currentField},       Kind::Edit,   "",          {256, 152, 33, 21}},
        {{"edcos", factorField},       Kind::Edit,   "",          {352, 152, 33, 21}},
        {{"Button5", calculateButton}, Kind::Button, "&Calcular", {112, 184, 249, 25}},
        {{"edd", dropField},           Kind::Edit,   "",          {184, 152, 33, 21}, Disabled},
        {{"EdU5", voltageField},       Kind::Edit,   "220",       {32, 108, 33, 21}},
    });
    // clang-format on
    nameControls(page, {
                           {"EdS2", {"lblS2"}},
                           {"edd", {"lbld"}},
                           {"edI5", {"lblI5"}},
                           {"EdL2", {"lblL2"}},
                           {"edcos", {"Label28", "Label29"}},
                           {"EdU5", {"Label21"}},
                       });

    on(supplyGroup, &RadioGroup::click, this, &SectionPage::onSupplyChanged);
    on(soughtGroup, &RadioGroup::click, this, &SectionPage::onSoughtChanged);
    on(percentGroup, &RadioGroup::click, this, &SectionPage::onPercentChanged);
    voltageField->setExitHandler([this] { onVoltageLeft(); });
    // The drop starts as 2 % of 220 V, written with the regional separator.
    showAllowedDrop();
    on(calculateButton, &QPushButton::clicked, this, &SectionPage::calculate);
    tk::setTabOrder({supplyGroup, soughtGroup, sectionField, lengthField, currentField, factorField,
                     calculateButton, percentGroup, dropField, voltageField});
}

void SectionPage::showAllowedDrop()
{
    const int percent = kPercents[percentGroup->itemIndex()];
    const double u = read(voltageField);
    write(dropField, section::allowedDrop(percent, u));
}

void SectionPage::onSupplyChanged()
{
    const SupplySetting &s = kSupplies[supplyGroup->itemIndex()];
    calc::setVisible({rootSign, rootBar}, s.root);
    twoTimesSign->setVisible(!s.root);
    voltageField->setText(QString::fromUtf8(s.voltage));
    if (soughtGroup->itemIndex() != SoughtDrop)
        showAllowedDrop();
}

void SectionPage::onSoughtChanged()
{
    const Arrangement &a = kArrangements[soughtGroup->itemIndex()];
    calc::placeTerm(sectionLetter, sectionField, a.sectionLeft, a.sectionSought);
    setFontColour(dropLetter, a.sectionSought ? calc::windowText() : calc::soughtColour());
    calc::setLeft(dropLetter, a.dropLeft);
    calc::setLeft(dropField, a.dropLeft);
    if (!a.sectionSought)
        dropField->clear();
    // The voltage and the percentage give the drop only while S is sought.
    calc::setEnabled({percentGroup, voltageField, voltageLabel}, a.sectionSought);
}

void SectionPage::onPercentChanged() { showAllowedDrop(); }

void SectionPage::onVoltageLeft() { showAllowedDrop(); }

void SectionPage::calculate()
{
    const Supply supply = kSupplies[supplyGroup->itemIndex()].supply;
    // Each field is read in turn, so an error names the first bad one.
    if (soughtGroup->itemIndex() == SoughtSection) {
        const double drop = read(dropField);
        const double length = read(lengthField);
        const double current = read(currentField);
        const double factor = read(factorField);
        write(sectionField, section::crossSection(supply, drop, current, length, factor));
    } else {
        const double current = read(currentField);
        const double length = read(lengthField);
        const double crossSection = read(sectionField);
        const double factor = read(factorField);
        write(dropField, section::voltageDrop(supply, crossSection, current, length, factor));
    }
}
