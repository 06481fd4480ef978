#pragma once

#include <QComboBox>

namespace tk {

// A drop-down list whose text can also be typed, with fixed items.
//
// Its change event fires when the user picks an item (the text is set to the
// item first) and on every edit of the typed text, and never when the program
// sets the text: the windows rely on this to set one list from another's
// handler. The selected position is the picked item's, and -1 once the user
// types or the program sets the text. Typing never inserts an item and never
// completes a text.
//
// The list's current item, where the arrow keys and the popup start, is
// always the one the text shows: the item picked, or the item whose text the
// program set; none for a text that is no item's.
class DropDownList : public QComboBox
{
    Q_OBJECT

public:
    explicit DropDownList(QWidget *parent = nullptr);

    QString text() const;
    // Sets the text as the program does: no change event, no item selected.
    // When the text is an item's, exactly, that item becomes the current one,
    // so that Down moves on from the row shown.
    void setText(const QString &text);

    // Replaces the items as the program does: no change event, the text kept
    // and no item selected.
    void setItems(const QStringList &items);

    // The position of the selected item counted from 0, or -1.
    int itemIndex() const { return m_itemIndex; }
    // The item at index, or an empty text for -1 or any other position.
    QString item(int index) const;

Q_SIGNALS:
    void change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void picked(int index);

    int m_itemIndex = -1;
    bool m_settingText = false;
    bool m_pickSignalled = false;
};

} // namespace tk
