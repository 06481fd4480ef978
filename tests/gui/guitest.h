#pragma once

// What the window tests share: the program's windows made fresh for every
// test function, and the moves of a user: picking from a list's popup,
// typing, clicking, closing, and answering the error box.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/pictures.h"
#include "app/windows.h"
#include "core/decimal.h"
#include "toolkit/application.h"

namespace guitest {

// The program's windows, made afresh for each test function by its init()
// and destroyed by its cleanup().
inline std::unique_ptr<Windows> windows;

// Makes window the active window, as a click on it does on a desktop (the
// offscreen platform gives the activation back to no window when another
// goes); false when it did not become active.
inline bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The decimal separator of the regional settings, set for one scope.
struct RegionalSeparator {
    explicit RegionalSeparator(QChar separator) { trebolux::setDecimalSeparator(separator); }
    ~RegionalSeparator() { trebolux::setDecimalSeparator(saved); }
    RegionalSeparator(const RegionalSeparator &) = delete;
    RegionalSeparator &operator=(const RegionalSeparator &) = delete;
    const QChar saved = trebolux::decimalSeparator();
};

// The top-level window of that objectName, or null.
inline QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// Picks item index from the list's popup with the mouse.
inline void pick(QComboBox *list, int index)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    const QPoint centre = view->visualRect(item).center();
    QTest::mouseMove(view->viewport(), centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTRY_VERIFY(!view->isVisible());
}

inline void pick(QComboBox *list, const QString &item)
{
    const int index = list->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(item));
    pick(list, index);
}

// Types text at the end of what the list or field holds.
inline void type(QWidget *field, const QString &text)
{
    field->setFocus();
    if (auto *list = qobject_cast<QComboBox *>(field))
        field = list->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->end(false);
    QTest::keyClicks(field, text);
}

// Deletes the whole typed text as a user does: select all, then Delete.
inline void erase(QWidget *field)
{
    field->setFocus();
    if (auto *list = qobject_cast<QComboBox *>(field))
        field = list->lineEdit();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
}

inline void click(QPushButton *button)
{
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

// What an error box showed: the last one, when there were several.
struct ErrorBox {
    int count = 0;
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
};

// Runs action; when it raises an error box, records it and presses OK.
inline ErrorBox answerErrorBox(const std::function<void()> &action)
{
    ErrorBox seen;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++seen.count;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = int(box->buttons().size());
        seen.modal = box->isModal();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

} // namespace guitest

#define TREBOLUX_GUI_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        tk::Application app(argc, argv);                                                           \
        app.setWindowIcon(pictures::windowIcon());                                                 \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
