#include "toolkit/memo.h"

#include "toolkit/keypad.h"

namespace tk {

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent) {}

void Memo::keyPressEvent(QKeyEvent *event)
{
    if (!typeKeypadSeparator(this, event))
        QPlainTextEdit::keyPressEvent(event);
}

} // namespace tk
