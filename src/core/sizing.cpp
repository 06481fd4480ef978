#include "core/sizing.h"

#include "core/decimaltext.h"
#include "core/errors.h"

#include <optional>

namespace trebolux {

namespace {

// The reference tables write their decimals with a comma.
constexpr QChar kTableSeparator = u',';

std::optional<DecimalText> numberIn(const QString &cell)
{
    try {
        return scanDecimal(cell, kTableSeparator);
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

int firstRowCarrying(const ReferenceTable &table, int column, const DecimalText &load)
{
    for (int row = 1; row <= table.rows(); ++row) {
        const std::optional<DecimalText> current = numberIn(table.cell(row, column));
        if (current && compareExactly(*current, load) >= 0)
            return row;
    }
    return 0;
}

QString capitalised(const QString &text)
{
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

} // namespace

Sizing sizeByCurrent(const ReferenceTable &table, const QString &text, QChar separator)
{
    Sizing sizing;
    if (text.trimmed().isEmpty())
        return sizing;
    DecimalText load;
    try {
        load = scanDecimal(text, separator);
    } catch (const ConversionError &) {
        sizing.outcome = Sizing::Outcome::NotANumber;
        sizing.text = QStringLiteral("«%1» no es un número.").arg(text);
        return sizing;
    }
    if (load.negative || load.isZero()) {
        sizing.outcome = Sizing::Outcome::NotPositive;
        sizing.text = QStringLiteral("La corriente de carga debe ser mayor que cero.");
        return sizing;
    }

    sizing.outcome = Sizing::Outcome::Sized;
    const QString loadText = text.trimmed();
    QStringList parts;
    for (const CurrentColumn &column : table.currentColumns()) {
        const int row = firstRowCarrying(table, column.current, load);
        sizing.rows << row;
        QString part = capitalised(QString::fromUtf16(column.conditions)) + QStringLiteral(": ");
        if (row == 0) {
            part += QStringLiteral("ninguna fila admite %1 A").arg(loadText);
        } else {
            part += QStringLiteral("%1%2 (%3 A)")
                        .arg(table.cell(row, 1), table.keyUnit(), table.cell(row, column.current));
            if (column.breaker != 0)
                part += QStringLiteral(", interruptor %1 A").arg(table.cell(row, column.breaker));
        }
        parts << part;
    }
    sizing.text = parts.join(QStringLiteral(" · "));
    return sizing;
}

} // namespace trebolux
