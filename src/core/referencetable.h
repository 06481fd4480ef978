#pragma once

#include <QString>
#include <QStringView>

namespace trebolux {

// A fixed table of texts as the table windows hold it: rows and columns are
// numbered from 1, column 1 is the key and the other columns go, in order, to
// the window's output boxes. Cells are shown exactly as stored.
class ReferenceTable
{
public:
    constexpr ReferenceTable() = default;
    constexpr ReferenceTable(int rows, int columns, const char16_t *const *cells)
        : m_rows(rows), m_columns(columns), m_cells(cells)
    {}

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    // Cell (row, column), both counted from 1.
    QString cell(int row, int column) const;

    // The row whose key equals text, or 0 when none does. Two texts are equal
    // only when they have the same length and the same characters: nothing is
    // trimmed, case counts and no number is compared. Every row is visited.
    int findKey(QStringView text) const;

private:
    int m_rows = 0;
    int m_columns = 0;
    const char16_t *const *m_cells = nullptr;
};

} // namespace trebolux
