/*
 * Checks the electrical formulas the way a window uses them: calculate reads the text fields as
 * doubles, applies one formula and writes the result as text. An expected text therefore covers
 * reading, arithmetic, the precision in which the result is held and the rounding on output
 * together. The wrappers give functions with different parameters one shape, Formula, so that a
 * data row can carry a formula next to its fields. The constants are checked separately against
 * exact fractions. The separator is set once for the whole run, because no test here changes it.
 */
#include "core/decimal.h"
#include "core/errors.h"
#include "core/formulas.h"
#include "testsupport.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <functional>

using namespace trebolux;

namespace {

// A calculation as a window does it: the values read from the fields, in
// order, go into one formula.
using Formula = std::function<Extended(const QList<double> &)>;

constexpr auto single = Supply::SinglePhase;
constexpr auto three = Supply::ThreePhase;

// Returning Extended widens a double without changing it. A result already rounded to double thus
// keeps that rounding when written, which is why 70/13 is expected to end in 539 and not in 538.
const Formula ohmVoltage = [](const QList<double> &v) { return ohm::voltage(v[0], v[1]); };
const Formula ohmResistance = [](const QList<double> &v) { return ohm::resistance(v[0], v[1]); };
const Formula ohmConductor = [](const QList<double> &v) {
    return ohm::conductorResistance(v[0], v[1]);
};
const Formula ohmCurrent = [](const QList<double> &v) { return ohm::current(v[0], v[1]); };
const Formula ohmPower = [](const QList<double> &v) { return ohm::power(v[0], v[1]); };

Formula acPower(Supply supply)
{
    // The supply is captured by value because the closure is stored in the data table and runs
    // long after this function has returned.
    return [supply](const QList<double> &v) { return ac::power(supply, v[0], v[1], v[2]); };
}
Formula acCurrent(Supply supply)
{
    return [supply](const QList<double> &v) { return ac::current(supply, v[0], v[1], v[2]); };
}
Formula apparentPower(Supply supply)
{
    // Takes two fields, without a power factor. The formulas index the list directly, so a row
    // must supply at least as many fields as its formula reads.
    return [supply](const QList<double> &v) { return ac::apparentPower(supply, v[0], v[1]); };
}
Formula apparentCurrent(Supply supply)
{
    return [supply](const QList<double> &v) { return ac::apparentCurrent(supply, v[0], v[1]); };
}
// Fields in the order the page reads them: drop, L, I, cos.
Formula crossSection(Supply supply)
{
    return [supply](const QList<double> &v) {
        return section::crossSection(supply, v[0], v[2], v[1], v[3]);
    };
}
// Fields in the order the page reads them: I, L, S, cos.
Formula voltageDrop(Supply supply)
{
    return [supply](const QList<double> &v) {
        // The section is the third field but the first number passed. The row "10", "100", "2,5",
        // "0,8" therefore arrives as S 2.5, I 10, L 100 and cos 0.8.
        return section::voltageDrop(supply, v[2], v[0], v[1], v[3]);
    };
}
Formula allowedDrop(int percent)
{
    // The percentage is not a typed field, so it is bound when the row is built; the only field is
    // the voltage.
    return [percent](const QList<double> &v) { return section::allowedDrop(percent, v[0]); };
}
const Formula pumpFormula = [](const QList<double> &v) { return pump(v[0], v[1]); };
const Formula fanFormula = [](const QList<double> &v) { return fan(v[0], v[1]); };
const Formula capacitorFormula = [](const QList<double> &v) { return capacitor(v[0], v[1]); };

// Fields are read in order, and an exception from reading leaves before the formula runs. The
// errors test relies on this for a typed value that does not fit a double.
QString calculate(const Formula &formula, const QStringList &fields)
{
    QList<double> values;
    for (const QString &field : fields)
        values.append(ParseDecimalToDouble(field));
    // The result stays Extended up to this point, so a formula that does not narrow its result can
    // show values such as 1E600.
    return FormatDecimal(formula(values));
}

// Whether c is the extended value nearest to p / q: with c = s x 2^e, the
// distance |s x 2^e - p / q| is below half a unit 2^e, that is
// 2 |s q - p 2^-e| < q. Exact in 128-bit integers for the constants here.
bool isNearest(Extended c, std::uint64_t p, std::uint64_t q)
{
    const auto [s, e] = partsOf(c);
    // A negative e is needed for the shift by -e below, and the limit of 100 keeps small
    // numerators within 128 bits. A significand of 2^63 is a power of two, where the gap to the
    // value below is half the gap above, so one half-unit test would not do. Returning false makes
    // an uncovered constant fail the first check of the test instead of passing unnoticed.
    if (e >= 0 || -e > 100 || s == std::uint64_t(1) << 63)
        return false; // not a case that this check covers
    using U128 = unsigned __int128;
    // Widened before multiplying, since a 64-bit significand times q does not fit in 64 bits.
    const U128 scaled = U128(s) * q;
    // For 1/56, e is -69 and this is 2^69. The significand 10540996613548315209 times 56 falls 8
    // short of it, and 2 x 8 = 16 is below 56, so it is the nearest. One unit lower the distance
    // is 64, one unit higher it is 48, and both fail.
    const U128 exact = U128(p) << -e;
    // The type is unsigned, so the smaller value is taken from the larger; a negative difference
    // would wrap around.
    const U128 distance = scaled > exact ? scaled - exact : exact - scaled;
    // The comparison is strict, so a value exactly halfway does not count as nearest.
    return 2 * distance < U128(q);
}

} // namespace

