#pragma once

#include <limits>

#if !defined(__x86_64__) || defined(_WIN32)
#error "Extended arithmetic relies on the x86-64 System V ABI (x87 control word 0x037F)"
#endif
#if defined(__FAST_MATH__)
#error "Extended arithmetic must round every operation: build without -ffast-math"
#endif

namespace trebolux {

// The type in which every formula is evaluated: the x87 80-bit extended
// format, 64-bit significand and 15-bit exponent.
//
// Why plain long double arithmetic gives exactly that, one rounding to
// nearest (ties to even) per operation:
// - On x86-64 the System V ABI starts every process with the x87 control word
//   0x037F: precision control 64-bit significand, rounding to nearest, all
//   exceptions masked. This program never changes the control word (it does
//   not call fesetround, fesetenv or _FPU_SETCW), so every x87 operation on
//   a long double rounds once to the 64-bit significand, to nearest.
// - Constants that the compiler folds at build time are rounded the same way:
//   GCC and Clang evaluate long double constant expressions with IEEE
//   extended rounding to nearest.
// - The project builds in ISO mode (CMAKE_CXX_EXTENSIONS OFF), where GCC does
//   not contract a * b + c into one operation, and never with -ffast-math or
//   similar flags that would let the compiler reassociate or drop roundings.
// - Floating-point exceptions stay masked in hardware: the checks of
//   checkedmath.h look at operands and results instead of at traps or status
//   flags, which the optimiser is free to move.
//
// A target whose long double is another format (double on MSVC and ARM32,
// binary128 on AArch64) would give other digits, and other x86 ABIs do not
// guarantee a 64-bit precision control at start-up, so neither compiles.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::is_iec559, "Extended must be an IEEE-style format");
static_assert(std::numeric_limits<Extended>::radix == 2);
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format (64-bit significand)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must be the x87 80-bit format (15-bit exponent)");
static_assert(std::numeric_limits<Extended>::min_exponent == -16381);
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present);
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "double must be IEEE 754 binary64");

} // namespace trebolux
