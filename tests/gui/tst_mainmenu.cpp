// Start-up, the main menu and its lock, and the end of the program.
#include <QLabel>

#include "app/forms.h"
#include "app/mainmenu.h"
#include "guitest.h"
#include "tables/motortable.h"
#include "toolkit/dropdownlist.h"

using namespace guitest;

namespace {

QList<QPushButton *> lockable()
{
    return {Form7->Tabla_Motores, Form7->Tabla_Cables1, Form7->Tabla_Cables2,
            Form7->Tabla_Cables3, Form7->Tabla_Cables4, Form7->Tabla_Capacitores,
            Form7->Acerca};
}

// The seven lockable buttons are all enabled or all disabled; the notebook's
// button and "&Salir" are never disabled.
bool locked()
{
    int enabled = 0;
    for (QPushButton *button : lockable())
        enabled += button->isEnabled();
    if (enabled != 0 && enabled != 7)
        qFatal("the menu lock is split: %d of 7 enabled", enabled);
    if (!Form7->Button2->isEnabled() || !Form7->Button1->isEnabled())
        qFatal("a button that is never locked is disabled");
    return enabled == 0;
}

QWidget *window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

} // namespace

class TestMainMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { createForms(); }
    void cleanup() { destroyForms(); }

    void startsWithTheMenuAlone();
    void eachButtonOpensItsWindowAndLocks_data();
    void eachButtonOpensItsWindowAndLocks();
    void notebookBesideATool();
    void returnEnablesWhileOtherWindowStaysOpen();
    void minimisingIsNoReturn();
    void acceleratorsFollowTheLock();
    void exitEndsAtOnceWithoutCloseHandlers();
};

void TestMainMenu::startsWithTheMenuAlone()
{
    QCOMPARE(Form7->windowTitle(), QStringLiteral("Trebolux"));
    QVERIFY(Form7->isVisible());
    QVERIFY(!locked());
    const char *others[] = {"Form3", "Form4", "Form5", "Form6",
                            "Form1", "Form8", "Form9", "Form10"};
    for (const char *name : others) {
        QWidget *w = window(name);
        QVERIFY2(w, name);
        QVERIFY2(!w->isVisible(), name);
    }
    QCOMPARE(Form7->size(), QSize(635 - 8, 491 - 27));
    QCOMPARE(Form7->Tabla_Cables1->text(), QStringLiteral("Tabla de Cables tipo Sintena&x"));
    QCOMPARE(Form7->Button2->text(), QStringLiteral("Célculos &Eléctricos"));

    // The pictures drawn at build time: the banner, and the same icon on
    // every window.
    QCOMPARE(Form7->Image1->pixmap().size(), QSize(421, 193));
    const QIcon icon = QApplication::windowIcon();
    for (int side : {16, 32, 48})
        QCOMPARE(icon.pixmap(side).size(), QSize(side, side));
    QCOMPARE(Form1->windowIcon().cacheKey(), icon.cacheKey());
}

void TestMainMenu::eachButtonOpensItsWindowAndLocks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("locks");
    QTest::newRow("motores") << "Tabla_Motores"
                             << "Form1" << true;
    QTest::newRow("sintenax") << "Tabla_Cables1"
                              << "Form4" << true;
    QTest::newRow("pvc") << "Tabla_Cables2"
                         << "Form3" << true;
    QTest::newRow("tpr") << "Tabla_Cables3"
                         << "Form5" << true;
    QTest::newRow("barras") << "Tabla_Cables4"
                            << "Form6" << true;
    QTest::newRow("capacitores") << "Tabla_Capacitores"
                                 << "Form8" << true;
    QTest::newRow("acerca") << "Acerca"
                            << "Form9" << true;
    QTest::newRow("notebook") << "Button2"
                              << "Form10" << true;
}

// Every window returns the same way: opened, the seven buttons are locked;
// closed with its close box, they are enabled again and the window is hidden.
void TestMainMenu::eachButtonOpensItsWindowAndLocks()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    auto *opener = Form7->findChild<QPushButton *>(button);
    QVERIFY(opener);
    click(opener);
    QWidget *w = ::window(qPrintable(window));
    QVERIFY(w->isVisible());
    QVERIFY(locked());
    QVERIFY(Form7->isVisible());

    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    QVERIFY(!locked());
}

void TestMainMenu::notebookBesideATool()
{
    click(Form7->Tabla_Motores);
    click(Form7->Button2);
    QVERIFY(Form1->isVisible());
    QVERIFY(window("Form10")->isVisible());
    QVERIFY(locked());

    // Closing the notebook gives the menu back although the motor table is
    // still open; its button then leaves it as it is and locks again.
    pick(Form1->potenciahp, "7,5");
    window("Form10")->close();
    QVERIFY(!locked());
    QVERIFY(Form1->isVisible());
    click(Form7->Tabla_Motores);
    QVERIFY(locked());
    QCOMPARE(Form1->corriente->text(), QStringLiteral("11,5"));
    QCOMPARE(Form1->potenciahp->text(), QStringLiteral("7,5"));

    // The notebook's button while the notebook is open changes nothing there.
    click(Form7->Button2);
    QVERIFY(locked());
}

void TestMainMenu::returnEnablesWhileOtherWindowStaysOpen()
{
    click(Form7->Tabla_Motores);
    click(Form7->Button2);
    click(Form1->Button1);
    QVERIFY(!Form1->isVisible());
    QVERIFY(window("Form10")->isVisible());
    QVERIFY(!locked());
    click(Form7->Tabla_Cables2);
    QVERIFY(window("Form3")->isVisible());
    QVERIFY(locked());
}

void TestMainMenu::minimisingIsNoReturn()
{
    click(Form7->Tabla_Motores);
    Form1->showMinimized();
    QVERIFY(locked());
    QVERIFY(Form1->isVisible());
}

void TestMainMenu::acceleratorsFollowTheLock()
{
    Form7->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form7));
    // An accelerator presses its button as a click does, a moment later.
    QTest::keyClick(Form7, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(Form1->isVisible());
    QVERIFY(locked());

    // Locked: Alt+P opens nothing; Alt+E still opens the notebook.
    Form7->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form7));
    QTest::keyClick(Form7, Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(Form7, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(window("Form10")->isVisible());
    QTest::qWait(200);
    QVERIFY(!window("Form3")->isVisible());
}

void TestMainMenu::exitEndsAtOnceWithoutCloseHandlers()
{
    click(Form7->Tabla_Motores);
    pick(Form1->potenciahp, "1/2");
    click(Form7->Button2);

    // "&Salir" from inside the event loop: the loop ends, and the open
    // windows' close handlers never run (the motor table keeps its values).
    QTimer::singleShot(0, Form7->Button1,
                       [] { QTest::mouseClick(Form7->Button1, Qt::LeftButton); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { qFatal("the event loop did not end"); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    watchdog.stop();
    QVERIFY(tk::isEnding());
    QCOMPARE(Form1->corriente->text(), QStringLiteral("1,1"));
    QCOMPARE(Form1->potenciahp->text(), QStringLiteral("1/2"));
    QVERIFY(Form1->isVisible());
    QVERIFY(locked());
}

TREBOLUX_GUI_TEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
