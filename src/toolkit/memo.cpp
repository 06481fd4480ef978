#include "toolkit/memo.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "toolkit/keypad.h"

namespace tk {

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent) {}

void Memo::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_enterButton && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        if (!event->isAutoRepeat())
            m_enterButton->click();
        return;
    }
    if (!typeKeypadSeparator(this, event))
        QPlainTextEdit::keyPressEvent(event);
}

} // namespace tk
