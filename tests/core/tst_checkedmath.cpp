#include "core/checkedmath.h"
#include "core/errors.h"
#include "testsupport.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace trebolux;

namespace {

enum class Op { Add, Subtract, Multiply, Divide };

// What an operation gave: its value, or the message of its error.
struct Outcome {
    Extended value = 0;
    QString error;
};

Outcome run(Op op, Extended a, Extended b)
{
    try {
        switch (op) {
        case Op::Add:
            return {checked::add(a, b), {}};
        case Op::Subtract:
            return {checked::subtract(a, b), {}};
        case Op::Multiply:
            return {checked::multiply(a, b), {}};
        case Op::Divide:
            return {checked::divide(a, b), {}};
        }
    } catch (const Error &error) {
        return {0, error.message()};
    }
    return {};
}

constexpr Extended kMax = std::numeric_limits<Extended>::max();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kDenormMin = std::numeric_limits<Extended>::denorm_min();
constexpr Extended kNormMin = std::numeric_limits<Extended>::min();
constexpr double kDoubleMax = std::numeric_limits<double>::max();

const QString kDivisionByZero = QStringLiteral("Floating point division by zero");
const QString kInvalid = QStringLiteral("Invalid floating point operation");
const QString kOverflow = QStringLiteral("Floating point overflow");

} // namespace

Q_DECLARE_METATYPE(Op)

class TestCheckedMath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operations_data();
    void operations();
    void storeAsDouble_data();
    void storeAsDouble();
    void errorBoxTexts();
};

void TestCheckedMath::operations_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<Extended>("a");
    QTest::addColumn<Extended>("b");
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("error");

    // One rounding per operation, to the 64-bit significand.
    QTest::newRow("1/3") << Op::Divide << 1.0L << 3.0L << 1.0L / 3.0L << QString();
    QTest::newRow("rounded sum") << Op::Add << 1.0L << 0x1p-64L << 1.0L << QString();
    QTest::newRow("sum beyond double precision")
        << Op::Add << 1.0L << 0x1p-63L << 0x1.0000000000000002p0L << QString();

    QTest::newRow("non-zero / 0") << Op::Divide << 230.0L << 0.0L << 0.0L << kDivisionByZero;
    QTest::newRow("negative / 0") << Op::Divide << -1.0L << 0.0L << 0.0L << kDivisionByZero;
    QTest::newRow("non-zero / -0") << Op::Divide << 1.0L << -0.0L << 0.0L << kDivisionByZero;
    QTest::newRow("denormal / 0") << Op::Divide << kDenormMin << 0.0L << 0.0L << kDivisionByZero;
    QTest::newRow("0 / 0") << Op::Divide << 0.0L << 0.0L << 0.0L << kInvalid;
    QTest::newRow("-0 / 0") << Op::Divide << -0.0L << 0.0L << 0.0L << kInvalid;
    QTest::newRow("inf / inf") << Op::Divide << kInf << kInf << 0.0L << kInvalid;
    QTest::newRow("0 x inf") << Op::Multiply << 0.0L << kInf << 0.0L << kInvalid;
    QTest::newRow("inf - inf") << Op::Subtract << kInf << kInf << 0.0L << kInvalid;
    QTest::newRow("inf + -inf") << Op::Add << kInf << -kInf << 0.0L << kInvalid;
    QTest::newRow("NaN operand") << Op::Add << kNaN << 1.0L << 0.0L << kInvalid;
    QTest::newRow("NaN divisor") << Op::Divide << 1.0L << kNaN << 0.0L << kInvalid;

    QTest::newRow("product overflows") << Op::Multiply << kMax << 2.0L << 0.0L << kOverflow;
    QTest::newRow("negative product overflows")
        << Op::Multiply << -1E4000L << 1E4000L << 0.0L << kOverflow;
    QTest::newRow("sum overflows") << Op::Add << kMax << kMax << 0.0L << kOverflow;
    QTest::newRow("difference overflows") << Op::Subtract << -kMax << kMax << 0.0L << kOverflow;
    QTest::newRow("quotient overflows") << Op::Divide << 1E4000L << 1E-4000L << 0.0L << kOverflow;
    QTest::newRow("largest value, no overflow")
        << Op::Multiply << kMax << 1.0L << kMax << QString();
    QTest::newRow("far beyond the double range")
        << Op::Multiply << 1E300L << 1E300L << 1E600L << QString();

    QTest::newRow("underflow to denormal")
        << Op::Multiply << kNormMin << 0.5L << kNormMin / 2 << QString();
    QTest::newRow("underflow to zero") << Op::Divide << kDenormMin << 4.0L << 0.0L << QString();
    QTest::newRow("tiny product") << Op::Multiply << 1E-3000L << 1E-3000L << 0.0L << QString();
}

void TestCheckedMath::operations()
{
    QFETCH(Op, op);
    QFETCH(Extended, a);
    QFETCH(Extended, b);
    QFETCH(Extended, value);
    QFETCH(QString, error);
    const Outcome outcome = run(op, a, b);
    QCOMPARE(outcome.error, error);
    if (error.isEmpty())
        QCOMPARE(outcome.value, value);
}

void TestCheckedMath::storeAsDouble_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("error");

    // The largest double is (2^53 - 1) x 2^971; the next double up would be
    // 2^1024, so the threshold of overflow is halfway, 2^1024 - 2^970.
    const Extended halfway = 0x1p1024L - 0x1p970L;
    QTest::newRow("nearest, down") << 0.1L << 0.1 << QString();
    QTest::newRow("largest double") << Extended(kDoubleMax) << kDoubleMax << QString();
    QTest::newRow("just below halfway rounds to the largest")
        << halfway - 0x1p960L << kDoubleMax << QString();
    QTest::newRow("halfway rounds to even, beyond the range") << halfway << 0.0 << kOverflow;
    QTest::newRow("negative halfway") << -halfway << 0.0 << kOverflow;
    QTest::newRow("1E309") << 1E309L << 0.0 << kOverflow;
    QTest::newRow("1E4000") << 1E4000L << 0.0 << kOverflow;
    QTest::newRow("smallest double") << 0x1p-1074L << 0x1p-1074 << QString();
    QTest::newRow("below half the smallest double becomes zero") << 0x1p-1076L << 0.0 << QString();
    QTest::newRow("1E-400 becomes zero") << 1E-400L << 0.0 << QString();
    QTest::newRow("NaN") << kNaN << 0.0 << kInvalid;
}

void TestCheckedMath::storeAsDouble()
{
    QFETCH(Extended, value);
    QFETCH(double, stored);
    QFETCH(QString, error);
    try {
        QCOMPARE(checked::toDouble(value), stored);
        QVERIFY(error.isEmpty());
    } catch (const Error &caught) {
        QCOMPARE(caught.message(), error);
    }
}

void TestCheckedMath::errorBoxTexts()
{
    QCOMPARE(messageForBox(DivisionByZeroError()), kDivisionByZero + u'.');
    QCOMPARE(messageForBox(InvalidOperationError()), kInvalid + u'.');
    QCOMPARE(messageForBox(OverflowError()), kOverflow + u'.');
    QCOMPARE(QString::fromUtf8(OverflowError().what()), kOverflow);
    QCOMPARE(QString::fromUtf8(ConversionError(QStringLiteral("año\t")).what()),
             QStringLiteral("'año\t' is not a valid floating point value"));
}

QTEST_GUILESS_MAIN(TestCheckedMath)
#include "tst_checkedmath.moc"
