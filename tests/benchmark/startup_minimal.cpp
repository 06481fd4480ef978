// The floor any Qt Widgets program pays: one window with one button, until
// it is painted.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "paintprobe.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    PaintProbe probe("Minimal");
    app.installEventFilter(&probe);
    QWidget window;
    window.setObjectName(QStringLiteral("Minimal"));
    window.resize(627, 464);
    auto *button = new QPushButton(QStringLiteral("&Salir"), &window);
    button->setGeometry(328, 296, 81, 25);
    window.show();
    QTimer::singleShot(0, &probe, &PaintProbe::started);
    return app.exec();
}
