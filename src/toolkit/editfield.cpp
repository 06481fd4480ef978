#include "toolkit/editfield.h"

#include <QApplication>
#include <QFocusEvent>

#include "toolkit/application.h"
#include "toolkit/keypad.h"

namespace tk {

EditField::EditField(QWidget *parent) : QLineEdit(parent) {}

void EditField::keyPressEvent(QKeyEvent *event)
{
    if (!typeKeypadSeparator(this, event))
        QLineEdit::keyPressEvent(event);
}

void EditField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (isEnding())
        return;
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return; // another window took the focus; it comes back here
    default:
        break;
    }
    // By the time the field hears of it, the focus already sits on the
    // control that took it.
    const QWidget *next = QApplication::focusWidget();
    if (next && next->window() == window())
        Q_EMIT exit();
}

} // namespace tk
