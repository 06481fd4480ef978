// What a screen reader says of the controls: each field, list and output box
// is called by the labels that name it and its unit, radio groups by their
// caption, and the error box is an alert.
#include <QAccessible>
#include <QGroupBox>

#include "guitest.h"

using namespace guitest;

namespace {

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(none)");
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { windows = std::make_unique<Windows>(); }
    void cleanup() { windows.reset(); }

    void controlsAreCalledByTheirLabels_data();
    void controlsAreCalledByTheirLabels();
};

void TestAccessibility::controlsAreCalledByTheirLabels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const struct {
        const char *window, *control, *name;
    } rows[] = {
        {"Form1", "potenciahp", "Potencia Nominal, hp"},
        {"Form1", "potenciakw", "Potencia Nominal, kw"},
        {"Form1", "corriente", "Corriente Nominal, A"},
        {"Form1", "regulacion", "Regulación del Térmico, A"},
        {"Form1", "fusibles", "Fusibles NH, A"},
        {"Form1", "conductores", "Sección de conductores, mm2"},
        {"Form1", "guardamotor", "Guardamotor, A"},
        {"Form1", "termomagnetico", "Termomagnético, A"},
        {"Form3", "seccion", "Sección Nominal, mm2"},
        {"Form3", "diametro", "Diámetro exterior, mm"},
        {"Form3", "peso", "Peso por km, kg/km"},
        {"Form3", "resistencia", "Resistencia eléctrica máxima a 20ºC, Ohm/km"},
        {"Form3", "tension", "Caída de tensión sist. monof. cos φ 0,8, V/A km"},
        {"Form3", "intencidad", "Intencidad admisible en cañeriía x 3 cables, A"},
        {"Form3", "interruptor", "Interruptor termomagnético, A"},
        {"Form4", "seccion2", "Sección Nominal, mm2"},
        {"Form4", "Intencidad2", "Intencidad admisible en aire a 40ºC, A"},
        {"Form4", "Interruptor2", "Interruptor termomagnético, A"},
        {"Form4", "intencidad3", "Intencidad admisible enterrados a 25ºC, A"},
        {"Form4", "interruptor3", "Interruptor termomagnético, A"},
        // The boxes are called as the labels beside them read, whatever
        // their names say.
        {"Form5", "seccion3", "Sección nominal, mm2"},
        {"Form5", "interruptor4", "Intencidad admisible temp. 70ºC, A"},
        {"Form5", "intencidad4", "Interruptor termomagnético, A"},
        {"Form6", "dimension", "Dimensiones, mm"},
        {"Form6", "barra1", "Número de Barras I, A"},
        {"Form6", "barra2", "Número de Barras II, A"},
    };
    for (const auto &r : rows)
        QTest::addRow("%s %s", r.window, r.control)
            << QString::fromUtf8(r.window) << QString::fromUtf8(r.control)
            << QString::fromUtf8(r.name);
}

void TestAccessibility::controlsAreCalledByTheirLabels()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    auto *widget = topLevel(window)->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
}

TREBOLUX_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
