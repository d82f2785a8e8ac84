#pragma once
// The report's worksheet held in memory: what the sheet looks like after the
// report's steps (which cells hold which text, how they are aligned, which
// blocks are merged, how wide each column is). The spreadsheet's own rules
// are kept: merging keeps only the top-left text, formatting all cells
// replaces every earlier alignment, a width applies to whole columns.

#include "spreadsheet/cell_address.h"
#include "spreadsheet/sheet_report.h"

#include <QList>
#include <QString>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace spreadsheet {

class Worksheet {
public:
    // Width of a column nobody has set, in the spreadsheet's width units.
    static constexpr double StandardWidth = 8.43;
    static constexpr double MaxWidth = 255;

    struct Cell {
        QString text;                 // empty: the cell holds nothing
        std::optional<HAlign> align;  // nullopt: as the sheet's cells are formatted
        std::optional<double> number; // a numeric cell instead of a text
        QString numberFormat;         // with a number: how it shows

        bool holdsSomething() const { return !text.isEmpty() || number.has_value(); }
    };

    // A fresh worksheet: default name, no text, regular font, general
    // alignment, standard widths.
    Worksheet();

    QString name() const { return m_name; }
    // Sets the name made valid (see validSheetName).
    void setName(const QString &requested);

    // Formats every cell of the sheet at once: font, alignment, column width.
    void formatAllCells(bool bold, HAlign align, double width);

    // Carries out one cell operation; throws SpreadsheetError for a bad cell
    // name, a width the spreadsheet refuses or a range too large to format
    // cell by cell.
    void apply(const Op &op);

    bool bold() const { return m_bold; }
    std::optional<HAlign> sheetAlign() const { return m_sheetAlign; }
    double columnWidth(int column) const;

    // The alignment a cell shows.
    std::optional<HAlign> alignOf(CellAddress cell) const;
    QString textOf(CellAddress cell) const;

    // Cells with a text or an alignment of their own, row by row.
    const std::map<CellAddress, Cell> &cells() const { return m_cells; }
    // Merged blocks, none overlapping another, in the order they were made.
    QList<CellRange> merges() const;
    // The merged block a cell lies in, if any.
    std::optional<CellRange> mergeCovering(CellAddress cell) const;

private:
    void write(CellAddress cell, const QString &text);
    void writeNumber(CellAddress cell, double value, const QString &format);
    void align(const CellRange &range, HAlign a);
    void merge(CellRange range);
    void setColumnWidth(int firstColumn, int lastColumn, double width);
    void dropIfPlain(std::map<CellAddress, Cell>::iterator it);
    void addMerge(const CellRange &range);
    void addColumns(quint64 key, const CellRange &range);
    void removeMerge(quint64 key);
    void findMerges(const CellRange &area, std::set<quint64> &found);

    QString m_name;
    bool m_bold = false;
    std::optional<HAlign> m_sheetAlign;
    double m_sheetWidth = StandardWidth;
    std::map<int, double> m_columnWidths; // columns set apart from the sheet's width
    std::map<CellAddress, Cell> m_cells;

    // Where merged blocks cross each line (a row, or a column): the block's
    // first and last position on the line and its key. Blocks never overlap,
    // so the segments of a line are disjoint and ordered.
    class Segments {
    public:
        void add(int line, int first, int last, quint64 key);
        void remove(int line, int first);
        // The keys of the blocks crossing the line between first and last.
        void find(int line, int first, int last, std::set<quint64> &found) const;
        std::optional<quint64> covering(int line, int position) const;

    private:
        struct Segment {
            int last;
            quint64 key;
        };
        std::map<std::pair<int, int>, Segment> m_segments; // {line, first position}
    };

    // Merged blocks by a running number, so in the order they were made; each
    // is also found by its rows and, from the first search of an area taller
    // than wide on, by its columns, so that merging and writing take time by
    // the size of the block, not of the sheet.
    std::map<quint64, CellRange> m_merges;
    quint64 m_nextMerge = 0;
    Segments m_mergeRows;
    Segments m_mergeColumns;
    bool m_mergeColumnsKept = false;
};

// The report's worksheet: a fresh sheet, named, every cell formatted bold,
// right-aligned, width 14, then the report's operations in order.
Worksheet buildWorksheet(const SheetReport &report);

// A report's whole workbook: its first sheet as above, then its extra sheets
// (plain, named as given made valid and unique), and the charts on the first.
struct Workbook {
    QList<Worksheet> sheets;
    QList<bool> hidden; // by sheet; the first is never hidden
    QList<Chart> charts;

    const Worksheet &first() const { return sheets.constFirst(); }
};
Workbook buildWorkbook(const WorkbookReport &report);
Workbook buildWorkbook(const SheetReport &report);

} // namespace spreadsheet