// Lets QMetaType handle Formula, so that addColumn and QFETCH can store and fetch it. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Formula)

class TestFormulas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void constantsAreTheNearestExtendedValues_data();
    void constantsAreTheNearestExtendedValues();

    void results_data();
    void results();
    void capacitor_data();
    void capacitor();
    void errors_data();
    void errors();
};

// Runs once before the tests. Rows such as "2,5" can be read only while the comma is current, and
// the expected texts use it as well.
void TestFormulas::initTestCase() { setDecimalSeparator(QLatin1Char(',')); }

void TestFormulas::constantsAreTheNearestExtendedValues_data()
{
    // Each constant is given as a fraction of two integers, so the reference is exact and no
    // decimal literal is rounded on the way.
    QTest::addColumn<Extended>("constant");
    QTest::addColumn<quint64>("numerator");
    QTest::addColumn<quint64>("denominator");
    QTest::newRow("rho 1/56") << constants::rho << quint64(1) << quint64(56);
    QTest::newRow("sqrt3 1.732050808")
        << constants::sqrt3 << quint64(1732050808) << quint64(1000000000);
    QTest::newRow("9800") << constants::waterWeight << quint64(9800) << quint64(1);
    QTest::newRow("515.2") << constants::pumpDivisor << quint64(5152) << quint64(10);
    QTest::newRow("1.1") << constants::pumpFactor << quint64(11) << quint64(10);
    QTest::newRow("0.000218") << constants::fanK << quint64(218) << quint64(1000000);
    QTest::newRow("0.6") << constants::fanR << quint64(6) << quint64(10);
}

void TestFormulas::constantsAreTheNearestExtendedValues()
{
    QFETCH(Extended, constant);
    QFETCH(quint64, numerator);
    QFETCH(quint64, denominator);
    // This catches a constant that passed through double: 1.1 as a double is off by about 8.9E-17,
    // some 800 units of the extended value.
    QVERIFY(isNearest(constant, numerator, denominator));
    // The neighbours are not.
    QVERIFY(!isNearest(nextDown(constant), numerator, denominator));
    QVERIFY(!isNearest(nextUp(constant), numerator, denominator));
}

