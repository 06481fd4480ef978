#include "toolkit/shortcutfocus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tk {

namespace {

class ShortcutFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut) {
            auto *control = static_cast<QWidget *>(watched);
            control->setFocus(Qt::ShortcutFocusReason);
            if (QApplication::focusWidget() != control)
                return true;
        }
        return false;
    }
};

} // namespace

void takeFocusOnShortcut(QWidget *control)
{
    control->installEventFilter(new ShortcutFocus(control));
}

} // namespace tk
