#include "toolkit/dropdownlist.h"

#include "toolkit/keypad.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace tk {

DropDownList::DropDownList(QWidget *parent) : QComboBox(parent)
{
    // An editable list, made by giving it its line edit: setEditable() would
    // also build the popup's frame at once, which waits for the first drop.
    // The list completes nothing; a line edit that has a completer already
    // spares the list making its own over the items, which it would drop.
    // One completer, which no list keeps, serves every list for that moment:
    // each costs as much to make as the rest of its list.
    static QCompleter *const placeholder = new QCompleter(QCoreApplication::instance());
    auto *edit = new QLineEdit(this);
    edit->setCompleter(placeholder);
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // When the typed text leaves the field, QComboBox looks the text up among
    // the items (ignoring case) and selects it, replacing what was typed. The
    // list must keep the typed text and its -1 position: cut that link.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    lineEdit()->installEventFilter(this);

    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (m_settingText)
            return;
        m_itemIndex = -1;
        Q_EMIT change();
    });
    // A pick that moves the current item reports it here, and then again by
    // activated(); picking the item that is current already (after typing,
    // say) only by activated(), once QComboBox has set the item's text.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_settingText || index < 0)
            return;
        m_pickSignalled = true;
        QTimer::singleShot(0, this, [this] { m_pickSignalled = false; });
        picked(index);
    });
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_pickSignalled) {
            m_pickSignalled = false;
            return;
        }
        picked(index);
    });
}

bool DropDownList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress)
        return typeKeypadSeparator(lineEdit(), static_cast<QKeyEvent *>(event));
    return QComboBox::eventFilter(watched, event);
}

QString DropDownList::text() const { return lineEdit()->text(); }

void DropDownList::setText(const QString &text)
{
    m_settingText = true;
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    lineEdit()->setText(text);
    m_settingText = false;
    m_itemIndex = -1;
}

void DropDownList::setItems(const QStringList &items)
{
    const QString kept = text();
    m_settingText = true;
    clear();
    addItems(items);
    m_settingText = false;
    setText(kept);
}

QString DropDownList::item(int index) const
{
    return index >= 0 && index < count() ? itemText(index) : QString();
}

void DropDownList::picked(int index)
{
    if (lineEdit()->text() != itemText(index)) {
        m_settingText = true;
        lineEdit()->setText(itemText(index));
        m_settingText = false;
    }
    m_itemIndex = index;
    Q_EMIT change();
}

} // namespace tk
