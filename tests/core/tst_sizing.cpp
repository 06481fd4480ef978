#include "core/decimaltext.h"
#include "core/referencedata.h"
#include "core/sizing.h"

#include <QTest>

using trebolux::ReferenceTable;
using trebolux::Sizing;

Q_DECLARE_METATYPE(Sizing::Outcome)

class TestSizing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comparesExactly_data();
    void comparesExactly();
    void sizesEachTable_data();
    void sizesEachTable();
    void refusesWhatIsNoCurrent_data();
    void refusesWhatIsNoCurrent();
    void neverChoosesACellThatIsNoNumber();
    void readsTheRegionalSeparator();
};

void TestSizing::comparesExactly_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("equal") << "50"
                           << "50" << 0;
    QTest::newRow("trailing zeros") << "50,000"
                                    << "50" << 0;
    QTest::newRow("leading zeros") << "0050"
                                   << "50" << 0;
    QTest::newRow("exponent") << "5E1"
                              << "50" << 0;
    QTest::newRow("negative exponent") << "5000e-2"
                                       << "50" << 0;
    QTest::newRow("just above") << "50,0000000000000000000001"
                                << "50" << 1;
    QTest::newRow("just below") << "49,9999999999999999999999"
                                << "50" << -1;
    QTest::newRow("more digits, smaller") << "9,99"
                                          << "10" << -1;
    QTest::newRow("fraction only") << ",5"
                                   << "0,5" << 0;
    QTest::newRow("zeros of both signs") << "-0"
                                         << "0" << 0;
    QTest::newRow("negative below positive") << "-1"
                                             << "0,1" << -1;
    QTest::newRow("negatives") << "-2"
                               << "-1" << -1;
    QTest::newRow("huge") << "1E400"
                          << "9E399" << 1;
    QTest::newRow("tiny") << "1E-400"
                          << "0" << 1;
}

void TestSizing::comparesExactly()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    const auto x = trebolux::scanDecimal(a, u',');
    const auto y = trebolux::scanDecimal(b, u',');
    QCOMPARE(qBound(-1, trebolux::compareExactly(x, y), 1), order);
    QCOMPARE(qBound(-1, trebolux::compareExactly(y, x), 1), -order);
}

void TestSizing::sizesEachTable_data()
{
    QTest::addColumn<ReferenceTable>("table");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("text");
    using namespace trebolux::data;
    QTest::newRow("pvc, between rows") << pvcCables() << "45" << QList<int>{8}
                                       << "En cañería x 3 cables: 16 mm² (56 A), interruptor 63 A";
    QTest::newRow("pvc, exactly a row") << pvcCables() << "42" << QList<int>{7}
                                        << "En cañería x 3 cables: 10 mm² (42 A), interruptor 40 A";
    QTest::newRow("pvc, just above a row")
        << pvcCables() << "42,000001" << QList<int>{8}
        << "En cañería x 3 cables: 16 mm² (56 A), interruptor 63 A";
    QTest::newRow("pvc, a decimal row")
        << pvcCables() << "10,5" << QList<int>{2}
        << "En cañería x 3 cables: 1 mm² (10,5 A), interruptor 10 A";
    QTest::newRow("pvc, the smallest load")
        << pvcCables() << "0,001" << QList<int>{1}
        << "En cañería x 3 cables: 0,75 mm² (8 A), interruptor 6 A";
    QTest::newRow("pvc, the last row")
        << pvcCables() << "188" << QList<int>{14}
        << "En cañería x 3 cables: 120 mm² (188 A), interruptor 200 A";
    QTest::newRow("pvc, above every row") << pvcCables() << "189" << QList<int>{0}
                                          << "En cañería x 3 cables: ninguna fila admite 189 A";
    QTest::newRow("sintenax, both ways") << sintenaxCables() << "45" << QList<int>{5, 4}
                                         << "En aire a 40 ºC: 4x10 (50 A), interruptor 50 A · "
                                            "Enterrados a 25 ºC: 4x6 (56 A), interruptor 50 A";
    QTest::newRow("sintenax, exactly 50") << sintenaxCables() << "50" << QList<int>{5, 4}
                                          << "En aire a 40 ºC: 4x10 (50 A), interruptor 50 A · "
                                             "Enterrados a 25 ºC: 4x6 (56 A), interruptor 50 A";
    QTest::newRow("sintenax, beyond the air column")
        << sintenaxCables() << "450" << QList<int>{0, 16}
        << "En aire a 40 ºC: ninguna fila admite 450 A · "
           "Enterrados a 25 ºC: 3x300 + 150 (486 A), interruptor 630 A";
    QTest::newRow("sintenax, beyond both") << sintenaxCables() << "900" << QList<int>{0, 0}
                                           << "En aire a 40 ºC: ninguna fila admite 900 A · "
                                              "Enterrados a 25 ºC: ninguna fila admite 900 A";
    // The TPR table holds the breaker before the current.
    QTest::newRow("tpr") << tprCables() << "20" << QList<int>{4}
                         << "A 70 ºC: 4x4 (22 A), interruptor 25 A";
    // The busbar capacities do not grow with the table's order: the first
    // row that carries the load is chosen, not the smallest bar.
    QTest::newRow("busbars, first in order") << busbars() << "280" << QList<int>{6, 3}
                                             << "Con una barra: 20x5 (295 A) · "
                                                "Con dos barras: 15x3 (300 A)";
    QTest::newRow("busbars, the typed text as written")
        << busbars() << " 2000 " << QList<int>{0, 0}
        << "Con una barra: ninguna fila admite 2000 A · Con dos barras: ninguna fila admite 2000 A";
}

