#include "toolkit/pagechange.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include "toolkit/firstcontrol.h"
#include "toolkit/shortcutfocus.h"

namespace tk {

namespace {

class PageChangeCheck : public QObject
{
public:
    explicit PageChangeCheck(QTabWidget *notebook) : QObject(notebook), m_notebook(notebook) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_passing)
            return false;
        if (watched == m_notebook && event->type() == QEvent::KeyPress &&
            changesPage(static_cast<const QKeyEvent *>(event)))
            return check(watched, event);
        if (watched == m_notebook->tabBar() && event->type() == QEvent::Wheel)
            return check(watched, event);
        return false;
    }

private:
    // The keys with which the notebook itself changes its page.
    bool changesPage(const QKeyEvent *key) const
    {
        return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
               (key->modifiers() & Qt::ControlModifier) && m_notebook->count() > 1;
    }

    // Leaves the focused control for the tabs; only when that worked does
    // the event go on to change the page. Returns true: the event is done.
    bool check(QObject *watched, QEvent *event)
    {
        QWidget *window = m_notebook->window();
        QWidget *before = window->focusWidget();
        QWidget *page = m_notebook->currentWidget();
        const bool fromPage = before && page && page->isAncestorOf(before);
        QTabBar *tabs = m_notebook->tabBar();
        tabs->setFocus(Qt::TabFocusReason);
        if (window->focusWidget() != tabs)
            return true; // the field's exit failed: the page stays
        m_passing = true;
        QCoreApplication::sendEvent(watched, event);
        m_passing = false;
        if (fromPage && m_notebook->currentWidget() != page)
            focusInto(m_notebook->currentWidget());
        return true;
    }

    static void focusInto(QWidget *page)
    {
        QWidget *last = page->focusWidget();
        if (last && last->isVisibleTo(page) && last->isEnabled())
            last->setFocus(Qt::TabFocusReason);
        else
            focusFirstControl(page);
    }

    QTabWidget *m_notebook;
    bool m_passing = false;
};

} // namespace

void checkPageChanges(QTabWidget *notebook)
{
    // A click on a tab takes the focus, as on a classic tab control.
    notebook->tabBar()->setFocusPolicy(Qt::StrongFocus);
    takeFocusOnShortcut(notebook->tabBar());
    auto *check = new PageChangeCheck(notebook);
    notebook->installEventFilter(check);
    notebook->tabBar()->installEventFilter(check);
}

} // namespace tk
