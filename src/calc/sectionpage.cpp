// Page 5 of the notebook, "&Sección": the section of a copper line from the
// voltage drop allowed, or the voltage drop (§) of a line of given section.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/fields.h"
#include "calc/notebook.h"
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

// The items of rgVar4.
enum Sought { SoughtSection, SoughtDrop };

// What each supply type shows and the voltage it sets.
struct SupplySetting {
    Supply supply;
    bool root;           // "√3" with its bar, in place of "2  *"
    const char *voltage; // set into EdU5 over whatever was typed
};

// How the page reads for each quantity sought. The drop field is always
// disabled: it shows the allowed drop, or receives the § computed.
struct Arrangement {
    bool sectionSought;
    int sectionLeft; // lblS2 over EdS2
    int dropLeft;    // lbld over edd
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

// The drop allowed for the items of rgTension, in percent of the voltage.
const int kPercents[] = {2, 5}; // "2% Iluminación", "5% Fza. Motriz"
// clang-format on

// "2  *" condensed to its 16 pixels, clear of the "þ" that follows it.
constexpr Typeface kCondensedWindowFont{"MS Sans Serif", 11, false, false, false, 88};

} // namespace

void TForm10::buildSectionPage()
{
    // clang-format off
    const Controls c = build(page(5), {
        {"lblS2",   Kind::Label, "S",       {96, 136, 7, 13}, 0, &WindowFont, Red},
        {"Label19", Kind::Label, "=",       {132, 156, 6, 13}},
        {"lbl3",    Kind::Label, "Ö3",      {240, 156, 11, 13}, Hidden, &Symbol11},
        {"Label22", Kind::Label, "_",       {246, 143, 6, 13}, Hidden},
        {"lblL2",   Kind::Label, "L(m)",    {304, 136, 20, 13}},
        {"Label24", Kind::Label, "*",       {292, 156, 4, 13}},
        {"lblI5",   Kind::Label, "I",       {256, 136, 3, 13}},
        {"Label27", Kind::Label, "*",       {340, 156, 4, 13}},
        {"Label28", Kind::Label, "cos",     {352, 140, 17, 13}},
        {"Label29", Kind::Label, "ø",       {376, 140, 6, 13}},
        {"Label30", Kind::Label, "þ  /",    {160, 156, 17, 13}},
        {"lbl2",    Kind::Label, "2  *",    {142, 156, 16, 13}, 0, &kCondensedWindowFont},
        {"Label7",  Kind::Label, "*",       {224, 156, 4, 13}},
        {"lbld",    Kind::Label, "§",       {184, 136, 6, 13}},
        {"Label21", Kind::Label, "U(Volt)", {32, 92, 32, 13}},
        {.name = "rgTension", .kind = Kind::RadioGroup, .text = "Caída de Tensión:",
         .geometry = {96, 96, 233, 33}, .items = {"2% Iluminación", "5% Fza. Motriz"},
         .columns = 2},
        {.name = "rgVar4", .kind = Kind::RadioGroup, .text = "Marque que desea calcular:",
         .geometry = {152, 8, 321, 81},
         .items = {"S - (Sección en mm²)", "§ - (Caida de Tensión en Volt)"}},
        {.name = "rgCorriente4", .kind = Kind::RadioGroup, .text = "Corriente Alterna:",
         .geometry = {8, 8, 113, 81}, .items = {"Monofásica", "Trifásica"}},
        {"EdS2",    Kind::Edit,   "",          {96, 152, 33, 21}, Disabled},
        {"EdL2",    Kind::Edit,   "",          {304, 152, 33, 21}},
        {"edI5",    Kind::Edit,   "",          {256, 152, 33, 21}},
        {"edcos",   Kind::Edit,   "",          {352, 152, 33, 21}},
        {"Button5", Kind::Button, "&Calcular", {112, 184, 249, 25}},
        {"edd",     Kind::Edit,   "4,4",       {184, 152, 33, 21}, Disabled},
        {"EdU5",    Kind::Edit,   "220",       {32, 108, 33, 21}},
    });
    // clang-format on
    lblS2 = c.get<QLabel>("lblS2");
    Label19 = c.get<QLabel>("Label19");
    lbl3 = c.get<QLabel>("lbl3");
    Label22 = c.get<QLabel>("Label22");
    lblL2 = c.get<QLabel>("lblL2");
    Label24 = c.get<QLabel>("Label24");
    lblI5 = c.get<QLabel>("lblI5");
    Label27 = c.get<QLabel>("Label27");
    Label28 = c.get<QLabel>("Label28");
    Label29 = c.get<QLabel>("Label29");
    Label30 = c.get<QLabel>("Label30");
    lbl2 = c.get<QLabel>("lbl2");
    Label7 = c.get<QLabel>("Label7");
    lbld = c.get<QLabel>("lbld");
    Label21 = c.get<QLabel>("Label21");
    rgTension = c.get<RadioGroup>("rgTension");
    rgVar4 = c.get<RadioGroup>("rgVar4");
    rgCorriente4 = c.get<RadioGroup>("rgCorriente4");
    EdS2 = c.get<QLineEdit>("EdS2");
    EdL2 = c.get<QLineEdit>("EdL2");
    edI5 = c.get<QLineEdit>("edI5");
    edcos = c.get<QLineEdit>("edcos");
    Button5 = c.get<QPushButton>("Button5");
    edd = c.get<QLineEdit>("edd");
    EdU5 = c.get<EditField>("EdU5");

    on(rgCorriente4, &RadioGroup::click, this, &TForm10::rgCorriente4Click);
    on(rgVar4, &RadioGroup::click, this, &TForm10::rgVar4Click);
    on(rgTension, &RadioGroup::click, this, &TForm10::rgTensionClick);
    on(EdU5, &EditField::exit, this, &TForm10::EdU5Exit);
    on(Button5, &QPushButton::clicked, this, &TForm10::Button5Click);
    tk::setTabOrder({rgCorriente4, rgVar4, EdS2, EdL2, edI5, edcos, Button5, rgTension, edd, EdU5});
}

