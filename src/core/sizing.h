#pragma once

#include <QList>
#include <QString>

#include "core/referencetable.h"

namespace trebolux {

// Which rows of a reference table carry a load current: for each of the
// table's columns of admissible current, the first row, in the table's
// order, whose current is at least the load. Currents are compared exactly,
// as the decimals they are written as: a load of 50 A fits a row of "50",
// 50,01 A does not. A cell that is not a number ("-") is never chosen. No
// derating is applied: the rows hold under the conditions the table states.
struct Sizing {
    enum class Outcome {
        Empty,       // nothing typed: nothing to size
        NotANumber,  // the text is not a number
        NotPositive, // zero or a negative current
        Sized,
    };
    Outcome outcome = Outcome::Empty;
    // One per column of current, in the table's order: the row chosen,
    // counted from 1, or 0 when no row carries the load.
    QList<int> rows;
    // What to tell the user: the rows in words, or why there are none.
    QString text;
};

// Sizes table for the load typed as text, a number in the program's syntax
// (decimaltext.h) with the decimal separator given. The table's cells are
// written with a decimal comma whatever the separator.
Sizing sizeByCurrent(const ReferenceTable &table, const QString &text, QChar separator);

} // namespace trebolux
