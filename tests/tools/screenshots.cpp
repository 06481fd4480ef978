// Writes a PNG of every window, and of each arrangement that differs, into
// the directory given (docs/screenshots by default). Run it on a display with
// the real fonts (scripts/screenshots runs it under Xvfb).
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/about.h"
#include "app/mainmenu.h"
#include "app/pictures.h"
#include "app/startup.h"
#include "app/windows.h"
#include "calc/capacitors.h"
#include "calc/fanpage.h"
#include "calc/notebook.h"
#include "calc/ohmpage.h"
#include "calc/powerpage.h"
#include "calc/pumppage.h"
#include "calc/sectionpage.h"
#include "core/decimal.h"
#include "tables/busbartable.h"
#include "tables/motortable.h"
#include "tables/pvctable.h"
#include "tables/sintenaxtable.h"
#include "tables/tprtable.h"
#include "toolkit/application.h"
#include "toolkit/dropdownlist.h"
#include "toolkit/radiogroup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Left empty until main has built the application object, because Qt widgets cannot be created
// before it. main empties it again before returning.
std::unique_ptr<Windows> windows;

// Set once in main before the first call to shoot, which builds each picture's path from it.
QDir out;

// Shows a key in a table window's list as a user's pick would.
void choose(tk::DropDownList *list, const QString &key)
{
    // The text is set first so that whatever answers the change signal already finds the new key
    // in the list.
    list->setText(key);
    Q_EMIT list->change();
}

// Selects an item of a radio group, or a radio button, with the mouse.
void select(tk::RadioGroup *group, int item)
{
    // A real click goes through the button's own event handling, so the page reacts as it does to
    // a user. The item is the index that the group's button() takes.
    QTest::mouseClick(group->button(item), Qt::LeftButton);
}

void select(QAbstractButton *radio) { QTest::mouseClick(radio, Qt::LeftButton); }

// Replaces the whole text of each field, so it can be called again on a page that already holds
// values. Decimals must be written with a comma, as in "2,5".
void fill(std::initializer_list<std::pair<QLineEdit *, const char *>> fields)
{
    for (const auto &[field, text] : fields) {
        field->setText(QString::fromUtf8(text));
        // setText leaves the cursor at the end, which would scroll a long value. Moving it to the
        // start keeps the first characters in the picture.
        field->setCursorPosition(0);
    }
}

