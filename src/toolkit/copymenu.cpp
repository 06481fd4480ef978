/*
 * Watches an area for context-menu events and offers to copy the text of the disabled field under
 * the pointer.
 */
#include "toolkit/copymenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

namespace tk {

namespace {

class CopyMenu : public QObject
{
public:
    // The area owns the filter, which lasts as long as it does.
    explicit CopyMenu(QWidget *area) : QObject(area) { area->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto *area = static_cast<QWidget *>(watched);
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        auto *field = qobject_cast<QLineEdit *>(area->childAt(menuEvent->pos()));
        // Returning false lets the event take its usual course.
        if (!field || field->isEnabled() || field->text().isEmpty())
            return false;
        QMenu menu(area);
        menu.setObjectName(QStringLiteral("CopyMenu"));
        // Copied by value, so the action does not depend on the field while the menu is open.
        const QString text = field->text();
        menu.addAction(QStringLiteral("&Copiar"),
                       [text] { QGuiApplication::clipboard()->setText(text); });
        menu.exec(menuEvent->globalPos());
        return true;
    }
};

} // namespace

void offerCopyOfDisabledFields(QWidget *area) { new CopyMenu(area); }

} // namespace tk
