// Times the slowest user actions of Trebolux in process, each until the
// screen shows its result (median of 21 runs).
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

#include "app/mainmenu.h"
#include "app/startup.h"
#include "app/windows.h"
#include "paintprobe.h"
#include "tables/motortable.h"
#include "toolkit/application.h"
#include "toolkit/dropdownlist.h"

namespace {

std::unique_ptr<Windows> windows;

// Time of an action until the screen shows its result: the action, then the
// events it posted (the repaints) processed.
template <typename Action> double microseconds(Action action)
{
    std::vector<double> runs;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer timer;
        timer.start();
        action();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        runs.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

void timeActions()
{
    QWidget *notebook = nullptr;
    QWidget *capacitors = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form10"))
            notebook = w;
        if (w->objectName() == QLatin1String("Form8"))
            capacitors = w;
    }
    const double openNotebook = microseconds([&] {
        notebook->close();
        QTest::mouseClick(windows->mainMenu()->notebookButton, Qt::LeftButton);
    });
    notebook->close();

    QTest::mouseClick(windows->mainMenu()->motorTableButton, Qt::LeftButton);
    int item = 0;
    const double lookup = microseconds([&] {
        windows->motorTable()->hpList->setFocus();
        QTest::keyClick(windows->motorTable()->hpList, (item++ % 2) ? Qt::Key_Up : Qt::Key_Down);
    });
    const double keystroke = microseconds([&] {
        QTest::keyClick(windows->motorTable()->hpList->lineEdit(), Qt::Key_1);
        QTest::keyClick(windows->motorTable()->hpList->lineEdit(), Qt::Key_Backspace);
    });
    windows->motorTable()->close();

    QTest::mouseClick(windows->mainMenu()->capacitorButton, Qt::LeftButton);
    auto *coseno = capacitors->findChild<tk::DropDownList *>(QStringLiteral("Coseno"));
    double grow = 0;
    if (coseno) {
        coseno->setFocus();
        QTest::keyClick(coseno, Qt::Key_Down);
        grow = microseconds([&] {
            QTest::mouseClick(button(capacitors, "Boton1"), Qt::LeftButton);
            QCoreApplication::processEvents();
            // Back to the small window for the next round.
            capacitors->close();
            QTest::mouseClick(windows->mainMenu()->capacitorButton, Qt::LeftButton);
            coseno->setFocus();
            QTest::keyClick(coseno, Qt::Key_Down);
        });
    }
    std::printf("open the notebook %.0f us\n", openNotebook);
    std::printf("capacitor window grows (with a close and reopen) %.0f us\n", grow);
    std::printf("motor lookup by a pick %.0f us\n", lookup);
    std::printf("a keystroke in a list and its undo %.0f us\n", keystroke);
}

} // namespace

int main(int argc, char **argv)
{
    tk::Application app(argc, argv);
    setUpApplication(app);
    PaintProbe probe("Form7");
    app.installEventFilter(&probe);
    windows = std::make_unique<Windows>();
    QTimer::singleShot(0, &probe, &PaintProbe::started);
    app.exec(); // until the main menu is painted
    app.removeEventFilter(&probe);
    timeActions();
    windows.reset();
    return 0;
}
