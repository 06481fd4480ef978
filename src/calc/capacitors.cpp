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

TForm8::TForm8()
    : Form({.name = "Form8", .caption = "Cálculo de Capacitores", .width = 423, .height = 273})
{
    // clang-format off
    const Controls c = build(this, {
        {"Label1",  Kind::Label, "Coseno",                                        {0, 88, 36, 13}},
        {"Label2",  Kind::Label, "j",                                             {40, 88, 6, 13}, 0, &Symbol11},
        {"Label3",  Kind::Label, "existente",                                     {56, 88, 42, 13}},
        {"Label4",  Kind::Label, "Potencias de Condensadores en KVA por cada KW", {120, 8, 244, 13}, 0, &HeadingFont},
        {"Label5",  Kind::Label, "potencia activa para los siguientes cos",       {120, 24, 183, 13}, 0, &HeadingFont},
        {"Label6",  Kind::Label, "j",                                             {304, 24, 6, 13}, 0, &Symbol11},
        {"Label7",  Kind::Label, "solicitados",                                   {320, 24, 49, 13}},
        {"Label8",  Kind::Label, "Ingrese la Potencia",                           {24, 160, 91, 13}, Hidden},
        {"Label9",  Kind::Label, "Potencia del Condensador requerida",            {216, 160, 172, 13}, Hidden},
        {"Label10", Kind::Label, "KW",                                            {128, 184, 18, 13}, Hidden},
        {"Label11", Kind::Label, "KVA",                                           {360, 184, 21, 13}, Hidden},
        {.name = "Coseno", .kind = Kind::List, .geometry = {24, 112, 57, 21},
         .items = {"0,40", "0,42", "0,44", "0,46", "0,48", "0,50", "0,52", "0,54", "0,56", "0,58",
                   "0,60", "0,62", "0,64", "0,66", "0,68", "0,70", "0,72", "0,74", "0,76", "0,78",
                   "0,80", "0,82", "0,84", "0,86", "0,88", "0,90", "0,92", "0,94"}},
        {"Boton1",      Kind::Button, "0,85", {96, 48, 75, 25}, Disabled},
        {"Boton2",      Kind::Button, "0,90", {176, 48, 75, 25}, Disabled},
        {"Boton3",      Kind::Button, "0,95", {256, 48, 75, 25}, Disabled},
        {"Boton4",      Kind::Button, "1",    {336, 48, 75, 25}, Disabled},
        {"Button1",     Kind::Button, "Menú", {355, 221, 57, 25}},
        {"Potencia",    Kind::Output, "",     {144, 112, 161, 21}},
        {"Pot",         Kind::Memo,   "",     {24, 176, 97, 21}, Hidden},
        {"Button2",     Kind::Button, "OK",   {152, 168, 57, 25}, Hidden},
        {"Condensador", Kind::Output, "",     {256, 176, 97, 21}, Hidden, &WindowFont, Red},
    }, LabelFont);
    // clang-format on
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    Label4 = c.get<QLabel>("Label4");
    Label5 = c.get<QLabel>("Label5");
    Label6 = c.get<QLabel>("Label6");
    Label7 = c.get<QLabel>("Label7");
    Label8 = c.get<QLabel>("Label8");
    Label9 = c.get<QLabel>("Label9");
    Label10 = c.get<QLabel>("Label10");
    Label11 = c.get<QLabel>("Label11");
    Coseno = c.get<DropDownList>("Coseno");
    Boton1 = c.get<QPushButton>("Boton1");
    Boton2 = c.get<QPushButton>("Boton2");
    Boton3 = c.get<QPushButton>("Boton3");
    Boton4 = c.get<QPushButton>("Boton4");
    Button1 = c.get<QPushButton>("Button1");
    Potencia = c.get<QLineEdit>("Potencia");
    Pot = c.get<QPlainTextEdit>("Pot");
    Button2 = c.get<QPushButton>("Button2");
    Condensador = c.get<QLineEdit>("Condensador");

    on(Coseno, &DropDownList::change, this, &TForm8::CosenoChange);
    on(Boton1, &QPushButton::clicked, this, &TForm8::Boton1Click);
    on(Boton2, &QPushButton::clicked, this, &TForm8::Boton2Click);
    on(Boton3, &QPushButton::clicked, this, &TForm8::Boton3Click);
    on(Boton4, &QPushButton::clicked, this, &TForm8::Boton4Click);
    on(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    on(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);

    tk::setTabOrder(
        {Coseno, Boton1, Boton2, Boton3, Boton4, Button1, Potencia, Pot, Button2, Condensador});
    FormCreate();
}

void TForm8::FormCreate()
{
    setOuterSize(422, 177);
    Button1->move(Button1->x(), 125);
    tablaCapacitores = data::capacitors();
    filaCoseno = 0;
}

void TForm8::CosenoChange()
{
    // A typed text selects no item: the row is then 0, which is no row.
    filaCoseno = Coseno->itemIndex() + 1;
    for (QPushButton *target : {Boton1, Boton2, Boton3, Boton4})
        target->setEnabled(true);
}

void TForm8::Boton1Click() { showFactor(2); }
void TForm8::Boton2Click() { showFactor(3); }
void TForm8::Boton3Click() { showFactor(4); }
void TForm8::Boton4Click() { showFactor(5); }

void TForm8::showFactor(int column)
{
    // With no row chosen the factor box is left empty, so that "OK" reports
    // the empty factor rather than multiplying by a value from no row.
    const bool rowChosen = filaCoseno >= 1 && filaCoseno <= int(tablaCapacitores.size());
    Potencia->setText(
        rowChosen ? LeftChars(FormatDecimal(tablaCapacitores[filaCoseno - 1][column - 1]), 5)
                  : QString());
    setOuterSize(422, 274);
    Button1->move(355, 221);
    Pot->show();
    Button2->show();
    Label8->show();
    Label10->show();
}

void TForm8::Button2Click()
{
    Condensador->show();
    Label9->show();
    Label11->show();
    const double power = ParseDecimalToDouble(Pot->toPlainText());
    // The factor is the one the box shows, whatever the list shows now.
    const double factor = ParseDecimalToDouble(Potencia->text());
    const double result = capacitor(power, factor);
    // Cut among the fraction digits only, so the box never shows another
    // magnitude than the result's.
    Condensador->setText(CutFraction(FormatDecimal(result), 7));
}

void TForm8::Button1Click() { onClose(); }

void TForm8::onClose()
{
    setOuterSize(422, 177);
    Button1->move(Button1->x(), 125);
    Pot->hide();
    Pot->clear();
    Button2->hide();
    Label8->hide();
    Label10->hide();
    Condensador->hide();
    Condensador->clear();
    Label9->hide();
    Label11->hide();
    returnToMenu();
    Coseno->setText(QString());
    Potencia->clear();
    for (QPushButton *target : {Boton1, Boton2, Boton3, Boton4})
        target->setEnabled(false);
}