void TestFormulas::results_data()
{
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("text");

    // "Ley de Ohm"; results held as doubles.
    QTest::newRow("U = R x I") << ohmVoltage << QStringList{"10", "2"} << "20";
    QTest::newRow("R = U / I") << ohmResistance << QStringList{"230", "10"} << "23";
    QTest::newRow("R = U / I, thirds")
        << ohmResistance << QStringList{"230", "3"} << "76,6666666666667";
    // Worked through: rho is 1/56, so 100 / (56 x 2.5) = 100 / 140 = 0.714285...
    QTest::newRow("R = rho x L / S")
        << ohmConductor << QStringList{"100", "2,5"} << "0,714285714285714";
    QTest::newRow("R = rho x L / S, long line")
        << ohmConductor << QStringList{"1000", "1,5"} << "11,9047619047619";
    QTest::newRow("I = U / R") << ohmCurrent << QStringList{"230", "23"} << "10";
    QTest::newRow("P = U x I") << ohmPower << QStringList{"230", "10"} << "2300";
    // 70/13 in extended shows 5,38461538461538; the double shows ...539.
    QTest::newRow("I held as a double")
        << ohmCurrent << QStringList{"70", "13"} << "5,38461538461539";
    // 897/83 as a double ends ...6264998: 18 digits end in 650.
    QTest::newRow("R, two-step rounding")
        << ohmResistance << QStringList{"897", "83"} << "10,8072289156627";
    // A negative field is calculated like any other number and is not refused.
    QTest::newRow("negative values") << ohmVoltage << QStringList{"-10", "2"} << "-20";

    // "Potencia Activa" / "Potencia Reactiva": U, I, factor or U, P, factor.
    QTest::newRow("active, single, P")
        << acPower(single) << QStringList{"220", "10", "0,8"} << "1760";
    QTest::newRow("active, single, I")
        << acCurrent(single) << QStringList{"220", "1760", "0,8"} << "10";
    // The digits depend on the constant 1.732050808: times 380 x 10 x 0.8 it gives exactly
    // 5265.43445632. A more precise root of three would give 5265.434455... and fail this row.
    QTest::newRow("active, three, P")
        << acPower(three) << QStringList{"380", "10", "0,8"} << "5265,43445632";
    // A factor above 1 is not limited or taken as a percentage: 220 x 10 x 36 = 79200.
    QTest::newRow("factor taken as typed")
        << acPower(single) << QStringList{"220", "10", "36"} << "79200";
    // "Potencia Aparente": U, I or U, P.
    QTest::newRow("apparent, three, P")
        << apparentPower(three) << QStringList{"380", "10"} << "6581,7930704";
    QTest::newRow("apparent, three, I from P")
        << apparentCurrent(three) << QStringList{"380", "10000"} << "15,1934281327873";
    QTest::newRow("apparent, single, P")
        << apparentPower(single) << QStringList{"220", "10"} << "2200";
    QTest::newRow("apparent, single, I")
        << apparentCurrent(single) << QStringList{"220", "2200"} << "10";
    // Extended results are not rounded to double: the double would show
    // 0,506493645117555.
    QTest::newRow("AC result not rounded to double")
        << apparentCurrent(three) << QStringList{"220", "193"} << "0,506493645117556";
    // The extended result is 3,775870759560304999996: 18 digits end in 500.
    QTest::newRow("AC result, two-step rounding")
        << apparentCurrent(three) << QStringList{"500", "3270"} << "3,77587075956031";
    // The product is far beyond a double but within extended, and no error is expected. The Ohm's
    // law formulas hold doubles and must raise an overflow in such a case, as the errors table
    // checks.
    QTest::newRow("AC result beyond the double range")
        << apparentPower(single) << QStringList{"1E300", "1E300"} << "1E600";

    // "Sección": allowed drop (U), then S (drop, L, I, cos) and drop (I, L, S, cos).
    QTest::newRow("drop 2% of 220") << allowedDrop(2) << QStringList{"220"} << "4,4";
    QTest::newRow("drop 5% of 220") << allowedDrop(5) << QStringList{"220"} << "11";
    QTest::newRow("drop 5% of 380") << allowedDrop(5) << QStringList{"380"} << "19";
    QTest::newRow("drop 2% of 380") << allowedDrop(2) << QStringList{"380"} << "7,6";
    QTest::newRow("drop 2% of 230") << allowedDrop(2) << QStringList{"230"} << "4,6";
    QTest::newRow("drop 5% of 230") << allowedDrop(5) << QStringList{"230"} << "11,5";
    QTest::newRow("drop of 0 V") << allowedDrop(5) << QStringList{"0"} << "0";
    // Single phase counts the line twice: 2 x 100 x 10 x 1 / (56 x 4.4) = 2000 / 246.4 =
    // 8.11688...
    QTest::newRow("S, single") << crossSection(single) << QStringList{"4,4", "100", "10", "1"}
                               << "8,11688311688312";
    // Three phase uses the root constant in place of the 2: 1.732050808 x 100 x 10 / (56 x 7.6) =
    // 4.06966...
    QTest::newRow("S, three") << crossSection(three) << QStringList{"7,6", "100", "10", "1"}
                              << "4,0696682518797";
    QTest::newRow("drop, single") << voltageDrop(single) << QStringList{"10", "100", "2,5", "0,8"}
                                  << "11,4285714285714";
    QTest::newRow("drop, three") << voltageDrop(three) << QStringList{"10", "100", "2,5", "0,8"}
                                 << "9,89743318857143";
    QTest::newRow("S beyond the double range")
        << crossSection(single) << QStringList{"1E-300", "1E300", "1", "1"}
        << "3,57142857142857E598";

    // "Bomba de Agua" (Q, h) and "Ventilador" (Q, H); results held as doubles.
    QTest::newRow("pump") << pumpFormula << QStringList{"0,01", "20"} << "4,18478260869565";
    // With both fields at 1, only the constants remain: 9800 x 1.1 / 515.2 = 20.9239...
    QTest::newRow("pump, unit values")
        << pumpFormula << QStringList{"1", "1"} << "20,9239130434783";
    QTest::newRow("pump, no flow") << pumpFormula << QStringList{"0", "20"} << "0";
    QTest::newRow("fan") << fanFormula << QStringList{"10", "30"} << "0,109";
    // Leaves just 0.000218 / 0.6. The result is above 0.0001, so it is written with plain digits
    // and fifteen significant ones.
    QTest::newRow("fan, unit values")
        << fanFormula << QStringList{"1", "1"} << "0,000363333333333333";
}

