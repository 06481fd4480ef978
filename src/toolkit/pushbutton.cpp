#include "toolkit/pushbutton.h"

#include <QKeyEvent>

namespace tk {

PushButton::PushButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

} // namespace tk