void TForm10::showAllowedDrop()
{
    const int percent = kPercents[rgTension->itemIndex()];
    const double u = read(EdU5);
    write(edd, section::allowedDrop(percent, u));
}

void TForm10::rgCorriente4Click()
{
    const SupplySetting &s = kSupplies[rgCorriente4->itemIndex()];
    calc::setVisible({lbl3, Label22}, s.root);
    lbl2->setVisible(!s.root);
    EdU5->setText(QString::fromUtf8(s.voltage));
    if (rgVar4->itemIndex() != SoughtDrop)
        showAllowedDrop();
}

void TForm10::rgVar4Click()
{
    const Arrangement &a = kArrangements[rgVar4->itemIndex()];
    calc::placeTerm(lblS2, EdS2, a.sectionLeft, a.sectionSought);
    setFontColour(lbld, a.sectionSought ? calc::windowText() : calc::soughtColour());
    calc::setLeft(lbld, a.dropLeft);
    calc::setLeft(edd, a.dropLeft);
    if (!a.sectionSought)
        edd->clear();
    // The voltage and the percentage give the drop only while S is sought.
    calc::setEnabled({rgTension, EdU5, Label21}, a.sectionSought);
}

void TForm10::rgTensionClick() { showAllowedDrop(); }

void TForm10::EdU5Exit() { showAllowedDrop(); }

void TForm10::Button5Click()
{
    const Supply supply = kSupplies[rgCorriente4->itemIndex()].supply;
    // Each field is read in turn, so an error names the first bad one.
    if (rgVar4->itemIndex() == SoughtSection) {
        const double drop = read(edd);
        const double length = read(EdL2);
        const double current = read(edI5);
        const double factor = read(edcos);
        write(EdS2, section::crossSection(supply, drop, current, length, factor));
    } else {
        const double current = read(edI5);
        const double length = read(EdL2);
        const double crossSection = read(EdS2);
        const double factor = read(edcos);
        write(edd, section::voltageDrop(supply, crossSection, current, length, factor));
    }
}
