#include "core/referencedata.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using trebolux::ReferenceTable;

class TestReferenceData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeyFindsItsOwnRow_data();
    void everyKeyFindsItsOwnRow();
    void keysCompareAsExactTexts_data();
    void keysCompareAsExactTexts();
    void motorPowerInKw();
    void capacitorFactors();
    void existingCosinesAsShown();
};

void TestReferenceData::everyKeyFindsItsOwnRow_data()
{
    QTest::addColumn<ReferenceTable>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("motores") << trebolux::data::motors() << 19 << 8;
    QTest::newRow("pvc") << trebolux::data::pvcCables() << 14 << 7;
    QTest::newRow("sintenax") << trebolux::data::sintenaxCables() << 16 << 5;
    QTest::newRow("tpr") << trebolux::data::tprCables() << 6 << 3;
    QTest::newRow("barras") << trebolux::data::busbars() << 17 << 3;
}

// Keys are distinct: each one finds its own row and no other.
void TestReferenceData::everyKeyFindsItsOwnRow()
{
    QFETCH(ReferenceTable, table);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QCOMPARE(table.rows(), rows);
    QCOMPARE(table.columns(), columns);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column)
            QVERIFY2(!table.cell(row, column).isEmpty(), qPrintable(QString::number(row)));
        QCOMPARE(table.findKey(table.cell(row, 1)), row);
    }
}

void TestReferenceData::keysCompareAsExactTexts_data()
{
    QTest::addColumn<ReferenceTable>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    const auto motores = trebolux::data::motors();
    const auto sintenax = trebolux::data::sintenaxCables();
    QTest::newRow("exact") << motores << "7,5" << 9;
    QTest::newRow("fraction") << motores << "1/2" << 1;
    QTest::newRow("point for comma") << motores << "1.5" << 0;
    QTest::newRow("blank before") << motores << " 1" << 0;
    QTest::newRow("blank after") << motores << "1 " << 0;
    QTest::newRow("trailing zero") << trebolux::data::pvcCables() << "1,50" << 0;
    QTest::newRow("empty") << motores << "" << 0;
    QTest::newRow("prefix") << sintenax << "4x1" << 0;
    QTest::newRow("capital X") << sintenax << "4X4" << 0;
    QTest::newRow("no blanks") << sintenax << "3x25+16" << 0;
    QTest::newRow("with blanks") << sintenax << "3x25 + 16" << 7;
}

void TestReferenceData::keysCompareAsExactTexts()
{
    QFETCH(ReferenceTable, table);
    QFETCH(QString, text);
    QFETCH(int, row);
    QCOMPARE(table.findKey(text), row);
}

// The kW column against the hp key of its row: the rated sizes in kW are
// within 3 % of the hp converted (1 hp = 0,7457 kW).
void TestReferenceData::motorPowerInKw()
{
    const auto table = trebolux::data::motors();
    const auto number = [](QString text) {
        text.replace(u',', u'.');
        const auto slash = text.indexOf(u'/');
        return slash < 0 ? text.toDouble()
                         : text.left(slash).toDouble() / text.mid(slash + 1).toDouble();
    };
    for (int row = 1; row <= table.rows(); ++row) {
        const double hp = number(table.cell(row, 1));
        const double kw = number(table.cell(row, trebolux::data::kMotorKwColumn));
        QVERIFY2(std::abs(kw / (hp * 0.7457) - 1) < 0.03,
                 qPrintable(table.cell(row, 1) + " hp, " +
                            table.cell(row, trebolux::data::kMotorKwColumn) + " kW"));
    }
    QCOMPARE(table.column(trebolux::data::kMotorKwColumn).first(), QStringLiteral("0,37"));
    QCOMPARE(table.column(trebolux::data::kMotorKwColumn).last(), QStringLiteral("55"));
}

// The capacitor factors against the relation they come from: row n is the
// existing cos phi 0,40 + 0,02 (n - 1), and each factor is tan phi1 - tan phi2
// rounded to two decimals, 0 where the existing cos phi reaches the target,
// but for five printed 0,01 above it. Each cell is the double nearest to its
// two-decimal value, which k / 100.0 is.
void TestReferenceData::capacitorFactors()
{
    const auto table = trebolux::data::capacitors();
    QCOMPARE(table.size(), 28u);
    const double targets[4] = {0.85, 0.90, 0.95, 1.0};
    // (row, column) of the five factors printed above the relation.
    const QList<std::pair<int, int>> above = {{8, 3}, {10, 5}, {14, 3}, {18, 3}, {28, 4}};
    const auto tangent = [](double cosine) { return std::sqrt(1 - cosine * cosine) / cosine; };
    for (int row = 1; row <= 28; ++row) {
        const double cosine = (40 + 2 * (row - 1)) / 100.0;
        QCOMPARE(table[row - 1][0], cosine);
        for (int column = 2; column <= 5; ++column) {
            const double relation = std::max(0.0, tangent(cosine) - tangent(targets[column - 2]));
            const int hundredths =
                int(std::lround(relation * 100)) + (above.contains(std::pair(row, column)) ? 1 : 0);
            QVERIFY2(table[row - 1][column - 1] == hundredths / 100.0,
                     qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
        }
    }
}

// The texts of the existing cos φ are those of the table's rows, with two
// decimals and a comma.
void TestReferenceData::existingCosinesAsShown()
{
    const auto table = trebolux::data::capacitors();
    const QStringList texts = trebolux::data::existingCosines();
    QCOMPARE(texts.size(), qsizetype(table.size()));
    for (std::size_t row = 0; row < table.size(); ++row)
        QCOMPARE(texts[qsizetype(row)], QString::number(table[row][0], 'f', 2).replace(u'.', u','));
}

QTEST_APPLESS_MAIN(TestReferenceData)
#include "tst_referencedata.moc"
