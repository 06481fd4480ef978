// Pages 6 and 7 of the notebook, "&Bomba de Agua" and "&Ventilador": the
// power N of a water pump and of a fan, each formula drawn as a fraction.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/fields.h"
#include "calc/notebook.h"
#include "core/formulas.h"
#include "toolkit/controls.h"
#include "toolkit/guard.h"

using namespace tk;
using calc::read;
using calc::write;

// Lays out both pages from tables of controls, then looks each control up by name and keeps it in
// a member of the form, since the click handlers reach their fields through those members. Each
// button has its own handler, which reads the page's two inputs, passes them to the matching
// function in trebolux and writes the power into the read-only field. The handlers depend on the
// pointers set here, so this must run before either of them. The two pages share no fields, so
// calculating one leaves the other as it was.
void TForm10::buildPumpFanPages()
{
    // The results are read-only, not disabled: they can be selected and copied.
    // clang-format off
    const Controls c6 = build(page(6), {
        {"Label23", Kind::Label,  "N",         {96, 80, 8, 13}, 0, &WindowFont, Red},
        {"Label26", Kind::Label,  "Q(m³/s)",   {176, 64, 35, 13}},
        {"Label31", Kind::Label,  "h(m)",      {232, 64, 20, 13}},
        {"Label32", Kind::Label,  "9800",      {288, 86, 24, 13}},
        {"Label33", Kind::Label,  "1,1",       {344, 100, 15, 13}},
        {"Label34", Kind::Label,  "736",       {200, 112, 18, 13}},
        {"Label35", Kind::Label,  "0,7",       {256, 112, 15, 13}},
        {"Label36", Kind::Label,  "=",         {144, 100, 6, 13}},
        {"Label37", Kind::Label,  "*",         {216, 88, 4, 13}},
        {"Label38", Kind::Label,  "*",         {272, 88, 4, 13}},
        {"Label39", Kind::Label,  "*",         {232, 114, 4, 13}},
        {"Label40", Kind::Label,  "*",         {328, 102, 4, 13}},
        {"Shape1",  Kind::Line,   "",          {168, 106, 145, 1}},
        {"edN",     Kind::Edit,   "",          {96, 96, 33, 21}, ReadOnly},
        {"edQ",     Kind::Edit,   "",          {176, 80, 33, 21}},
        {"edh",     Kind::Edit,   "",          {232, 80, 33, 21}},
        {"Button6", Kind::Button, "&Calcular", {96, 168, 265, 25}},
    });
    // Drawn as N = Q * H * K / R. K and R are plain captions with no field to fill in, so only Q
    // and H are taken from the page.
    const Controls c7 = build(page(7), {
        {"Label41", Kind::Label,  "N",         {112, 80, 8, 13}, 0, &WindowFont, Red},
        {"Label42", Kind::Label,  "Q(m³/s)",   {184, 64, 35, 13}},
        {"edH2",    Kind::Label,  "H(mm)",     {248, 64, 30, 13}},
        {"Label44", Kind::Label,  "K",         {312, 88, 7, 13}},
        {"Label45", Kind::Label,  "R",         {248, 120, 8, 13}},
        {"Label46", Kind::Label,  "=",         {160, 104, 6, 13}},
        {"Label47", Kind::Label,  "*",         {230, 88, 4, 13}},
        {"Label48", Kind::Label,  "*",         {296, 88, 4, 13}},
        {"Shape2",  Kind::Line,   "",          {184, 112, 135, 1}},
        {"edN2",    Kind::Edit,   "",          {112, 96, 33, 21}, ReadOnly},
        {"edQ2",    Kind::Edit,   "",          {184, 80, 33, 21}},
        {"edH3",    Kind::Edit,   "",          {248, 80, 33, 21}},
        {"Button7", Kind::Button, "&Calcular", {112, 168, 225, 25}},
    });
    // clang-format on
    Label23 = c6.get<QLabel>("Label23");
    // The string must match the name in the table above, so a row and its lookup have to be
    // renamed together.
    Label26 = c6.get<QLabel>("Label26");
    Label31 = c6.get<QLabel>("Label31");
    Label32 = c6.get<QLabel>("Label32");
    Label33 = c6.get<QLabel>("Label33");
    Label34 = c6.get<QLabel>("Label34");
    Label35 = c6.get<QLabel>("Label35");
    Label36 = c6.get<QLabel>("Label36");
    Label37 = c6.get<QLabel>("Label37");
    Label38 = c6.get<QLabel>("Label38");
    Label39 = c6.get<QLabel>("Label39");
    Label40 = c6.get<QLabel>("Label40");
    // The fraction bar: Q * h * 9800 stands above it, 736 * 0,7 below, and 1,1 to its right
    // multiplies the whole fraction. As drawn, Q = 0,1 and h = 10 give 9800 / 515,2 * 1,1, about
    // 20,9.
    Shape1 = c6.get<QFrame>("Shape1");
    edN = c6.get<QLineEdit>("edN");
    edQ = c6.get<QLineEdit>("edQ");
    edh = c6.get<QLineEdit>("edh");
    Button6 = c6.get<QPushButton>("Button6");

    Label41 = c7.get<QLabel>("Label41");
    Label42 = c7.get<QLabel>("Label42");
    // Despite its prefix this is the caption "H(mm)"; the field that takes H is edH3.
    edH2 = c7.get<QLabel>("edH2");
    Label44 = c7.get<QLabel>("Label44");
    Label45 = c7.get<QLabel>("Label45");
    Label46 = c7.get<QLabel>("Label46");
    Label47 = c7.get<QLabel>("Label47");
    Label48 = c7.get<QLabel>("Label48");
    Shape2 = c7.get<QFrame>("Shape2");
    edN2 = c7.get<QLineEdit>("edN2");
    edQ2 = c7.get<QLineEdit>("edQ2");
    edH3 = c7.get<QLineEdit>("edH3");
    Button7 = c7.get<QPushButton>("Button7");

    on(Button6, &QPushButton::clicked, this, &TForm10::Button6Click);
    on(Button7, &QPushButton::clicked, this, &TForm10::Button7Click);
    tk::setTabOrder({edN, edQ, edh, Button6});
    tk::setTabOrder({edN2, edQ2, edH3, Button7});
}

void TForm10::Button6Click()
{
    // Separate statements fix the order, Q before h; as arguments of one call they could be
    // evaluated in either order.
    const double q = read(edQ);
    const double h = read(edh);
    write(edN, trebolux::pump(q, h));
}

void TForm10::Button7Click()
{
    const double q = read(edQ2);
    const double h = read(edH3);
    // Not reached if a read or the formula throws, so edN2 then keeps its earlier text.
    write(edN2, trebolux::fan(q, h));
}
