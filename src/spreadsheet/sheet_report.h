#pragma once
// What a report writes into its worksheet, as plain data: the sheet's name and
// the cell operations in the order the report performs them. Report builders
// are pure functions that return a SheetReport; TExcelApplication carries it out.

#include <QList>
#include <QString>

namespace sheet {

// Horizontal alignment, with the spreadsheet application's own constants.
enum class HAlign { Center = -4108, Left = -4131, Right = -4152 };

struct Op {
    enum class Kind { Write, Align, Merge, ColumnWidth };

    Kind kind = Kind::Write;
    QString first;  // A1-style top-left cell of the range
    QString last;   // A1-style bottom-right cell (the same as first for one cell)
    QString text;   // Write
    HAlign align = HAlign::Right; // Align
    double width = 0; // ColumnWidth

    static Op write(const QString &cell, const QString &text) { return {Kind::Write, cell, cell, text, HAlign::Right, 0}; }
    static Op alignRange(const QString &first, const QString &last, HAlign a) { return {Kind::Align, first, last, {}, a, 0}; }
    static Op merge(const QString &first, const QString &last) { return {Kind::Merge, first, last, {}, HAlign::Right, 0}; }
    static Op columnWidth(const QString &first, const QString &last, double w) { return {Kind::ColumnWidth, first, last, {}, HAlign::Right, w}; }

    friend bool operator==(const Op &, const Op &) = default;
};

struct SheetReport {
    QString sheetName;
    QList<Op> ops;
};

} // namespace sheet
