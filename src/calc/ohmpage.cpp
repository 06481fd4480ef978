// Page 1 of the notebook, "Ley de &Ohm": U = R X I, R = U / I or
// R = þ X L / S, I = U / R and P = U X I.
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
namespace ohm = trebolux::ohm;

namespace {

// The items of RadioGroup1: the quantity sought.
enum Sought { SoughtU, SoughtR, SoughtI, SoughtP };

// A letter over its field in the first row. The quantity sought stands at the
// left, its letter red over the field that receives the result.
struct Slot {
    int left;
    bool sought;
};

// How the page reads for each quantity sought.
struct Arrangement {
    Slot u, r, i;                // lblU over EdU, lblR over EdR, lblI over EdI
    const char *rCaption;        // lblR: EdR holds P when P is sought
    const char *operatorCaption; // Label2, between the middle and the right slot
    bool secondRow;              // R = þ X L / S and the radio buttons chk1, chk2
};

// clang-format off
const Arrangement kArrangements[] = {
    //  U              R              I              lblR Label2 second row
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

void TForm10::buildOhmPage()
{
    // clang-format off
    const Controls c = build(page(1), {
        {"lblI",   Kind::Label, "I",    {272, 88, 3, 13}},
        {"lblR",   Kind::Label, "R",    {208, 88, 8, 13}},
        {"lblU",   Kind::Label, "U",    {144, 88, 8, 13}, 0, &WindowFont, Red},
        {"Label1", Kind::Label, "=",    {190, 108, 6, 13}},
        {"Label2", Kind::Label, "X",    {252, 108, 7, 13}},
        {"lblR2",  Kind::Label, "R",    {136, 136, 8, 13}, Hidden | Disabled, &WindowFont, Red},
        {"lblL",   Kind::Label, "L",    {216, 136, 6, 13}, Hidden | Disabled},
        {"lblS",   Kind::Label, "S",    {280, 136, 7, 13}, Hidden | Disabled},
        {"lblX",   Kind::Label, "/",    {260, 156, 5, 13}, Hidden | Disabled},
        {"lblp",   Kind::Label, "þ  X", {192, 156, 19, 13}, Hidden | Disabled},
        {"lbl0",   Kind::Label, "=",    {176, 156, 6, 13}, Hidden | Disabled},
        {.name = "RadioGroup1", .kind = Kind::RadioGroup, .text = "Marque qué desea calcular:",
         .geometry = {16, 8, 457, 65},
         .items = {"U - (Tensión en Volt)", "R - (Resistencia en Ohm)",
                   "I - (Corriente en Amper)", "P - (Potencia en Watt)"},
         .columns = 2},
        {"EdU",     Kind::Edit,   "",          {144, 104, 33, 21}, Disabled},
        {"EdR",     Kind::Edit,   "",          {208, 104, 33, 21}},
        {"EdI",     Kind::Edit,   "",          {272, 104, 33, 21}},
        {"Button1", Kind::Button, "&Calcular", {144, 184, 161, 25}},
        {"EdR2",    Kind::Edit,   "",          {136, 152, 33, 21}, Hidden | Disabled},
        {"EdL",     Kind::Edit,   "",          {216, 152, 33, 21}, Hidden | Disabled},
        {"EdS",     Kind::Edit,   "",          {280, 152, 33, 21}, Hidden | Disabled},
        {"chk1",    Kind::Radio,  "",          {112, 112, 17, 9}, Checked | Hidden},
        {"chk2",    Kind::Radio,  "",          {112, 160, 17, 9}, Hidden},
    });
    // clang-format on
    lblI = c.get<QLabel>("lblI");
    lblR = c.get<QLabel>("lblR");
    lblU = c.get<QLabel>("lblU");
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    lblR2 = c.get<QLabel>("lblR2");
    lblL = c.get<QLabel>("lblL");
    lblS = c.get<QLabel>("lblS");
    lblX = c.get<QLabel>("lblX");
    lblp = c.get<QLabel>("lblp");
    lbl0 = c.get<QLabel>("lbl0");
    RadioGroup1 = c.get<RadioGroup>("RadioGroup1");
    EdU = c.get<QLineEdit>("EdU");
    EdR = c.get<QLineEdit>("EdR");
    EdI = c.get<QLineEdit>("EdI");
    Button1 = c.get<QPushButton>("Button1");
    EdR2 = c.get<QLineEdit>("EdR2");
    EdL = c.get<QLineEdit>("EdL");
    EdS = c.get<QLineEdit>("EdS");
    chk1 = c.get<RadioButton>("chk1");
    chk2 = c.get<RadioButton>("chk2");

    on(RadioGroup1, &RadioGroup::click, this, &TForm10::RadioGroup1Click);
    on(chk1, &RadioButton::click, this, &TForm10::chk1Click);
    on(chk2, &RadioButton::click, this, &TForm10::chk2Click);
    on(Button1, &QPushButton::clicked, this, &TForm10::Button1Click);
    tk::setTabOrder({RadioGroup1, EdU, EdR, EdI, Button1, EdR2, EdL, EdS, chk1, chk2});
}

void TForm10::RadioGroup1Click()
{
    const Sought sought = Sought(RadioGroup1->itemIndex());
    const Arrangement &a = kArrangements[sought];
    place(lblU, EdU, a.u);
    place(lblR, EdR, a.r);
    place(lblI, EdI, a.i);
    setCaption(lblR, QString::fromUtf8(a.rCaption));
    setCaption(Label2, QString::fromUtf8(a.operatorCaption));
    calc::setEnabled({lblU, lblR, lblI, Label1, Label2}, true);
    calc::setVisible({lblR2, lblL, lblS, EdR2, EdL, EdS, lbl0, lblp, lblX, chk1, chk2},
                     a.secondRow);
    // R then reads by the formula whose radio button is still selected.
    if (sought == SoughtR) {
        if (chk1->isChecked())
            chk1Click();
        if (chk2->isChecked())
            chk2Click();
    }
}

void TForm10::chk1Click()
{
    // R = U / I; the second row stays, greyed.
    calc::setEnabled({lblR, lblU, lblI, EdU, EdI, Label1, Label2}, true);
    calc::setEnabled({lblR2, lblL, lblS, EdR2, EdL, EdS, lbl0, lblp, lblX}, false);
}

void TForm10::chk2Click()
{
    // R = þ X L / S; the first row stays, greyed. EdR2 receives the result.
    calc::setEnabled({lblR, lblU, lblI, EdR, EdU, EdI, Label1, Label2}, false);
    calc::setEnabled({lblR2, lblL, lblS, EdL, EdS, lbl0, lblp, lblX}, true);
}

void TForm10::Button1Click()
{
    // Each field is read in turn, so an error names the first bad one.
    switch (Sought(RadioGroup1->itemIndex())) {
    case SoughtU: {
        const double r = read(EdR);
        const double i = read(EdI);
        write(EdU, ohm::voltage(r, i));
        break;
    }
    case SoughtR:
        if (chk1->isChecked()) {
            const double u = read(EdU);
            const double i = read(EdI);
            write(EdR, ohm::resistance(u, i));
        } else if (chk2->isChecked()) {
            const double l = read(EdL);
            const double s = read(EdS);
            write(EdR2, ohm::conductorResistance(l, s));
        }
        break;
    case SoughtI: {
        const double u = read(EdU);
        const double r = read(EdR);
        write(EdI, ohm::current(u, r));
        break;
    }
    case SoughtP: {
        const double u = read(EdU);
        const double i = read(EdI);
        write(EdR, ohm::power(u, i));
        break;
    }
    }
}
