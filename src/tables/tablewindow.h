#pragma once

#include <QList>

#include <initializer_list>

#include "core/referencetable.h"
#include "toolkit/form.h"

class QLineEdit;
namespace tk {
class DropDownList;
}

// The pattern of the table windows: a drop-down list of keys, read-only
// output boxes for the other columns of the table, and a "Menú" button. Each
// change of the list's text looks the text up among the keys and writes the
// matching row into the boxes; a text that matches no key writes nothing.
// "Menú" and closing the window hide it, give the menu back and empty the
// list and the boxes.
class TableWindow : public tk::Form
{
    Q_OBJECT

protected:
    using tk::Form::Form;

    // The list and the boxes that receive columns 2, 3, ... in this order.
    void setUpLookup(tk::DropDownList *list, std::initializer_list<QLineEdit *> boxes);

    // The change handler: the list's text looked up in table.
    void lookUp(const trebolux::ReferenceTable &table);

    // Writes the row of table whose key equals text into boxes, in order.
    // Returns the row, or 0 when no key matches and nothing was written.
    static int showRow(const trebolux::ReferenceTable &table, QStringView text,
                       const QList<QLineEdit *> &boxes);

    // The return to the menu: hide the window, EnableMenuButtons, then empty
    // the list and the boxes, in that order.
    void returnToMenu();

private:
    tk::DropDownList *m_list = nullptr;
    QList<QLineEdit *> m_boxes;
};
