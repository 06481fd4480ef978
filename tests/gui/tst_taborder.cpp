// Keyboard-only use: Tab walks every window's controls in the order given
// for it, among those shown and enabled, and comes round to the first.
#include <QComboBox>
#include <QTabBar>

#include "app/mainmenu.h"
#include "app/windows.h"
#include "calc/notebook.h"
#include "guitest.h"
#include "toolkit/radiogroup.h"

using namespace guitest;

namespace {

// The control a focused widget belongs to, by its name: a radio item stands
// for its group, a list's line edit for the list, the tab row for the
// notebook.
QString controlOf(QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    QWidget *parent = w->parentWidget();
    if ((qobject_cast<QRadioButton *>(w) && qobject_cast<tk::RadioGroup *>(parent)) ||
        (qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(parent)) ||
        (qobject_cast<QTabBar *>(w) && qobject_cast<QTabWidget *>(parent)))
        return parent->objectName();
    return w->objectName();
}

} // namespace

class TestTabOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { windows = std::make_unique<Windows>(); }
    void cleanup() { windows.reset(); }

    void tabWalksTheGivenOrder_data();
    void tabWalksTheGivenOrder();
};

void TestTabOrder::tabWalksTheGivenOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("main menu") << "Form7"
                               << "" << 0
                               << QStringList{"Tabla_Motores", "Tabla_Cables1", "Tabla_Cables2",
                                              "Tabla_Cables3", "Tabla_Cables4", "Tabla_Capacitores",
                                              "Acerca",        "Button1",       "Button2"};
    QTest::newRow("motors") << "Form1"
                            << "Tabla_Motores" << 0
                            << QStringList{"potenciahp",  "potenciakw",     "corriente",
                                           "regulacion",  "fusibles",       "conductores",
                                           "guardamotor", "termomagnetico", "Button1"};
    QTest::newRow("pvc") << "Form3"
                         << "Tabla_Cables2" << 0
                         << QStringList{"seccion", "diametro",   "peso",        "resistencia",
                                        "tension", "intencidad", "interruptor", "Button1"};
    QTest::newRow("sintenax") << "Form4"
                              << "Tabla_Cables1" << 0
                              << QStringList{"seccion2",    "Intencidad2",  "Interruptor2",
                                             "intencidad3", "interruptor3", "Button1"};
    QTest::newRow("tpr") << "Form5"
                         << "Tabla_Cables3" << 0
                         << QStringList{"seccion3", "intencidad4", "interruptor4", "Button1"};
    QTest::newRow("busbars") << "Form6"
                             << "Tabla_Cables4" << 0
                             << QStringList{"dimension", "barra1", "barra2", "Button1"};
    // Small and with no row chosen: the targets are disabled, the lower part
    // hidden.
    QTest::newRow("capacitors") << "Form8"
                                << "Tabla_Capacitores" << 0
                                << QStringList{"Coseno", "Button1", "Potencia"};
    QTest::newRow("about") << "Form9"
                           << "Acerca" << 0 << QStringList{"Button1"};
    // At the start, U is sought: EdU is disabled, the second row hidden.
    QTest::newRow("ohm") << "Form10"
                         << "Button2" << 1
                         << QStringList{"TabbedNotebook1", "RadioGroup1", "EdR", "EdI", "Button1"};
    QTest::newRow("active power")
        << "Form10"
        << "Button2" << 2
        << QStringList{"TabbedNotebook1", "rgCorriente", "rgVar", "edU2", "edI2", "edfi",
                       "Button2"};
    QTest::newRow("apparent power")
        << "Form10"
        << "Button2" << 4
        << QStringList{"TabbedNotebook1", "rgCorriente3", "rgVar3", "edU4", "edI4", "Button4"};
    QTest::newRow("section") << "Form10"
                             << "Button2" << 5
                             << QStringList{
                                    "TabbedNotebook1", "rgCorriente4", "rgVar4",    "EdL2", "edI5",
                                    "edcos",           "Button5",      "rgTension", "EdU5"};
    QTest::newRow("pump") << "Form10"
                          << "Button2" << 6
                          << QStringList{"TabbedNotebook1", "edN", "edQ", "edh", "Button6"};
    QTest::newRow("fan") << "Form10"
                         << "Button2" << 7
                         << QStringList{"TabbedNotebook1", "edN2", "edQ2", "edH3", "Button7"};
}

void TestTabOrder::tabWalksTheGivenOrder()
{
    QFETCH(QString, window);
    QFETCH(QString, opener);
    QFETCH(int, page);
    QFETCH(QStringList, order);
    if (!opener.isEmpty())
        click(windows->mainMenu()->findChild<QPushButton *>(opener));
    QWidget *w = topLevel(window);
    QVERIFY(w->isVisible());
    if (page > 0)
        windows->notebook()->tabs()->setCurrentIndex(page - 1);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    QWidget *first = w->findChild<QWidget *>(order.first());
    if (auto *notebook = qobject_cast<QTabWidget *>(first))
        first = notebook->tabBar();
    first->setFocus(Qt::TabFocusReason);
    QStringList walked{controlOf(QApplication::focusWidget())};
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << controlOf(QApplication::focusWidget());
    }
    QCOMPARE(walked, order + QStringList{order.first()});
}

TREBOLUX_GUI_TEST_MAIN(TestTabOrder)
#include "tst_taborder.moc"
