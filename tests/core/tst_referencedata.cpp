#include "core/referencedata.h"

#include <QTest>

using trebolux::ReferenceTable;

class TestReferenceData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeyFindsItsOwnRow_data();
    void everyKeyFindsItsOwnRow();
    void keysCompareAsExactTexts_data();
    void keysCompareAsExactTexts();
};

void TestReferenceData::everyKeyFindsItsOwnRow_data()
{
    QTest::addColumn<ReferenceTable>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("motores") << trebolux::data::motores() << 19 << 7;
    QTest::newRow("pvc") << trebolux::data::pvc() << 14 << 7;
    QTest::newRow("sintenax") << trebolux::data::sintenax() << 16 << 5;
    QTest::newRow("tpr") << trebolux::data::tpr() << 6 << 3;
    QTest::newRow("barras") << trebolux::data::barras() << 17 << 3;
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
    const auto motores = trebolux::data::motores();
    const auto sintenax = trebolux::data::sintenax();
    QTest::newRow("exact") << motores << "7,5" << 9;
    QTest::newRow("fraction") << motores << "1/2" << 1;
    QTest::newRow("point for comma") << motores << "1.5" << 0;
    QTest::newRow("blank before") << motores << " 1" << 0;
    QTest::newRow("blank after") << motores << "1 " << 0;
    QTest::newRow("trailing zero") << trebolux::data::pvc() << "1,50" << 0;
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

QTEST_APPLESS_MAIN(TestReferenceData)
#include "tst_referencedata.moc"
