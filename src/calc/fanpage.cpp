#include "calc/fanpage.h"

#include <QLineEdit>
#include <QPushButton>

#include "calc/fields.h"
#include "core/formulas.h"
#include "toolkit/controls.h"
#include "toolkit/guard.h"

using namespace tk;
using calc::read;
using calc::write;

FanPage::FanPage(QWidget *page)
{
    // N is in HP for a flow Q in m³ per minute and a pressure H in mm of water
    // column: K / R = 0,000218 / 0,6 is 1 / (60 s × 76 kgf·m/s per HP).
    // "edH2" is the label of H, whose field is "edH3".
    // clang-format off
    build(page, {
        {"Label41",                    Kind::Label,  "N(HP)",     {112, 80, 30, 13}, 0, &WindowFont, Red},
        {"Label42",                    Kind::Label,  "Q(m³/min)", {184, 64, 47, 13}},
        {"edH2",                       Kind::Label,  "H(mm)",     {248, 64, 30, 13}},
        {"Label44",                    Kind::Label,  "K",         {312, 88, 7, 13}},
        {"Label45",                    Kind::Label,  "R",         {248, 120, 8, 13}},
        {"Label46",                    Kind::Label,  "=",         {160, 104, 6, 13}},
        {"Label47",                    Kind::Label,  "*",         {230, 88, 4, 13}},
        {"Label48",                    Kind::Label,  "*",         {296, 88, 4, 13}},
        {"Shape2",                     Kind::Line,   "",          {184, 112, 135, 1}},
        {{"edN2", powerField},         Kind::Edit,   "",          {112, 96, 33, 21}, ReadOnly},
        {{"edQ2", flowField},          Kind::Edit,   "",          {184, 80, 33, 21}},
        {{"edH3", pressureField},      Kind::Edit,   "",          {248, 80, 33, 21}},
        {{"Button7", calculateButton}, Kind::Button, "&Calcular", {112, 168, 225, 25}},
    });
    // clang-format on
    nameControls(page, {{"edN2", {"Label41"}}, {"edQ2", {"Label42"}}, {"edH3", {"edH2"}}});

    on(calculateButton, &QPushButton::clicked, this, &FanPage::calculate);
    tk::setTabOrder({powerField, flowField, pressureField, calculateButton});
}

void FanPage::calculate()
{
    const double q = read(flowField);
    const double h = read(pressureField);
    write(powerField, trebolux::fan(q, h));
}
