#pragma once

#include "core/extended.h"

#include <QChar>
#include <QString>

namespace trebolux {
inline namespace TREBOLUX_EXTENDED_ABI {

// The decimal separator of every conversion between numbers and field texts:
// one character, global to the process. It is the decimal point of the user's
// regional settings (QLocale::system()) when that is exactly one character,
// else '.'. Read and written on the GUI thread only.

// The current separator; the first call reads it from the regional settings
// unless it was set before.
QChar decimalSeparator();
// Reads the separator from the regional settings again and returns it. The
// program calls it at start-up and whenever the regional settings change.
QChar readDecimalSeparator();
// Sets the separator, for tests.
void setDecimalSeparator(QChar separator);

// Reads the whole text of a field as a number at extended precision.
//
// The text is: any number of spaces (U+0020 only); an optional '+' or '-';
// a mantissa of digits 0-9, optionally followed by the decimal separator and
// more digits, with at least one digit or the separator (the separator alone
// reads as zero); an optional exponent, 'E' or 'e', an optional sign and
// digits, read one by one until the exponent read reaches 500 or more, any
// digit left over making the text invalid ("5E" and "5E+" read as 5); any
// number of spaces; the end. Anything else (an empty text, spaces only, a tab
// or a line break, a second separator, a thousands separator, other letters)
// raises ConversionError quoting the whole text.
//
// The value: all mantissa digits, integer and fraction part together, are
// accumulated one at a time as value * 10 + digit, each operation rounded to
// extended; then the power of ten p = exponent - number of fraction digits is
// applied in one rounded operation, a multiplication by 10^p for p >= 0 or a
// division by 10^-p for p < 0, where 10^n is the extended value nearest to it;
// last the sign. This is not a correctly rounded conversion, and it must not
// be replaced by one (strtold, QString::toDouble, from_chars): those give
// other last digits in rare cases.
//
// Zero stays zero whatever the exponent. When 10^-p is beyond the extended
// range (p < -4932) the division is done in steps of 10^4932, which only
// texts with dozens of digits or an exponent below -4932 reach. A result
// beyond the extended range (about 1.19E4932), including a mantissa of more
// than about 4932 digits, raises ConversionError; a result below it becomes
// a denormal or zero without error.
Extended ParseDecimal(const QString &text);

// What every field read does: ParseDecimal, then the store as a double with
// checked::toDouble ("1E400" raises OverflowError, "1E-400" reads as 0).
double ParseDecimalToDouble(const QString &text);

// The general-format text of x, at most 15 significant digits.
//
// "0" for both zeros; "INF", "-INF" and "NAN" for the special values.
// Otherwise the digits come in two steps: the magnitude is rounded exactly
// to 18 significant digits (to nearest, ties to even), and those are cut to
// 15, adding one to the 15th when the 16th is 5 or more, with the carry
// running left; trailing zeros are dropped. (Rounding straight to 15 digits
// gives other digits in rare cases: the double nearest to 897/83,
// 10.80722891566264998..., shows as 10,8072289156627, not ...626.) With D the
// decimal exponent (10^(D-1) <= |x| < 10^D), the text is in exponent form
// when D > 15 or D < -3: "1E15", "1,5E20", "1E-5", "-1,23E-5"; else in fixed
// form: "1234,5", "0,0001", "-2". The separator is decimalSeparator().
QString FormatDecimal(Extended x);

// The first n characters of text; the whole text when it is shorter, an
// empty text when n <= 0. Nothing is rounded.
QString LeftChars(const QString &text, int n);

// A number's text as FormatDecimal writes it, cut to its first n characters
// for a narrow box without changing the magnitude it shows: only digits after
// the decimal separator are dropped. A fixed-form text keeps its sign and its
// whole integer part, and the separator when the cut ends right after it; a
// text in exponent form, or one without a separator, is kept whole. With
// n = 7: "206,1615" gives "206,161", "123454,75" gives "123454,",
// "20617282,26" gives "20617282" and "1,67E-10" stays "1,67E-10". Nothing is
// rounded.
QString CutFraction(const QString &text, int n);

} // namespace TREBOLUX_EXTENDED_ABI
} // namespace trebolux
