#include "core/softextended.h"

#include <mpfr.h>

#include <clocale>
#include <cstdio>
#include <stdexcept>

namespace trebolux {

namespace {

static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "64-bit or 32-bit GMP limbs");

constexpr mpfr_prec_t kPrecision = 64;
constexpr int kLimbs = 64 / GMP_NUMB_BITS;
constexpr std::uint64_t kIntegerBit = std::uint64_t(1) << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t(1) << 62;
constexpr int kBias = 16383;

// The x87 exponent range in MPFR's terms (a value is 0.1b... x 2^e): the
// smallest denormal 2^-16445 is 0.1b x 2^-16444, and the largest value is
// 0.11...1b x 2^16384. With this emin and a precision of 64,
// mpfr_subnormalize gives the x87 denormals: a result below 2^-16382 keeps
// only the bits from 2^-16445 up, rounded once.
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;

// The x87 exponent range for the lifetime of the object; MPFR's range is
// per thread, and whatever was in force before comes back afterwards.
class X87Range
{
public:
    X87Range() : m_emin(mpfr_get_emin()), m_emax(mpfr_get_emax())
    {
        mpfr_set_emin(kEmin);
        mpfr_set_emax(kEmax);
    }
    ~X87Range()
    {
        mpfr_set_emin(m_emin);
        mpfr_set_emax(m_emax);
    }
    X87Range(const X87Range &) = delete;
    X87Range &operator=(const X87Range &) = delete;

private:
    mpfr_exp_t m_emin;
    mpfr_exp_t m_emax;
};

// An MPFR number of precision 64 whose significand lives in this object, on
// the stack: no allocation per operation.
class Number
{
public:
    Number()
    {
        mpfr_custom_init(m_limbs, kPrecision);
        mpfr_custom_init_set(m_value, MPFR_ZERO_KIND, 0, kPrecision, m_limbs);
    }

    explicit Number(SoftExtended x)
    {
        mpfr_custom_init(m_limbs, kPrecision);
        const ExtendedBits bits = x.bits();
        const int sign = (bits.signExponent & 0x8000) != 0 ? -1 : 1;
        const int field = bits.signExponent & 0x7FFF;
        if (field == 0x7FFF) {
            const int kind = bits.significand == kIntegerBit ? MPFR_INF_KIND : MPFR_NAN_KIND;
            mpfr_custom_init_set(m_value, sign * kind, 0, kPrecision, m_limbs);
        } else if (bits.significand == 0) {
            mpfr_custom_init_set(m_value, sign * MPFR_ZERO_KIND, 0, kPrecision, m_limbs);
        } else {
            // significand x 2^(e - 16383 - 63), where a denormal has the
            // exponent of the smallest normal; MPFR wants the top bit set.
            const int shift = std::countl_zero(bits.significand);
            setLimbs(bits.significand << shift);
            const mpfr_exp_t exponent = (field == 0 ? 1 : field) - kBias + 1 - shift;
            mpfr_custom_init_set(m_value, sign * MPFR_REGULAR_KIND, exponent, kPrecision, m_limbs);
        }
    }

    Number(const Number &) = delete;
    Number &operator=(const Number &) = delete;

    mpfr_ptr get() { return m_value; }

