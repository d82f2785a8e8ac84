#pragma once
// What a report writes into its worksheet, as plain data: the sheet's name and
// the cell operations in the order the report performs them. Report builders
// are pure functions that return a SheetReport; TExcelApplication carries it out.

#include <QList>
#include <QString>

namespace spreadsheet {

// Horizontal alignment, with the spreadsheet application's own constants.
enum class HAlign { Center = -4108, Left = -4131, Right = -4152 };

struct Op {
    enum class Kind { Write, Align, Merge, ColumnWidth, Number };

    Kind kind = Kind::Write;
    QString first;                // A1-style top-left cell of the range
    QString last;                 // A1-style bottom-right cell (the same as first for one cell)
    QString text;                 // Write
    HAlign align = HAlign::Right; // Align
    double width = 0;             // ColumnWidth
    double number = 0;            // Number: the value, kept at full precision
    QString numberFormat;         // Number: how it shows, e.g. "0.00"

    static Op write(const QString &cell, const QString &text)
    {
        return {Kind::Write, cell, cell, text, HAlign::Right, 0, 0, {}};
    }
    static Op alignRange(const QString &first, const QString &last, HAlign a)
    {
        return {Kind::Align, first, last, {}, a, 0, 0, {}};
    }
    static Op merge(const QString &first, const QString &last)
    {
        return {Kind::Merge, first, last, {}, HAlign::Right, 0, 0, {}};
    }
    static Op columnWidth(const QString &first, const QString &last, double w)
    {
        return {Kind::ColumnWidth, first, last, {}, HAlign::Right, w, 0, {}};
    }
    // A numeric cell, so users can sort, sum and chart it.
    static Op numberCell(const QString &cell, double value, const QString &format = QStringLiteral("0.00"))
    {
        return {Kind::Number, cell, cell, {}, HAlign::Right, 0, value, format};
    }

    friend bool operator==(const Op &, const Op &) = default;
};

// A further sheet of a report's workbook, after the first.
struct ExtraSheet {
    QString name;
    bool hidden = false; // a chart's data, not for reading
    QList<Op> ops;

    friend bool operator==(const ExtraSheet &, const ExtraSheet &) = default;
};

// A series of a chart: its values and categories as A1-style ranges on a sheet
// of the workbook (0 the first sheet, 1 the first extra sheet, ...).
struct ChartSeries {
    QString name;
    int sheet = 0;
    QString categoriesFirst, categoriesLast;
    QString valuesFirst, valuesLast;

    friend bool operator==(const ChartSeries &, const ChartSeries &) = default;
};

// A chart drawn on the first sheet, its top-left corner at a cell.
struct Chart {
    enum class Type { Column, Line };
    Type type = Type::Column;
    QString title;
    QString categoryAxisTitle;
    QString valueAxisTitle;
    QString anchor; // A1-style cell
    QList<ChartSeries> series;

    friend bool operator==(const Chart &, const Chart &) = default;
};

struct SheetReport {
    QString sheetName;
    QList<Op> ops;
};

// A report whose workbook holds more than its one sheet: further sheets after
// it, and charts drawn on it.
struct WorkbookReport {
    SheetReport first;
    QList<ExtraSheet> extraSheets;
    QList<Chart> charts;
};

} // namespace spreadsheet
