#include "core/decimal.h"

#include "core/checkedmath.h"
#include "core/errors.h"

#include <QLocale>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace trebolux {
inline namespace TREBOLUX_EXTENDED_ABI {

namespace {

// ---------------------------------------------------------------------------
// Exact unsigned integers of any size, just what the conversions need.
// Little-endian 32-bit limbs, no leading zero limbs.
class BigUnsigned
{
public:
    explicit BigUnsigned(std::uint64_t value)
    {
        while (value != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    bool isZero() const { return m_limbs.empty(); }

    int bitLength() const
    {
        if (m_limbs.empty())
            return 0;
        return int(m_limbs.size() - 1) * 32 + std::bit_width(m_limbs.back());
    }

    // The value, when bitLength() <= 64.
    std::uint64_t toUInt64() const
    {
        std::uint64_t value = 0;
        for (std::size_t i = m_limbs.size(); i-- > 0;)
            value = (value << 32) | m_limbs[i];
        return value;
    }

    bool bit(int index) const
    {
        const auto limb = std::size_t(index / 32);
        return limb < m_limbs.size() && ((m_limbs[limb] >> (index % 32)) & 1U) != 0;
    }

    // Whether any of the bits below index is set.
    bool anyBitBelow(int index) const
    {
        const auto whole = std::min(std::size_t(index / 32), m_limbs.size());
        for (std::size_t i = 0; i < whole; ++i) {
            if (m_limbs[i] != 0)
                return true;
        }
        const int rest = index % 32;
        return rest != 0 && whole < m_limbs.size() && (m_limbs[whole] & ((1U << rest) - 1)) != 0;
    }

    // The bits from index up, when there are at most 64 of them.
    std::uint64_t bitsFrom(int index) const
    {
        std::uint64_t value = 0;
        for (int i = bitLength() - 1; i >= index; --i)
            value = (value << 1) | (bit(i) ? 1U : 0U);
        return value;
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (auto &limb : m_limbs) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    // Divides by divisor, rounding down; returns whether a remainder was left.
    bool divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = m_limbs.size(); i-- > 0;) {
            const std::uint64_t current = (remainder << 32) | m_limbs[i];
            m_limbs[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        trim();
        return remainder != 0;
    }

    void multiplyByPowerOfFive(int exponent)
    {
        for (; exponent >= kFiveStep; exponent -= kFiveStep)
            multiply(kFiveToStep);
        multiply(powerOfFive(exponent));
    }

    // Divides by 5^exponent, rounding down; returns whether a remainder was
    // left. Dividing step by step rounds down exactly like one division.
    bool divideByPowerOfFive(int exponent)
    {
        bool inexact = false;
        for (; exponent >= kFiveStep; exponent -= kFiveStep)
            inexact |= divide(kFiveToStep);
        inexact |= divide(powerOfFive(exponent));
        return inexact;
    }

    void shiftLeft(int bits)
    {
        if (isZero() || bits == 0)
            return;
        const auto limbs = std::size_t(bits / 32);
        const int rest = bits % 32;
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (auto &limb : m_limbs) {
                const std::uint32_t next = limb >> (32 - rest);
                limb = (limb << rest) | carry;
                carry = next;
            }
            if (carry != 0)
                m_limbs.push_back(carry);
        }
        m_limbs.insert(m_limbs.begin(), limbs, 0U);
    }

    // Shifts right, rounding down; returns whether a set bit was dropped.
    bool shiftRight(int bits)
    {
        const bool inexact = anyBitBelow(bits);
        const auto limbs = std::size_t(bits / 32);
        if (limbs >= m_limbs.size()) {
            m_limbs.clear();
            return inexact;
        }
        m_limbs.erase(m_limbs.begin(), m_limbs.begin() + std::ptrdiff_t(limbs));
        const int rest = bits % 32;
        if (rest != 0) {
            for (std::size_t i = 0; i < m_limbs.size(); ++i) {
                const std::uint32_t high = i + 1 < m_limbs.size() ? m_limbs[i + 1] : 0U;
                m_limbs[i] = (m_limbs[i] >> rest) | (high << (32 - rest));
            }
        }
        trim();
        return inexact;
    }

private:
    static constexpr int kFiveStep = 13; // 5^13 is the largest power of 5 below 2^31
    static constexpr std::uint32_t kFiveToStep = 1220703125U;

    static std::uint32_t powerOfFive(int exponent)
    {
        std::uint32_t value = 1;
        while (exponent-- > 0)
            value *= 5;
        return value;
    }

    void trim()
    {
        while (!m_limbs.empty() && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    std::vector<std::uint32_t> m_limbs;
};

// ---------------------------------------------------------------------------
// Powers of ten.

constexpr int kMaxPowerOfTen = 4932; // 10^4933 is beyond the extended range

// The extended value nearest to 10^n, 0 <= n <= kMaxPowerOfTen. Up to 10^27
// the power is exact (5^27 < 2^64). Above, 10^n = 5^n * 2^n, and 5^n is
// rounded to a 64-bit significand from its exact integer value, to nearest
// with ties to even (no power of 5 above 2^64 is a tie, but the rule costs
// nothing); the factor 2^n only moves the exponent. So every entry is the
// correctly rounded power, which a product or quotient of smaller rounded
// powers is not. The table is built once, on first use.
Extended powerOfTen(int n)
{
    static const auto table = [] {
        std::vector<Extended> powers(kMaxPowerOfTen + 1);
        BigUnsigned five(1);
        for (int k = 0; k <= kMaxPowerOfTen; ++k) {
            const int length = five.bitLength();
            std::uint64_t significand = 0;
            int shift = 0;
            if (length <= 64) {
                significand = five.toUInt64();
            } else {
                shift = length - 64;
                significand = five.bitsFrom(shift);
                const bool half = five.bit(shift - 1);
                if (half && (five.anyBitBelow(shift - 1) || (significand & 1U) != 0)) {
                    if (++significand == 0) {
                        significand = std::uint64_t(1) << 63;
                        ++shift;
                    }
                }
            }
            powers[std::size_t(k)] = fromParts(significand, shift + k);
            five.multiply(5);
        }
        return powers;
    }();
    return table[std::size_t(n)];
}

// ---------------------------------------------------------------------------
// Reading.

QChar g_separator = QLatin1Char('.');
bool g_separatorKnown = false;

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

int digitValue(QChar c) { return c.unicode() - u'0'; }

constexpr int kExponentLimit = 500;

// ---------------------------------------------------------------------------
// Writing.

constexpr std::uint64_t kTenTo15 = 1000000000000000ULL;
constexpr std::uint64_t kTenTo17 = 100000000000000000ULL;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;

struct Digits {
    QString digits; // one to fifteen digits, no trailing zero
    int exponent;   // D: 10^(D-1) <= value < 10^D, after rounding
};

// floor(m * 10^scale * 2) where m = significand * 2^binaryExponent, when
// that is below 2^64; inexact tells whether the floor dropped a remainder.
// Returns false when the result does not fit in 64 bits.
bool scaledTimesTwo(std::uint64_t significand, int binaryExponent, int scale, std::uint64_t &result,
                    bool &inexact)
{
    // m * 10^scale * 2 = significand * 5^scale * 2^(binaryExponent + scale + 1)
    BigUnsigned value(significand);
    inexact = false;
    if (scale >= 0)
        value.multiplyByPowerOfFive(scale);
    const int twos = binaryExponent + scale + 1;
    if (twos >= 0) {
        if (scale >= 0 && value.bitLength() + twos > 64)
            return false; // too large, and nothing divides it down again
        value.shiftLeft(twos);
    } else {
        inexact |= value.shiftRight(-twos);
    }
    if (scale < 0)
        inexact |= value.divideByPowerOfFive(-scale);
    if (value.bitLength() > 64)
        return false;
    result = value.toUInt64();
    return true;
}

// The 15-digit form of a finite positive m.
Digits significantDigits(Extended m)
{
    auto [significand, binaryExponent] = partsOf(m); // m = significand * 2^binaryExponent
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    binaryExponent += zeros;

    // Find D, starting from the logarithm, which can be one off near a power
    // of ten, and the 18-digit integer m * 10^(18 - D), rounded down, times 2.
    const double log10m = std::log10(double(significand)) + binaryExponent * 0.30102999566398119521;
    int exponent = static_cast<int>(std::floor(log10m)) + 1;
    std::uint64_t twice = 0;
    bool inexact = false;
    for (;;) {
        if (!scaledTimesTwo(significand, binaryExponent, 18 - exponent, twice, inexact) ||
            twice >= 2 * kTenTo18) {
            ++exponent;
        } else if (twice < 2 * kTenTo17) {
            --exponent;
        } else {
            break;
        }
    }

    // Step one: 18 digits, to nearest, ties to even.
    std::uint64_t digits18 = twice / 2;
    const bool half = (twice & 1U) != 0;
    if (half && (inexact || (digits18 & 1U) != 0))
        ++digits18;
    if (digits18 == kTenTo18) {
        digits18 = kTenTo17;
        ++exponent;
    }

    // Step two: 15 digits, half up on the 16th digit.
    std::uint64_t digits15 = digits18 / 1000;
    if (digits18 % 1000 >= 500)
        ++digits15;
    if (digits15 == kTenTo15) {
        digits15 = kTenTo15 / 10;
        ++exponent;
    }

    QString text = QString::number(digits15);
    qsizetype length = text.size();
    while (length > 1 && text.at(length - 1) == QLatin1Char('0'))
        --length;
    text.truncate(length);
    return {text, exponent};
}

} // namespace

QChar decimalSeparator()
{
    if (!g_separatorKnown)
        readDecimalSeparator();
    return g_separator;
}

QChar readDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    setDecimalSeparator(point.size() == 1 ? point.front() : QLatin1Char('.'));
    return g_separator;
}

void setDecimalSeparator(QChar separator)
{
    g_separator = separator;
    g_separatorKnown = true;
}

Extended ParseDecimal(const QString &text)
{
    const QChar separator = decimalSeparator();
    const QChar *const chars = text.constData();
    const qsizetype size = text.size();
    qsizetype i = 0;

    while (i < size && chars[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < size && (chars[i] == QLatin1Char('+') || chars[i] == QLatin1Char('-'))) {
        negative = chars[i] == QLatin1Char('-');
        ++i;
    }

    // Every digit goes into the value, each step rounded to extended.
    Extended value = 0;
    bool hasMantissa = false;
    qint64 fractionDigits = 0;
    while (i < size && isDigit(chars[i])) {
        value = value * 10;
        value = value + digitValue(chars[i]);
        hasMantissa = true;
        ++i;
    }
    if (i < size && chars[i] == separator) {
        hasMantissa = true;
        ++i;
        while (i < size && isDigit(chars[i])) {
            value = value * 10;
            value = value + digitValue(chars[i]);
            ++fractionDigits;
            ++i;
        }
    }
    if (!hasMantissa)
        throw ConversionError(text);

    int exponent = 0;
    if (i < size && (chars[i] == QLatin1Char('E') || chars[i] == QLatin1Char('e'))) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (chars[i] == QLatin1Char('+') || chars[i] == QLatin1Char('-'))) {
            negativeExponent = chars[i] == QLatin1Char('-');
            ++i;
        }
        while (i < size && isDigit(chars[i]) && exponent < kExponentLimit) {
            exponent = exponent * 10 + digitValue(chars[i]);
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < size && chars[i] == QLatin1Char(' '))
        ++i;
    if (i != size) // includes an exponent digit left over
        throw ConversionError(text);

    const qint64 power = exponent - fractionDigits;
    Extended result = value;
    if (value != 0) {
        if (power > kMaxPowerOfTen) {
            result = std::numeric_limits<Extended>::infinity(); // overflows; value >= 1
        } else if (power >= 0) {
            result = value * powerOfTen(int(power));
        } else {
            qint64 divisorPower = -power;
            while (divisorPower > kMaxPowerOfTen && result != 0) {
                result = result / powerOfTen(kMaxPowerOfTen);
                divisorPower -= kMaxPowerOfTen;
            }
            if (divisorPower <= kMaxPowerOfTen)
                result = result / powerOfTen(int(divisorPower));
        }
    }
    if (negative)
        result = -result;
    if (!isFinite(result))
        throw ConversionError(text);
    return result;
}

double ParseDecimalToDouble(const QString &text) { return checked::toDouble(ParseDecimal(text)); }

QString FormatDecimal(Extended x)
{
    if (isNaN(x))
        return QStringLiteral("NAN");
    if (isInfinite(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (x == 0)
        return QStringLiteral("0");

    const auto [digits, exponent] = significantDigits(magnitude(x));
    const QChar separator = decimalSeparator();
    QString text;
    if (x < 0)
        text += QLatin1Char('-');
    if (exponent > 15 || exponent < -3) {
        text += digits.front();
        if (digits.size() > 1) {
            text += separator;
            text += digits.mid(1);
        }
        text += QLatin1Char('E');
        if (exponent - 1 < 0)
            text += QLatin1Char('-');
        text += QString::number(std::abs(exponent - 1));
    } else if (exponent <= 0) {
        text += QLatin1Char('0');
        text += separator;
        text += QString(-exponent, QLatin1Char('0'));
        text += digits;
    } else if (digits.size() <= exponent) {
        text += digits;
        text += QString(exponent - digits.size(), QLatin1Char('0'));
    } else {
        text += digits.left(exponent);
        text += separator;
        text += digits.mid(exponent);
    }
    return text;
}

QString LeftChars(const QString &text, int n)
{
    if (n <= 0)
        return {};
    return text.left(n);
}

QString CutFraction(const QString &text, int n)
{
    if (text.contains(QLatin1Char('E')))
        return text;
    const qsizetype separator = text.indexOf(decimalSeparator());
    if (separator < 0)
        return text;
    return text.left(std::max<qsizetype>(n, separator));
}

} // namespace TREBOLUX_EXTENDED_ABI
} // namespace trebolux