void TestFormulas::results()
{
    QFETCH(Formula, formula);
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    QCOMPARE(calculate(formula, fields), text);
}

void TestFormulas::capacitor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("factorBox");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("resultBox");

    // The factor box shows the table's double cut to 5 characters; "OK" reads
    // it back, multiplies and shows the product cut to 7 characters, among
    // its fraction digits only.
    QTest::newRow("10 kW") << 1.67 << "1,67"
                           << "10"
                           << "16,7"
                           << "16,7";
    // 1.67 x 123.45 is 206.1615. Seven characters leave 206,161, where rounding to three decimals
    // would give 206,162.
    QTest::newRow("cut, not rounded") << 1.67 << "1,67"
                                      << "123,45"
                                      << "206,1615"
                                      << "206,161";
    // The integer part alone has eight characters, one more than the limit. Cutting it to seven
    // would show a number ten times too small, so only the fraction goes.
    QTest::newRow("integer part kept whole") << 1.67 << "1,67"
                                             << "12345678"
                                             << "20617282,26"
                                             << "20617282";
    QTest::newRow("negative power") << 1.67 << "1,67"
                                    << "-10"
                                    << "-16,7"
                                    << "-16,7";
    QTest::newRow("exponent form kept whole") << 1.67 << "1,67"
                                              << "1E-10"
                                              << "1,67E-10"
                                              << "1,67E-10";
    // The trailing zero of 0.40 is not written, so the box holds "0,4" and that text is what gets
    // read back.
    QTest::newRow("factor 0,40") << 0.40 << "0,4"
                                 << "10"
                                 << "4"
                                 << "4";
    QTest::newRow("factor 1,00") << 1.00 << "1"
                                 << "7,5"
                                 << "7,5"
                                 << "7,5";
    QTest::newRow("factor 0,00") << 0.00 << "0"
                                 << "10"
                                 << "0"
                                 << "0";
}

void TestFormulas::capacitor()
{
    QFETCH(double, factor);
    QFETCH(QString, factorBox);
    QFETCH(QString, power);
    QFETCH(QString, result);
    QFETCH(QString, resultBox);
    QCOMPARE(LeftChars(FormatDecimal(factor), 5), factorBox);
    // The factor goes in as the text of the box and not as the original double, so digits cut from
    // the box would also be missing from the product.
    const QString product = calculate(capacitorFormula, {power, factorBox});
    // Comparing the uncut product first shows whether a failure lies in the calculation or in the
    // shortening.
    QCOMPARE(product, result);
    QCOMPARE(CutFraction(product, 7), resultBox);
}

