// Writes a PNG of every window, and of each arrangement that differs, into
// the directory given (docs/screenshots by default). Run it on a display with
// the real fonts (scripts/screenshots runs it under Xvfb).
#include <QDir>
#include <QPixmap>
#include <QTest>

#include "app/artwork.h"
#include "app/forms.h"
#include "app/mainmenu.h"
#include "app/startup.h"
#include "tables/motortable.h"
#include "toolkit/application.h"
#include "toolkit/dropdownlist.h"

namespace {

QDir out;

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
    app.setWindowIcon(artwork::windowIcon());
    out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    out.mkpath(QStringLiteral("."));
    createForms();

    shoot(Form7, QStringLiteral("main-menu"));

    Form1->potenciahp->setText(QStringLiteral("7,5"));
    Q_EMIT Form1->potenciahp->change();
    shoot(Form1, QStringLiteral("motor-table"));
    Form1->close();

    destroyForms();
    return 0;
}
