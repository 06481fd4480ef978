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
#include "app/pictures.h"
#include "app/forms.h"
#include "app/mainmenu.h"
#include "app/startup.h"
#include "calc/capacitors.h"
#include "calc/notebook.h"
#include "core/decimal.h"

#include <QTabWidget>
#include "tables/busbartable.h"
#include "tables/motortable.h"
#include "tables/pvctable.h"
#include "tables/sintenaxtable.h"
#include "tables/tprtable.h"
#include "toolkit/application.h"
#include "toolkit/dropdownlist.h"

namespace {

QDir out;

// Shows a key in a table window's list as a user's pick would.
void choose(tk::DropDownList *list, const QString &key)
{
    list->setText(key);
    Q_EMIT list->change();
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

    for (int page = 0; page < 7; ++page) {
        Form10->TabbedNotebook1->setCurrentIndex(page);
        shoot(Form10, QStringLiteral("notebook-page%1").arg(page + 1));
    }
    Form10->close();

    destroyForms();
    return 0;
}
