// The about window: its texts and both ways back to the menu.
#include <QLabel>

#include "app/forms.h"
#include "app/mainmenu.h"
#include "guitest.h"

using namespace guitest;

namespace {
QWidget *about()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form9"))
            return w;
    return nullptr;
}
QString label(const char *name)
{
    return about()->findChild<QLabel *>(QLatin1String(name))->text();
}
} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { createForms(); }
    void cleanup() { destroyForms(); }

    void opensAndReturns_data();
    void opensAndReturns();
};

void TestAbout::opensAndReturns_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Menú") << false;
    QTest::newRow("close box") << true;
}

void TestAbout::opensAndReturns()
{
    QFETCH(bool, byCloseBox);
    for (int opening = 0; opening < 2; ++opening) {
        click(Form7->Acerca);
        QVERIFY(about()->isVisible());
        QVERIFY(!Form7->Acerca->isEnabled());
        QVERIFY(!Form7->Tabla_Motores->isEnabled());
        QCOMPARE(about()->windowTitle(), QStringLiteral("Acerca de.."));
        QCOMPARE(label("Label2"), QStringLiteral("Este programa fue realizado por:"));
        QCOMPARE(label("Label3"), QStringLiteral("Ondavia"));
        QCOMPARE(label("Label1"), QStringLiteral("Adquiera el programa llamando al:"));
        QVERIFY(!label("Label4").isEmpty());

        if (byCloseBox)
            QVERIFY(about()->close());
        else
            click(about()->findChild<QPushButton *>(QStringLiteral("Button1")));
        QVERIFY(!about()->isVisible());
        QVERIFY(Form7->Acerca->isEnabled());
        QVERIFY(Form7->Tabla_Capacitores->isEnabled());
    }
}

TREBOLUX_GUI_TEST_MAIN(TestAbout)
#include "tst_about.moc"
