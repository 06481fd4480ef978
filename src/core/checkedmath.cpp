#include "core/checkedmath.h"

#include "core/errors.h"

#include <cmath>

namespace trebolux::checked {

namespace {

void checkOperands(Extended a, Extended b)
{
    if (std::isnan(a) || std::isnan(b))
        throw InvalidOperationError();
}

// The result of an operation on non-NaN operands a and b.
Extended checkResult(Extended result, Extended a, Extended b)
{
    if (std::isnan(result))
        throw InvalidOperationError();
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw OverflowError();
    return result;
}

} // namespace

Extended add(Extended a, Extended b)
{
    checkOperands(a, b);
    return checkResult(a + b, a, b);
}

Extended subtract(Extended a, Extended b)
{
    checkOperands(a, b);
    return checkResult(a - b, a, b);
}

Extended multiply(Extended a, Extended b)
{
    checkOperands(a, b);
    return checkResult(a * b, a, b);
}

Extended divide(Extended a, Extended b)
{
    checkOperands(a, b);
    if (b == 0) {
        if (a == 0)
            throw InvalidOperationError();
        if (std::isfinite(a))
            throw DivisionByZeroError();
    }
    return checkResult(a / b, a, b);
}

double toDouble(Extended x)
{
    if (std::isnan(x))
        throw InvalidOperationError();
    const double stored = static_cast<double>(x);
    if (std::isinf(stored) && std::isfinite(x))
        throw OverflowError();
    return stored;
}

} // namespace trebolux::checked
