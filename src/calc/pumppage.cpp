/*
 * Fills a given page with the pump formula and its fields, and computes the power when the button
 * is clicked. The table that describes the controls also names the members that receive the ones
 * needed later, so the constructor must build before it connects the button or sets the tab order.
 * After that, calculate works only through those members.
 */
#include "calc/pumppage.h"

#include <QLineEdit>
#include <QPushButton>

#include "calc/fields.h"
#include "core/formulas.h"
#include "toolkit/controls.h"
#include "toolkit/guard.h"

using namespace tk;
using calc::read;
using calc::write;

// QObject is given no parent here, so page does not become the owner of this object. Only the
// three fields and the button are bound to members; the captions and the bar are never needed
// again.
PumpPage::PumpPage(QWidget *page)
{
    // N is in CV: 9800 N/m³ × Q m³/s × h m gives watts, 736 W make a CV, the
    // pump's efficiency is 0,7 and 1,1 is the margin.
    // clang-format off
    build(page, {
        {"Label23",                    Kind::Label,  "N(CV)",     {96, 80, 30, 13}, 0, &WindowFont, Red},
        {"Label26",                    Kind::Label,  "Q(m³/s)",   {176, 64, 35, 13}},
        {"Label31",                    Kind::Label,  "h(m)",      {232, 64, 20, 13}},
        {"Label32",                    Kind::Label,  "9800",      {288, 86, 24, 13}},
        {"Label33",                    Kind::Label,  "1,1",       {344, 100, 15, 13}},
        {"Label34",                    Kind::Label,  "736",       {200, 112, 18, 13}},
        {"Label35",                    Kind::Label,  "0,7",       {256, 112, 15, 13}},
        {"Label36",                    Kind::Label,  "=",         {144, 100, 6, 13}},
        {"Label37",                    Kind::Label,  "*",         {216, 88, 4, 13}},
        {"Label38",                    Kind::Label,  "*",         {272, 88, 4, 13}},
        {"Label39",                    Kind::Label,  "*",         {232, 114, 4, 13}},
        {"Label40",                    Kind::Label,  "*",         {328, 102, 4, 13}},
        {"Shape1",                     Kind::Line,   "",          {168, 106, 145, 1}},
        {{"edN", powerField},          Kind::Edit,   "",          {96, 96, 33, 21}, ReadOnly},
        {{"edQ", flowField},           Kind::Edit,   "",          {176, 80, 33, 21}},
        {{"edh", headField},           Kind::Edit,   "",          {232, 80, 33, 21}},
        {{"Button6", calculateButton}, Kind::Button, "&Calcular", {96, 168, 265, 25}},
    });
    // clang-format on
    nameControls(page, {{"edN", {"Label23"}}, {"edQ", {"Label26"}}, {"edh", {"Label31"}}});

    on(calculateButton, &QPushButton::clicked, this, &PumpPage::calculate);
    tk::setTabOrder({powerField, flowField, headField, calculateButton});
}

void PumpPage::calculate()
{
    // Flow is read before head, in the order the fields appear, so with both unreadable the flow
    // is the one reported.
    const double q = read(flowField);
    const double h = read(headField);
    // An exception above skips this write and leaves the previous power showing.
    write(powerField, trebolux::pump(q, h));
}
