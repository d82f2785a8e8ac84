#pragma once
// A1-style cell names as the spreadsheet uses them, and the rectangular
// ranges two of them span.

#include <QString>
#include <compare>
#include <optional>

namespace spreadsheet {

// The largest sheet the workbook format allows.
inline constexpr int MaxRows = 1048576;
inline constexpr int MaxColumns = 16384;

// Zero-based row and column; ordered row by row.
struct CellAddress {
    int row = 0;
    int column = 0;
    friend auto operator<=>(const CellAddress &, const CellAddress &) = default;
};

// "A1", "c12", "$B$7": one to three column letters (any case, up to XFD) and a
// row number from 1 to 1048576 without leading zeros; nullopt otherwise.
std::optional<CellAddress> parseCellAddress(const QString &name);

// The canonical name of a cell: {0, 0} is "A1".
QString cellName(CellAddress cell);

struct CellRange {
    CellAddress topLeft;
    CellAddress bottomRight;

    // The block two corners span, whichever corners they are.
    static CellRange spanning(CellAddress a, CellAddress b);

    bool contains(CellAddress cell) const;
    bool intersects(const CellRange &other) const;
    bool isSingleCell() const { return topLeft == bottomRight; }
    qint64 cellCount() const;
    CellRange united(const CellRange &other) const;
    QString name() const; // "A13:C13"

    friend bool operator==(const CellRange &, const CellRange &) = default;
};

} // namespace spreadsheet
