#include "tables/tablewindow.h"

#include <QLineEdit>

#include "app/mainmenu.h"
#include "toolkit/dropdownlist.h"

void TableWindow::setUpLookup(tk::DropDownList *list, std::initializer_list<QLineEdit *> boxes)
{
    m_list = list;
    m_boxes = boxes;
}

void TableWindow::lookUp(const trebolux::ReferenceTable &table)
{
    showRow(table, m_list->text(), m_boxes);
}

int TableWindow::showRow(const trebolux::ReferenceTable &table, QStringView text,
                         const QList<QLineEdit *> &boxes)
{
    const int row = table.findKey(text);
    if (row == 0)
        return 0;
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setText(table.cell(row, i + 2));
    return row;
}

void TableWindow::returnToMenu()
{
    giveMenuBack(this);
    m_list->setText(QString());
    for (QLineEdit *box : std::as_const(m_boxes))
        box->clear();
}
