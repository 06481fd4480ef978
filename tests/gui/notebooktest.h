#pragma once

// What the notebook tests share: opening the notebook from the menu, moving
// between its pages, selecting radio items and typing over a field's text,
// all as a user does, and finding the controls by their names.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "guitest.h"
#include "toolkit/controls.h"
#include "toolkit/guard.h"
#include "toolkit/radiogroup.h"

namespace notebooktest {

using guitest::windows;

// A control of the notebook by its name.
template <typename T = QWidget>
T *find(const QString &name, const std::source_location &where = std::source_location::current())
{
    return guitest::control<T>(guitest::kNotebook, name, where);
}
inline QLineEdit *field(const QString &name,
                        const std::source_location &where = std::source_location::current())
{
    return find<QLineEdit>(name, where);
}
inline QLabel *label(const QString &name,
                     const std::source_location &where = std::source_location::current())
{
    return find<QLabel>(name, where);
}
inline tk::RadioGroup *group(const QString &name,
                             const std::source_location &where = std::source_location::current())
{
    return find<tk::RadioGroup>(name, where);
}

inline tk::Form *notebook() { return guitest::windowNamed(guitest::kNotebook); }
inline QTabWidget *tabs() { return find<QTabWidget>(guitest::kNotebookTabs); }

// Opens the notebook with the menu's button and waits until it is active.
inline void openNotebook()
{
    guitest::click(guitest::menuButton(guitest::menu::kNotebook));
    QVERIFY(guitest::activate(notebook()));
}

// Clicks the tab of a page, counted from 1.
inline void clickTab(int page)
{
    QTabBar *bar = tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page - 1).center());
}

inline void goToPage(int page)
{
    clickTab(page);
    QCOMPARE(tabs()->currentIndex(), page - 1);
}

// Clicks an item of a radio group, counted from 0.
inline void select(tk::RadioGroup *group, int item)
{
    QTest::mouseClick(group->button(item), Qt::LeftButton);
    QCOMPARE(group->itemIndex(), item);
}
inline void select(const QString &groupName, int item) { select(group(groupName), item); }

// Replaces the text of a field by typing.
inline void enter(QLineEdit *field, const QString &text)
{
    guitest::erase(field);
    guitest::type(field, text);
}
inline void enter(const QString &name, const QString &text) { enter(field(name), text); }

// Types name=text pairs, in order.
inline void enterAll(const QStringList &assignments)
{
    for (const QString &assignment : assignments) {
        const qsizetype at = assignment.indexOf(u'=');
        enter(assignment.left(at), assignment.mid(at + 1));
    }
}

inline void calculate(QPushButton *button) { guitest::click(button); }
inline void calculate(const QString &name) { calculate(find<QPushButton>(name)); }

// The window-text colour of a letter that is not the quantity sought.
inline QColor black() { return QApplication::palette().color(QPalette::WindowText); }

// The messages of the error box.
inline QString notANumber(const QString &text)
{
    return QStringLiteral("'%1' is not a valid floating point value.").arg(text);
}
inline const QString kDivisionByZero = QStringLiteral("Floating point division by zero.");
inline const QString kInvalidOperation = QStringLiteral("Invalid floating point operation.");
inline const QString kOverflow = QStringLiteral("Floating point overflow.");

// Runs action, which must raise exactly one error box, and returns its text.
inline QString errorOf(const std::function<void()> &action)
{
    QWidget *active = QApplication::activeWindow();
    const guitest::ErrorBox box = guitest::answerErrorBox(action);
    // The desktop gives the activation back to the window under the box; the
    // offscreen platform leaves no window active.
    if (active && !guitest::activate(active))
        return QStringLiteral("the window was not active again");
    if (box.count != 1)
        return QStringLiteral("%1 error boxes").arg(box.count);
    return box.shown ? box.text : QStringLiteral("no error box");
}

} // namespace notebooktest