    // The value, which must be within the x87 range and subnormalized.
    SoftExtended value() const
    {
        const int kind = mpfr_custom_get_kind(m_value);
        const std::uint16_t sign = kind < 0 ? 0x8000 : 0;
        switch (kind < 0 ? -kind : kind) {
        case MPFR_NAN_KIND:
            return SoftExtended::fromBits({kIntegerBit | kQuietBit, 0xFFFF}); // the x87 default
        case MPFR_INF_KIND:
            return SoftExtended::fromBits({kIntegerBit, std::uint16_t(sign | 0x7FFF)});
        case MPFR_ZERO_KIND:
            return SoftExtended::fromBits({0, sign});
        default:
            break;
        }
        const std::uint64_t significand = limbs();
        const long field = long(mpfr_custom_get_exp(m_value)) + kBias - 1;
        if (field >= 1)
            return SoftExtended::fromBits({significand, std::uint16_t(sign | field)});
        // A denormal: the bits below 2^-16445 are zero after mpfr_subnormalize.
        return SoftExtended::fromBits({significand >> (1 - field), sign});
    }

private:
    void setLimbs(std::uint64_t significand)
    {
        for (int i = 0; i < kLimbs; ++i)
            m_limbs[i] = mp_limb_t(significand >> (i * GMP_NUMB_BITS));
    }
    std::uint64_t limbs() const
    {
        std::uint64_t significand = 0;
        for (int i = 0; i < kLimbs; ++i)
            significand |= std::uint64_t(m_limbs[i]) << (i * GMP_NUMB_BITS);
        return significand;
    }

    mp_limb_t m_limbs[kLimbs];
    mpfr_t m_value;
};

// What the x87 gives for NaN operands: the NaN, made quiet; of two, the quiet
// one, else the one with the larger significand, else the positive one.
SoftExtended propagatedNaN(SoftExtended a, SoftExtended b)
{
    const ExtendedBits x = a.bits();
    const ExtendedBits y = b.bits();
    ExtendedBits chosen = x;
    if (!a.isNaN()) {
        chosen = y;
    } else if (b.isNaN()) {
        const bool xQuiet = (x.significand & kQuietBit) != 0;
        const bool yQuiet = (y.significand & kQuietBit) != 0;
        if (xQuiet != yQuiet)
            chosen = yQuiet ? y : x;
        else if (x.significand != y.significand)
            chosen = y.significand > x.significand ? y : x;
        else
            chosen = a.signBit() ? y : x;
    }
    chosen.significand |= kQuietBit;
    return SoftExtended::fromBits(chosen);
}

using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// One operation, rounded once to nearest into the x87 format.
SoftExtended apply(Operation operation, SoftExtended a, SoftExtended b)
{
    if (a.isNaN() || b.isNaN())
        return propagatedNaN(a, b);
    const X87Range range;
    Number x(a);
    Number y(b);
    Number result;
    const int ternary = operation(result.get(), x.get(), y.get(), MPFR_RNDN);
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    return result.value();
}

} // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) { return apply(mpfr_add, a, b); }
SoftExtended operator-(SoftExtended a, SoftExtended b) { return apply(mpfr_sub, a, b); }
SoftExtended operator*(SoftExtended a, SoftExtended b) { return apply(mpfr_mul, a, b); }
SoftExtended operator/(SoftExtended a, SoftExtended b) { return apply(mpfr_div, a, b); }

SoftExtended::operator double() const
{
    if (isNaN())
        return std::numeric_limits<double>::quiet_NaN();
    Number x(*this);
    // Correctly rounded, denormals included; beyond the double range an
    // infinity.
    return mpfr_get_d(x.get(), MPFR_RNDN);
}

SoftExtended SoftExtended::nearestToLiteral(const char *text)
{
    // MPFR reads the decimal point of the current locale.
    std::string copy(text);
    const char point = *std::localeconv()->decimal_point;
    for (char &c : copy) {
        if (c == '.')
            c = point;
    }
    const X87Range range;
    Number result;
    char *end = nullptr;
    const int ternary = mpfr_strtofr(result.get(), copy.c_str(), &end, 0, MPFR_RNDN);
    if (end == copy.c_str() || *end != '\0')
        throw std::invalid_argument("not a floating literal: " + std::string(text));
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    return result.value();
}

std::string SoftExtended::describe() const
{
    char text[96];
    Number x(*this);
    const ExtendedBits b = bits();
    mpfr_snprintf(text, sizeof text, "%.21Rg [%04x %016llx]", x.get(), unsigned(b.signExponent),
                  static_cast<unsigned long long>(b.significand));
    return text;
}

} // namespace trebolux
