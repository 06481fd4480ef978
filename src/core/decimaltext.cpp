#include "core/decimaltext.h"

#include "core/errors.h"

#include <algorithm>

namespace trebolux {

namespace {

constexpr int kExponentLimit = 500;

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// The significant digits of a number (no leading or trailing zeros) and the
// power of ten of the first one: value = 0.d1d2d3... × 10^position.
struct Significant {
    QStringView digits;
    qint64 position = 0;
};

Significant significant(const DecimalText &number)
{
    QStringView digits = number.digits;
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == u'0')
        ++first;
    qsizetype end = digits.size();
    while (end > first && digits.at(end - 1) == u'0')
        --end;
    const qint64 integerDigits = qint64(digits.size()) - number.fractionDigits;
    return {digits.sliced(first, end - first), integerDigits - first + number.exponent};
}

} // namespace

bool DecimalText::isZero() const
{
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'0'; });
}

DecimalText scanDecimal(const QString &text, QChar separator)
{
    DecimalText number;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text.at(i) == u' ')
        ++i;
    if (i < size && (text.at(i) == u'+' || text.at(i) == u'-')) {
        number.negative = text.at(i) == u'-';
        ++i;
    }

    const qsizetype integerStart = i;
    while (i < size && isDigit(text.at(i)))
        ++i;
    const qsizetype integerEnd = i;
    bool hasMantissa = integerEnd > integerStart;
    qsizetype fractionStart = i;
    if (i < size && text.at(i) == separator) {
        hasMantissa = true;
        fractionStart = ++i;
        while (i < size && isDigit(text.at(i)))
            ++i;
    }
    const qsizetype fractionEnd = std::max(i, fractionStart);
    if (!hasMantissa)
        throw ConversionError(text);
    number.fractionDigits = fractionEnd - fractionStart;

    if (i < size && (text.at(i) == u'E' || text.at(i) == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text.at(i) == u'+' || text.at(i) == u'-')) {
            negativeExponent = text.at(i) == u'-';
            ++i;
        }
        while (i < size && isDigit(text.at(i)) && number.exponent < kExponentLimit) {
            number.exponent = number.exponent * 10 + (text.at(i).unicode() - u'0');
            ++i;
        }
        if (negativeExponent)
            number.exponent = -number.exponent;
    }
    while (i < size && text.at(i) == u' ')
        ++i;
    if (i != size) // includes an exponent digit left over
        throw ConversionError(text);

    number.digits = text.sliced(integerStart, integerEnd - integerStart);
    number.digits += QStringView(text).sliced(fractionStart, fractionEnd - fractionStart);
    return number;
}

int compareExactly(const DecimalText &a, const DecimalText &b)
{
    const bool aZero = a.isZero();
    const bool bZero = b.isZero();
    const int aSign = aZero ? 0 : (a.negative ? -1 : 1);
    const int bSign = bZero ? 0 : (b.negative ? -1 : 1);
    if (aSign != bSign || aSign == 0)
        return aSign - bSign;
    const Significant x = significant(a);
    const Significant y = significant(b);
    int magnitude = 0;
    if (x.position != y.position) {
        magnitude = x.position < y.position ? -1 : 1;
    } else {
        const int order = x.digits.compare(y.digits);
        magnitude = order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    return aSign * magnitude;
}

} // namespace trebolux