void TestFormulas::errors_data()
{
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");

    const QString byZero = QStringLiteral("Floating point division by zero");
    const QString invalid = QStringLiteral("Invalid floating point operation");
    const QString overflow = QStringLiteral("Floating point overflow");

    // A nonzero value divided by zero and zero divided by zero are different errors with different
    // messages, and pairs of rows below check both.
    QTest::newRow("I = U / 0") << ohmCurrent << QStringList{"230", "0"} << byZero;
    QTest::newRow("I = 0 / 0") << ohmCurrent << QStringList{"0", "0"} << invalid;
    QTest::newRow("R = U / 0") << ohmResistance << QStringList{"230", "0"} << byZero;
    // The sign of the zero makes no difference: a divisor of -0 is reported like 0.
    QTest::newRow("R = -U / -0") << ohmResistance << QStringList{"-230", "-0"} << byZero;
    QTest::newRow("R = rho x L / 0") << ohmConductor << QStringList{"100", "0"} << byZero;
    QTest::newRow("R = rho x 0 / 0") << ohmConductor << QStringList{"0", "0"} << invalid;
    // The product 1E400 fits in extended, so the overflow arises when the result is held as a
    // double.
    QTest::newRow("U beyond the double range")
        << ohmVoltage << QStringList{"1E200", "1E200"} << overflow;
    QTest::newRow("P beyond the double range")
        << ohmPower << QStringList{"-1E200", "1E200"} << overflow;

    // A zero factor makes the divisor U x cos zero although the voltage is not.
    QTest::newRow("I with cos 0") << acCurrent(single) << QStringList{"220", "1000", "0"} << byZero;
    QTest::newRow("I with cos 0 and P 0")
        << acCurrent(single) << QStringList{"220", "0", "0"} << invalid;
    QTest::newRow("I with U 0, three")
        << acCurrent(three) << QStringList{"0", "1000", "0,8"} << byZero;
    QTest::newRow("I with U 0 and P 0, three")
        << acCurrent(three) << QStringList{"0", "0", "0,8"} << invalid;
    QTest::newRow("apparent I with U 0")
        << apparentCurrent(single) << QStringList{"0", "1000"} << byZero;
    QTest::newRow("apparent I with U 0 and P 0, three")
        << apparentCurrent(three) << QStringList{"0", "0"} << invalid;

    QTest::newRow("S with drop 0")
        << crossSection(single) << QStringList{"0", "100", "10", "1"} << byZero;
    // The other fields are zero too, yet the expected error is division by zero and not an invalid
    // operation as for I = 0 / 0. Rearranging crossSection so that it ends in a single 0 / 0
    // quotient would change the message.
    QTest::newRow("S with drop 0 and nothing else")
        << crossSection(three) << QStringList{"0", "0", "0", "0"} << byZero;
    QTest::newRow("drop with S 0")
        << voltageDrop(single) << QStringList{"10", "100", "0", "0,8"} << byZero;

    QTest::newRow("pump beyond the double range")
        << pumpFormula << QStringList{"1E300", "1E10"} << overflow;
    QTest::newRow("fan beyond the double range")
        << fanFormula << QStringList{"1E300", "1E300"} << overflow;
    // 1.1E308 is still a valid double, but times 1.67 it is about 1.84E308, past the limit near
    // 1.80E308.
    QTest::newRow("capacitor beyond the double range")
        << capacitorFormula << QStringList{"1,1E308", "1,67"} << overflow;
    // Here the overflow comes from reading the first field, before the formula is called. The user
    // gets the same message either way.
    QTest::newRow("typed value beyond the double range")
        << capacitorFormula << QStringList{"1E309", "1,67"} << overflow;
}

// Catches the general Error type, so the kinds of error are told apart by their message alone. If
// nothing is thrown, QFAIL reports the text that was calculated and returns.
void TestFormulas::errors()
{
    QFETCH(Formula, formula);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    try {
        const QString text = calculate(formula, fields);
        QFAIL(qPrintable("no error but " + text));
    } catch (const Error &error) {
        QCOMPARE(error.message(), message);
    }
}

// Defines main, so this test builds as a program of its own, separate from the decimal tests,
// which define theirs.
QTEST_GUILESS_MAIN(TestFormulas)
#include "tst_formulas.moc"
