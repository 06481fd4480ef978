#include "toolkit/editfield.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

#include "toolkit/application.h"
#include "toolkit/guard.h"
#include "toolkit/keypad.h"

namespace tk {

namespace {

// Swallows the mouse press being delivered to target (or to a control inside
// it) and goes away. It also goes away as soon as control returns to the
// event loop, so it never swallows a later press.
class PressCanceller : public QObject
{
public:
    explicit PressCanceller(QWidget *target) : m_target(target)
    {
        qApp->installEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !m_target || (widget != m_target && !m_target->isAncestorOf(widget)))
            return false;
        qApp->removeEventFilter(this);
        return true;
    }

private:
    QPointer<QWidget> m_target;
};

} // namespace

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
    const QPointer<QWidget> next = QApplication::focusWidget();
    if (!next || next->window() != window())
        return;
    if (!m_exitHandler || guarded(m_exitHandler))
        return;
    if (event->reason() == Qt::MouseFocusReason && next)
        new PressCanceller(next);
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

} // namespace tk
