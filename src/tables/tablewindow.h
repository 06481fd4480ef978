#pragma once

#include <QList>

#include "core/referencetable.h"
#include "toolkit/form.h"

class QLineEdit;
class QPushButton;
namespace tk {
class DropDownList;
}

// The pattern of the table windows: a drop-down list of the table's keys,
// read-only boxes for its other columns, and a "Menú" button. Each change of
// the list's text looks the text up among the keys and writes the matching
// row into the boxes; a text that matches no key writes nothing. "Menú" and
// closing the window hide it, give the menu back, then empty the list and the
// boxes.
class TableWindow : public tk::Form
{
    Q_OBJECT

public:
    const trebolux::ReferenceTable &table() const { return m_table; }

protected:
    TableWindow(const tk::WindowLook &look, trebolux::ReferenceTable table);

    // Called once the controls are built: keyList gets the table's keys as its
    // items, boxes receive columns 2, 3, ... in this order, and menuButton
    // leaves the window.
    void setUpTable(tk::DropDownList *keyList, QList<QLineEdit *> boxes, QPushButton *menuButton);

    // Writes the row whose key equals the key list's text into the boxes.
    // Returns the row, or 0 when no key matches and nothing was written.
    int showRow();

    // What a change of the key list's text does.
    virtual void onKeyChanged() { showRow(); }
    // What leaving the window empties, after the menu is given back: the key
    // list, then the boxes.
    virtual void emptyFields();

    const QList<QLineEdit *> &boxes() const { return m_boxes; }

private:
    void onClose() override;

    trebolux::ReferenceTable m_table;
    tk::DropDownList *m_keyList = nullptr;
    QList<QLineEdit *> m_boxes;
};
