// Start-up, the main menu and its lock, and the end of the program.
#include <QLabel>

#include "app/mainmenu.h"
#include "app/windows.h"
#include "guitest.h"
#include "tables/motortable.h"
#include "toolkit/dropdownlist.h"

using namespace guitest;

namespace {

QList<QPushButton *> lockable()
{
    return {windows->mainMenu()->motorTableButton,  windows->mainMenu()->sintenaxTableButton,
            windows->mainMenu()->pvcTableButton,    windows->mainMenu()->tprTableButton,
            windows->mainMenu()->busbarTableButton, windows->mainMenu()->capacitorButton,
            windows->mainMenu()->aboutButton};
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
    if (!windows->mainMenu()->notebookButton->isEnabled() ||
        !windows->mainMenu()->exitButton->isEnabled())
        qFatal("a button that is never locked is disabled");
    return enabled == 0;
}

QWidget *window(const char *name) { return topLevel(QLatin1String(name)); }

} // namespace

class TestMainMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { windows = std::make_unique<Windows>(); }
    void cleanup() { windows.reset(); }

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
    QCOMPARE(windows->mainMenu()->windowTitle(), QStringLiteral("Trebolux"));
    QVERIFY(windows->mainMenu()->isVisible());
    QVERIFY(!locked());
    const char *others[] = {"Form3", "Form4", "Form5", "Form6",
                            "Form1", "Form8", "Form9", "Form10"};
    for (const char *name : others) {
        QWidget *w = window(name);
        QVERIFY2(w, name);
        QVERIFY2(!w->isVisible(), name);
    }
    QCOMPARE(windows->mainMenu()->size(), QSize(635 - 8, 491 - 27));
    QCOMPARE(windows->mainMenu()->sintenaxTableButton->text(),
             QStringLiteral("Tabla de Cables tipo Sintena&x"));
    QCOMPARE(windows->mainMenu()->notebookButton->text(), QStringLiteral("Célculos &Eléctricos"));

    // The pictures drawn at build time: the banner, and the same icon on
    // every window.
    QCOMPARE(windows->mainMenu()->banner->pixmap().size(), QSize(421, 193));
    const QIcon icon = QApplication::windowIcon();
    for (int side : {16, 32, 48})
        QCOMPARE(icon.pixmap(side).size(), QSize(side, side));
    QCOMPARE(windows->motorTable()->windowIcon().cacheKey(), icon.cacheKey());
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
    auto *opener = windows->mainMenu()->findChild<QPushButton *>(button);
    QVERIFY(opener);
    click(opener);
    QWidget *w = ::window(qPrintable(window));
    QVERIFY(w->isVisible());
    QVERIFY(locked());
    QVERIFY(windows->mainMenu()->isVisible());

    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    QVERIFY(!locked());
}

void TestMainMenu::notebookBesideATool()
{
    click(windows->mainMenu()->motorTableButton);
    click(windows->mainMenu()->notebookButton);
    QVERIFY(windows->motorTable()->isVisible());
    QVERIFY(window("Form10")->isVisible());
    QVERIFY(locked());

    // Closing the notebook gives the menu back although the motor table is
    // still open; its button then leaves it as it is and locks again.
    pick(windows->motorTable()->hpList, "7,5");
    window("Form10")->close();
    QVERIFY(!locked());
    QVERIFY(windows->motorTable()->isVisible());
    click(windows->mainMenu()->motorTableButton);
    QVERIFY(locked());
    QCOMPARE(windows->motorTable()->currentBox->text(), QStringLiteral("11,5"));
    QCOMPARE(windows->motorTable()->hpList->text(), QStringLiteral("7,5"));

    // The notebook's button while the notebook is open changes nothing there.
    click(windows->mainMenu()->notebookButton);
    QVERIFY(locked());
}

void TestMainMenu::returnEnablesWhileOtherWindowStaysOpen()
{
    click(windows->mainMenu()->motorTableButton);
    click(windows->mainMenu()->notebookButton);
    click(windows->motorTable()->menuButton);
    QVERIFY(!windows->motorTable()->isVisible());
    QVERIFY(window("Form10")->isVisible());
    QVERIFY(!locked());
    click(windows->mainMenu()->pvcTableButton);
    QVERIFY(window("Form3")->isVisible());
    QVERIFY(locked());
}

void TestMainMenu::minimisingIsNoReturn()
{
    click(windows->mainMenu()->motorTableButton);
    windows->motorTable()->showMinimized();
    QVERIFY(locked());
    QVERIFY(windows->motorTable()->isVisible());
}

void TestMainMenu::acceleratorsFollowTheLock()
{
    windows->mainMenu()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows->mainMenu()));
    // An accelerator presses its button as a click does, a moment later.
    QTest::keyClick(windows->mainMenu(), Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(windows->motorTable()->isVisible());
    QVERIFY(locked());

    // Locked: Alt+P opens nothing; Alt+E still opens the notebook.
    windows->mainMenu()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows->mainMenu()));
    QTest::keyClick(windows->mainMenu(), Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(windows->mainMenu(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(window("Form10")->isVisible());
    QTest::qWait(200);
    QVERIFY(!window("Form3")->isVisible());
}

void TestMainMenu::exitEndsAtOnceWithoutCloseHandlers()
{
    click(windows->mainMenu()->motorTableButton);
    pick(windows->motorTable()->hpList, "1/2");
    click(windows->mainMenu()->notebookButton);

    // "&Salir" from inside the event loop: the loop ends, and the open
    // windows' close handlers never run (the motor table keeps its values).
    QTimer::singleShot(0, windows->mainMenu()->exitButton,
                       [] { QTest::mouseClick(windows->mainMenu()->exitButton, Qt::LeftButton); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { qFatal("the event loop did not end"); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    watchdog.stop();
    QVERIFY(tk::isEnding());
    QCOMPARE(windows->motorTable()->currentBox->text(), QStringLiteral("1,1"));
    QCOMPARE(windows->motorTable()->hpList->text(), QStringLiteral("1/2"));
    QVERIFY(windows->motorTable()->isVisible());
    QVERIFY(locked());
}

TREBOLUX_GUI_TEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
