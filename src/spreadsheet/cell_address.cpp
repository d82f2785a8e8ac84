/*
 * Converts between A1-style names and zero-based cell coordinates, and does the rectangle
 * arithmetic that ranges need. For every address within the sheet limits, parsing the name
 * cellName gives returns the same address. A range built through spanning has topLeft above and to
 * the left of bottomRight, which contains, intersects and cellCount assume.
 */
#include "spreadsheet/cell_address.h"

#include <algorithm>

namespace spreadsheet {

std::optional<CellAddress> parseCellAddress(const QString &name)
{
    qsizetype i = 0;
    const qsizetype n = name.size();
    auto skipDollar = [&] {
        if (i < n && name.at(i) == u'$')
            ++i;
    };

    skipDollar();
    int column = 0;
    qsizetype letters = 0;
    // Up to four letters are read so that a fourth one can be seen and rejected. Letters count in
    // bijective base 26: "XFD" is 24·676 + 6·26 + 4 = 16384, the last column.
    for (; i < n && letters < 4; ++i, ++letters) {
        const char16_t c = name.at(i).toUpper().unicode();
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c - u'A' + 1);
    }
    if (letters == 0 || letters > 3 || column > MaxColumns)
        return std::nullopt;

    skipDollar();
    // A row part that is missing or starts with 0 is rejected, so "A" and "A01" both fail.
    if (i >= n || name.at(i) == u'0')
        return std::nullopt;
    qint64 row = 0;
    qsizetype digits = 0;
    for (; i < n; ++i, ++digits) {
        const char16_t c = name.at(i).unicode();
        // Any character after the row digits, as in "A1B", fails the name. Reading stops at the
        // eighth digit, before the MaxRows check.
        if (c < u'0' || c > u'9' || digits >= 7)
            return std::nullopt;
        row = row * 10 + (c - u'0');
    }
    if (digits == 0 || row > MaxRows)
        return std::nullopt;
    return CellAddress{int(row - 1), column - 1};
}

QString cellName(CellAddress cell)
{
    QString letters;
    // This is the reverse of the bijective base. For zero-based column 26, c = 27 first gives 'A',
    // then c = 1 gives another 'A', so the name is "AA".
    for (int c = cell.column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(cell.row + 1);
}

CellRange CellRange::spanning(CellAddress a, CellAddress b)
{
    return {{std::min(a.row, b.row), std::min(a.column, b.column)},
            {std::max(a.row, b.row), std::max(a.column, b.column)}};
}

bool CellRange::contains(CellAddress cell) const
{
    return cell.row >= topLeft.row && cell.row <= bottomRight.row && cell.column >= topLeft.column
        && cell.column <= bottomRight.column;
}

bool CellRange::intersects(const CellRange &other) const
{
    return topLeft.row <= other.bottomRight.row && other.topLeft.row <= bottomRight.row
        && topLeft.column <= other.bottomRight.column && other.topLeft.column <= bottomRight.column;
}

qint64 CellRange::cellCount() const
{
    // The count is widened to 64 bits before the multiplication, because a full sheet of 1048576 ×
    // 16384 cells exceeds int.
    return qint64(bottomRight.row - topLeft.row + 1) * (bottomRight.column - topLeft.column + 1);
}

CellRange CellRange::united(const CellRange &other) const
{
    return {{std::min(topLeft.row, other.topLeft.row), std::min(topLeft.column, other.topLeft.column)},
            {std::max(bottomRight.row, other.bottomRight.row), std::max(bottomRight.column, other.bottomRight.column)}};
}

QString CellRange::name() const
{
    // A single cell is named without a colon, e.g. "B6" rather than "B6:B6".
    return isSingleCell() ? cellName(topLeft) : cellName(topLeft) + u':' + cellName(bottomRight);
}

} // namespace spreadsheet
