#include "tables/tablewindow.h"

#include <QLineEdit>
#include <QPushButton>

#include "toolkit/dropdownlist.h"
#include "toolkit/guard.h"

TableWindow::TableWindow(const tk::WindowLook &look, trebolux::ReferenceTable table)
    : tk::Form(look), m_table(table)
{}

void TableWindow::setUpTable(tk::DropDownList *keyList, QList<QLineEdit *> boxes,
                             QPushButton *menuButton)
{
    m_keyList = keyList;
    m_boxes = std::move(boxes);
    QStringList keys;
    for (int row = 1; row <= m_table.rows(); ++row)
        keys << m_table.cell(row, 1);
    m_keyList->setItems(keys);
    tk::on(m_keyList, &tk::DropDownList::change, this, &TableWindow::onKeyChanged);
    tk::on(menuButton, &QPushButton::clicked, this, &TableWindow::onClose);
}

int TableWindow::showRow()
{
    const int row = m_table.findKey(m_keyList->text());
    if (row == 0)
        return 0;
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes.at(i)->setText(m_table.cell(row, i + 2));
    return row;
}

void TableWindow::emptyFields()
{
    m_keyList->setText(QString());
    for (QLineEdit *box : std::as_const(m_boxes))
        box->clear();
}

void TableWindow::onClose()
{
    returnToMenu();
    emptyFields();
}
