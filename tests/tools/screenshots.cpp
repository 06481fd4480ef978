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
#include "app/forms.h"
#include "app/mainmenu.h"
#include "app/pictures.h"
#include "app/startup.h"
#include "calc/capacitors.h"
#include "calc/notebook.h"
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

QDir out;

// Shows a key in a table window's list as a user's pick would.
void choose(tk::DropDownList *list, const QString &key)
{
    list->setText(key);
    Q_EMIT list->change();
}

// Selects an item of a radio group, or a radio button, with the mouse.
void select(tk::RadioGroup *group, int item)
{
    QTest::mouseClick(group->button(item), Qt::LeftButton);
}

void select(QAbstractButton *radio) { QTest::mouseClick(radio, Qt::LeftButton); }

void fill(std::initializer_list<std::pair<QLineEdit *, const char *>> fields)
{
    for (const auto &[field, text] : fields) {
        field->setText(QString::fromUtf8(text));
        field->setCursorPosition(0);
    }
}

void shoot(QWidget *window, const QString &name)
{
    window->show();
    QTest::qWait(50);
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    tk::Application app(argc, argv);
    app.setWindowIcon(pictures::windowIcon());
    out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    out.mkpath(QStringLiteral("."));
    // The values typed below are written with the decimal comma of the
    // program's home locale, whatever the locale it runs in.
    trebolux::setDecimalSeparator(u',');
    createForms();

    shoot(Form7, QStringLiteral("main-menu"));

    choose(Form1->potenciahp, QStringLiteral("7,5"));
    shoot(Form1, QStringLiteral("motor-table"));
    Form1->close();
    choose(Form3->seccion, QStringLiteral("2,5"));
    shoot(Form3, QStringLiteral("pvc-table"));
    Form3->close();
    choose(Form4->seccion2, QStringLiteral("3x240 + 120"));
    shoot(Form4, QStringLiteral("sintenax-table"));
    Form4->close();
    choose(Form5->seccion3, QStringLiteral("4x1,5"));
    shoot(Form5, QStringLiteral("tpr-table"));
    Form5->close();
    choose(Form6->dimension, QStringLiteral("40x10"));
    shoot(Form6, QStringLiteral("busbar-table"));
    Form6->close();

    shoot(Form8, QStringLiteral("capacitors-small"));
    Form8->Coseno->setCurrentIndex(0); // picks "0,40"
    Form8->Boton1->click();
    // 123,45 kW, with the separator of the regional settings.
    Form8->Pot->setPlainText(trebolux::FormatDecimal(123.45L));
    Form8->Button2->click();
    shoot(Form8, QStringLiteral("capacitors-large"));
    Form8->close();

    shoot(Form9, QStringLiteral("about"));
    Form9->close();

    // The notebook: each page in each of its arrangements, with values in.
    TForm10 *n = Form10;
    n->show();
    n->TabbedNotebook1->setCurrentIndex(0);
    fill({{n->EdR, "10"}, {n->EdI, "2"}});
    QTest::mouseClick(n->Button1, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-ohm-U"));
    select(n->RadioGroup1, 1);
    fill({{n->EdU, "230"}, {n->EdI, "3"}});
    QTest::mouseClick(n->Button1, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-ohm-R-first"));
    select(n->chk2);
    fill({{n->EdL, "100"}, {n->EdS, "2,5"}});
    QTest::mouseClick(n->Button1, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-ohm-R-second"));
    select(n->RadioGroup1, 2);
    fill({{n->EdU, "230"}, {n->EdR, "23"}});
    QTest::mouseClick(n->Button1, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-ohm-I"));
    select(n->RadioGroup1, 3);
    fill({{n->EdU, "230"}, {n->EdI, "10"}});
    QTest::mouseClick(n->Button1, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-ohm-P"));

    struct PowerShots {
        int page;
        const char *name;
        tk::RadioGroup *supply, *quantity;
        QLineEdit *u, *i, *factor;
        QPushButton *button;
    };
    const PowerShots powerPages[] = {
        {1, "active", n->rgCorriente, n->rgVar, n->edU2, n->edI2, n->edfi, n->Button2},
        {2, "reactive", n->rgCorriente2, n->rgVar2, n->edU3, n->edI3, n->edfi2, n->Button3},
        {3, "apparent", n->rgCorriente3, n->rgVar3, n->edU4, n->edI4, nullptr, n->Button4},
    };
    for (const PowerShots &p : powerPages) {
        n->TabbedNotebook1->setCurrentIndex(p.page);
        fill({{p.u, "380"}, {p.i, "10"}});
        if (p.factor)
            fill({{p.factor, "0,8"}});
        for (int supply : {0, 1}) {
            select(p.supply, supply);
            for (int quantity : {0, 1}) {
                select(p.quantity, quantity);
                QTest::mouseClick(p.button, Qt::LeftButton);
                shoot(n, QStringLiteral("notebook-%1-%2-%3")
                             .arg(QLatin1String(p.name),
                                  QLatin1String(supply ? "three-phase" : "single-phase"),
                                  QLatin1String(quantity ? "I" : "P")));
            }
        }
    }

    n->TabbedNotebook1->setCurrentIndex(4);
    fill({{n->EdL2, "100"}, {n->edI5, "10"}, {n->edcos, "0,85"}});
    QTest::mouseClick(n->Button5, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-section-S-single-phase"));
    select(n->rgCorriente4, 1);
    select(n->rgTension, 1);
    QTest::mouseClick(n->Button5, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-section-S-three-phase"));
    select(n->rgVar4, 1);
    fill({{n->EdS2, "2,5"}});
    QTest::mouseClick(n->Button5, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-section-drop-three-phase"));
    select(n->rgCorriente4, 0);
    QTest::mouseClick(n->Button5, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-section-drop-single-phase"));

    n->TabbedNotebook1->setCurrentIndex(5);
    fill({{n->edQ, "0,01"}, {n->edh, "20"}});
    QTest::mouseClick(n->Button6, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-pump"));
    n->TabbedNotebook1->setCurrentIndex(6);
    fill({{n->edQ2, "10"}, {n->edH3, "30"}});
    QTest::mouseClick(n->Button7, Qt::LeftButton);
    shoot(n, QStringLiteral("notebook-fan"));
    n->close();

    destroyForms();
    return 0;
}
