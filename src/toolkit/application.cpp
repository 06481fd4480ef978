#include "toolkit/application.h"

#include <QFileInfo>
#include <QStyle>
#include <QStyleFactory>

#include "core/decimal.h"
#include "toolkit/fonts.h"
#include "toolkit/style.h"
#include "toolkit/translations.h"

namespace tk {

namespace {
bool ending = false;
} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
    setStyle(new Style);
    setPalette(style()->standardPalette());
    installFontSubstitutes();
    setFont(tk::font(kWindowFont));
    trebolux::readDecimalSeparator();
    installQtTranslations(this);
}

Application::~Application() = default;

bool Application::event(QEvent *event)
{
    // The system announces a change of its regional settings.
    if (event->type() == QEvent::LocaleChange)
        trebolux::readDecimalSeparator();
    return QApplication::event(event);
}

void beginProgram() { ending = false; }

void endProgram()
{
    ending = true;
    QCoreApplication::exit(0);
}

bool isEnding() { return ending; }

QString applicationTitle()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

} // namespace tk