void shoot(QWidget *window, const QString &name)
{
    // Does nothing when the window is already visible, so one window can be shot several times in
    // different states.
    window->show();
    // Runs the event loop for 50 ms so that pending layout and paint events are handled before the
    // window is grabbed.
    QTest::qWait(50);
    const QString path = out.filePath(name + QStringLiteral(".png"));
    // The format follows from the .png suffix, and an existing picture of that name is replaced. A
    // failed save ends the program at once, so no later pictures are written.
    if (!window->grab().save(path))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    tk::Application app(argc, argv);
    app.setWindowIcon(pictures::windowIcon());
    out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    // Creates the directory itself along with any missing parents, and succeeds if it already
    // exists.
    out.mkpath(QStringLiteral("."));
    // The values typed below are written with the decimal comma of the
    // program's home locale, whatever the locale it runs in.
    trebolux::setDecimalSeparator(u',');
    windows = std::make_unique<Windows>();

    shoot(windows->mainMenu(), QStringLiteral("main-menu"));

    // The key is chosen before the window is first shown, so the picture has the row's data in it.
    // The same order is used for the other tables.
    choose(windows->motorTable()->hpList, QStringLiteral("7,5"));
    shoot(windows->motorTable(), QStringLiteral("motor-table"));
    windows->motorTable()->close();
    choose(windows->pvcTable()->sectionList, QStringLiteral("2,5"));
    shoot(windows->pvcTable(), QStringLiteral("pvc-table"));
    windows->pvcTable()->close();
    choose(windows->sintenaxTable()->formationList, QStringLiteral("3x240 + 120"));
    shoot(windows->sintenaxTable(), QStringLiteral("sintenax-table"));
    windows->sintenaxTable()->close();
    choose(windows->tprTable()->sectionList, QStringLiteral("4x1,5"));
    shoot(windows->tprTable(), QStringLiteral("tpr-table"));
    windows->tprTable()->close();
    choose(windows->busbarTable()->sizeList, QStringLiteral("40x10"));
    shoot(windows->busbarTable(), QStringLiteral("busbar-table"));
    windows->busbarTable()->close();

    // Taken before anything is entered. The window stays open, and the second picture shows it
    // after a calculation.
    shoot(windows->capacitorCalculator(), QStringLiteral("capacitors-small"));
    windows->capacitorCalculator()->cosineList->setCurrentIndex(0); // picks "0,40"
    windows->capacitorCalculator()->targetButtons[0]->click();
    // 123,45 kW, with the separator of the regional settings.
    windows->capacitorCalculator()->powerInput->setPlainText(trebolux::FormatDecimal(123.45L));
    windows->capacitorCalculator()->calculateButton->click();
    shoot(windows->capacitorCalculator(), QStringLiteral("capacitors-large"));
    windows->capacitorCalculator()->close();

    shoot(windows->aboutWindow(), QStringLiteral("about"));
    windows->aboutWindow()->close();

    // The notebook: each page in each of its arrangements, with values in.
    CalculationNotebook *n = windows->notebook();
    // Shown here rather than left to shoot, because the clicks below come before the first picture
    // of the notebook.
    n->show();
    // Pages are reached by tab position: 0 is Ohm, 1 to 3 are the power pages, 4 section, 5 pump
    // and 6 fan. Moving a tab means changing these numbers.
    n->tabs()->setCurrentIndex(0);
    OhmPage *ohm = n->ohmPage();
    // No sought quantity is selected first, so this picture relies on the page opening with U. Ten
    // times 2 gives 20.
    fill({{ohm->resistanceField, "10"}, {ohm->currentField, "2"}});
    QTest::mouseClick(ohm->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-ohm-U"));
    select(ohm->soughtGroup, 1);
    fill({{ohm->voltageField, "230"}, {ohm->currentField, "3"}});
    QTest::mouseClick(ohm->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-ohm-R-first"));
    // Still seeking R, but by the conductor's length and section instead of voltage and current.
    select(ohm->conductorFormula);
    fill({{ohm->lengthField, "100"}, {ohm->sectionField, "2,5"}});
    QTest::mouseClick(ohm->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-ohm-R-second"));
    select(ohm->soughtGroup, 2);
    fill({{ohm->voltageField, "230"}, {ohm->resistanceField, "23"}});
    QTest::mouseClick(ohm->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-ohm-I"));
    select(ohm->soughtGroup, 3);
    fill({{ohm->voltageField, "230"}, {ohm->currentField, "10"}});
    QTest::mouseClick(ohm->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-ohm-P"));

    // Ties a tab position to the word used in the picture names and to the page whose fields are
    // driven.
    struct PowerShots {
        int page;
        const char *name;
        PowerPage *power;
    };
    const PowerShots powerPages[] = {
        {1, "active", n->activePowerPage()},
        {2, "reactive", n->reactivePowerPage()},
        {3, "apparent", n->apparentPowerPage()},
    };
    for (const PowerShots &p : powerPages) {
        n->tabs()->setCurrentIndex(p.page);
        fill({{p.power->voltageField, "380"}, {p.power->currentField, "10"}});
        // The pointer is null on a page without a power factor field, so it is tested before use.
        if (p.power->factorField)
            fill({{p.power->factorField, "0,8"}});
        for (int supply : {0, 1}) {
            select(p.power->supplyGroup, supply);
            for (int quantity : {0, 1}) {
                select(p.power->soughtGroup, quantity);
                QTest::mouseClick(p.power->calculateButton, Qt::LeftButton);
                // For example, the active page with supply 1 and quantity 0 is saved as
                // notebook-active-three-phase-P.
                shoot(n, QStringLiteral("notebook-%1-%2-%3")
                             .arg(QLatin1String(p.name),
                                  QLatin1String(supply ? "three-phase" : "single-phase"),
                                  QLatin1String(quantity ? "I" : "P")));
            }
        }
    }

    n->tabs()->setCurrentIndex(4);
    SectionPage *section = n->sectionPage();
    fill({{section->lengthField, "100"},
          {section->currentField, "10"},
          {section->factorField, "0,85"}});
    QTest::mouseClick(section->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-section-S-single-phase"));
    select(section->supplyGroup, 1);
    // Stays at item 1 for the remaining section pictures, since nothing below switches it back.
    select(section->percentGroup, 1);
    QTest::mouseClick(section->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-section-S-three-phase"));
    // Only the section is typed for the drop; length, current and factor are not filled again. The
    // supply is still three-phase from above, which is why that picture comes first.
    select(section->soughtGroup, 1);
    fill({{section->sectionField, "2,5"}});
    QTest::mouseClick(section->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-section-drop-three-phase"));
    select(section->supplyGroup, 0);
    QTest::mouseClick(section->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-section-drop-single-phase"));

    n->tabs()->setCurrentIndex(5);
    fill({{n->pumpPage()->flowField, "0,01"}, {n->pumpPage()->headField, "20"}});
    QTest::mouseClick(n->pumpPage()->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-pump"));
    n->tabs()->setCurrentIndex(6);
    fill({{n->fanPage()->flowField, "10"}, {n->fanPage()->pressureField, "30"}});
    QTest::mouseClick(n->fanPage()->calculateButton, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-fan"));
    n->close();

    // The windows must be destroyed while the application object still exists. Left to itself,
    // this global would outlive app, which is local to main.
    windows.reset();
    return 0;
}