void TestSizing::sizesEachTable()
{
    QFETCH(ReferenceTable, table);
    QFETCH(QString, load);
    QFETCH(QList<int>, rows);
    QFETCH(QString, text);
    const Sizing sizing = trebolux::sizeByCurrent(table, load, u',');
    QCOMPARE(sizing.outcome, Sizing::Outcome::Sized);
    QCOMPARE(sizing.rows, rows);
    QCOMPARE(sizing.text, text);
}

void TestSizing::refusesWhatIsNoCurrent_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<Sizing::Outcome>("outcome");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "" << Sizing::Outcome::Empty << "";
    QTest::newRow("blanks") << "   " << Sizing::Outcome::Empty << "";
    QTest::newRow("letters") << "abc" << Sizing::Outcome::NotANumber << "«abc» no es un número.";
    QTest::newRow("a point for the comma")
        << "4.5" << Sizing::Outcome::NotANumber << "«4.5» no es un número.";
    QTest::newRow("a unit typed") << "45 A" << Sizing::Outcome::NotANumber
                                  << "«45 A» no es un número.";
    QTest::newRow("zero") << "0" << Sizing::Outcome::NotPositive
                          << "La corriente de carga debe ser mayor que cero.";
    QTest::newRow("zero with a fraction") << "0,00" << Sizing::Outcome::NotPositive
                                          << "La corriente de carga debe ser mayor que cero.";
    QTest::newRow("negative") << "-5" << Sizing::Outcome::NotPositive
                              << "La corriente de carga debe ser mayor que cero.";
}

void TestSizing::refusesWhatIsNoCurrent()
{
    QFETCH(QString, load);
    QFETCH(Sizing::Outcome, outcome);
    QFETCH(QString, text);
    const Sizing sizing = trebolux::sizeByCurrent(trebolux::data::sintenaxCables(), load, u',');
    QCOMPARE(sizing.outcome, outcome);
    QVERIFY(sizing.rows.isEmpty());
    QCOMPARE(sizing.text, text);
}

// A fixture where the first rows hold no number where a current should be.
void TestSizing::neverChoosesACellThatIsNoNumber()
{
    static constexpr const char16_t *kCells[] = {
        u"a", u"-",         u"-",  //
        u"b", u"0,9 - 1,3", u"7",  //
        u"c", u"100",       u"20", //
    };
    static constexpr trebolux::CurrentColumn kCurrents[] = {{2, 3, u"de prueba"}};
    const ReferenceTable table(3, 3, kCells, kCurrents);
    const Sizing sizing = trebolux::sizeByCurrent(table, QStringLiteral("1"), u',');
    QCOMPARE(sizing.rows, QList<int>{3});
    QCOMPARE(sizing.text, QStringLiteral("De prueba: c (100 A), interruptor 20 A"));
}

// The load is typed with the regional separator; the table keeps its comma.
void TestSizing::readsTheRegionalSeparator()
{
    const auto pvc = trebolux::data::pvcCables();
    QCOMPARE(trebolux::sizeByCurrent(pvc, QStringLiteral("10.5"), u'.').rows, QList<int>{2});
    QCOMPARE(trebolux::sizeByCurrent(pvc, QStringLiteral("10.5"), u'.').text,
             QStringLiteral("En cañería x 3 cables: 1 mm² (10,5 A), interruptor 10 A"));
    QCOMPARE(trebolux::sizeByCurrent(pvc, QStringLiteral("10,5"), u'.').outcome,
             Sizing::Outcome::NotANumber);
}

QTEST_APPLESS_MAIN(TestSizing)
#include "tst_sizing.moc"
