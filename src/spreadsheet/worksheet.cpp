/*
 * Carries out a report's operations on an in-memory Worksheet and assembles a Workbook from them.
 * apply parses each Op's A1 names and dispatches to write, writeNumber, align, merge or
 * setColumnWidth; each of these throws SpreadsheetError before changing anything when its input is
 * bad. Cells are stored only while they hold a value or an alignment of their own. Merged blocks
 * are numbered in m_merges and indexed by row in Segments, and also by column once a search first
 * needs it, so lookups cost time by block size. buildWorkbook formats the first sheet, gives the
 * extra sheets names that are unique whatever their case, and checks every chart reference.
 */
#include "spreadsheet/worksheet.h"

#include "spreadsheet/sheet_name.h"
#include "spreadsheet/spreadsheet_error.h"

#include <cmath>
#include <vector>

namespace spreadsheet {

namespace {
// Aligned and merged ranges are stored and written cell by cell; a range
// beyond this is a fault of the report, not something to spend the memory on.
constexpr qint64 MaxRangeCells = 100000;

// For example, A1:Z4000 is 26 × 4000 = 104000 cells, which is over the limit, so it throws.
void checkSize(const CellRange &range)
{
    if (range.cellCount() > MaxRangeCells)
        throw SpreadsheetError(QStringLiteral("Диапазон %1 слишком велик").arg(range.name()));
}

// An empty optional from parseCellAddress means the name is not a valid address; that becomes the
// error here.
CellAddress parsed(const QString &name)
{
    const auto cell = parseCellAddress(name);
    if (!cell)
        throw SpreadsheetError(QStringLiteral("Неверный адрес ячейки «%1»").arg(name));
    return *cell;
}

CellRange rangeOf(const Op &op) { return CellRange::spanning(parsed(op.first), parsed(op.last)); }

// NaN and infinities fail isfinite; 0 and 255 themselves are accepted.
void checkWidth(double width)
{
    if (!std::isfinite(width) || width < 0 || width > Worksheet::MaxWidth)
        throw SpreadsheetError(QStringLiteral("Недопустимая ширина столбца: %1").arg(QString::number(width, 'g', 6)));
}
} // namespace

Worksheet::Worksheet() : m_name(defaultSheetName()) {}

void Worksheet::setName(const QString &requested) { m_name = validSheetName(requested); }

// The width is checked first, so a refused width leaves the sheet as it was. Clearing the
// per-column widths and each cell's own alignment lets the sheet-wide values apply everywhere; a
// cell left holding nothing is then erased.
void Worksheet::formatAllCells(bool bold, HAlign a, double width)
{
    checkWidth(width);
    m_bold = bold;
    m_sheetAlign = a;
    m_sheetWidth = width;
    m_columnWidths.clear();
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        it->second.align.reset();
        it = it->second.holdsSomething() ? std::next(it) : m_cells.erase(it);
    }
}

void Worksheet::apply(const Op &op)
{
    switch (op.kind) {
    case Op::Kind::Write:
        write(parsed(op.first), op.text);
        return;
    case Op::Kind::Align:
        align(rangeOf(op), op.align);
        return;
    case Op::Kind::Merge:
        merge(rangeOf(op));
        return;
    // Only the columns of the range count, so B2:D9 sets the width of columns B through D and its
    // rows are ignored.
    case Op::Kind::ColumnWidth: {
        const CellRange range = rangeOf(op);
        setColumnWidth(range.topLeft.column, range.bottomRight.column, op.width);
        return;
    }
    case Op::Kind::Number:
        writeNumber(parsed(op.first), op.number, op.numberFormat);
        return;
    }
    // Reached only for a kind value outside the cases listed above.
    throw SpreadsheetError(QStringLiteral("Неизвестная операция с ячейками"));
}

double Worksheet::columnWidth(int column) const
{
    const auto it = m_columnWidths.find(column);
    return it == m_columnWidths.end() ? m_sheetWidth : it->second;
}

std::optional<HAlign> Worksheet::alignOf(CellAddress cell) const
{
    const auto it = m_cells.find(cell);
    // The cell's own alignment wins; otherwise the sheet's, which stays nullopt until
    // formatAllCells sets it.
    return it != m_cells.end() && it->second.align ? it->second.align : m_sheetAlign;
}

QString Worksheet::textOf(CellAddress cell) const
{
    const auto it = m_cells.find(cell);
    return it == m_cells.end() ? QString() : it->second.text;
}

std::optional<CellRange> Worksheet::mergeCovering(CellAddress cell) const
{
    // The row index is enough here, because addMerge puts every block into it.
    const auto key = m_mergeRows.covering(cell.row, cell.column);
    return key ? std::optional(m_merges.at(*key)) : std::nullopt;
}

QList<CellRange> Worksheet::merges() const
{
    QList<CellRange> list;
    list.reserve(qsizetype(m_merges.size()));
    for (const auto &[key, range] : m_merges)
        list.append(range);
    return list;
}

// Clearing the number lets the text replace a numeric cell. Empty text on a cell with no alignment
// of its own removes the cell's entry.
void Worksheet::write(CellAddress cell, const QString &text)
{
    // A merged block shows its top-left cell only; text elsewhere in it is lost.
    if (const auto m = mergeCovering(cell); m && m->topLeft != cell)
        return;
    auto it = m_cells.try_emplace(cell).first;
    it->second.text = text;
    it->second.number.reset();
    it->second.numberFormat.clear();
    dropIfPlain(it);
}

// Non-finite values are refused before the merge check, so they throw even for a cell a merge
// would hide. No dropIfPlain is needed, because a number always holds something.
void Worksheet::writeNumber(CellAddress cell, double value, const QString &format)
{
    if (!std::isfinite(value))
        throw SpreadsheetError(QStringLiteral("Ячейка %1: число не конечно").arg(cellName(cell)));
    if (const auto m = mergeCovering(cell); m && m->topLeft != cell)
        return;
    Cell &c = m_cells[cell];
    c.text.clear();
    c.number = value;
    c.numberFormat = format;
}

void Worksheet::align(const CellRange &range, HAlign a)
{
    // The size is checked before any cell is touched. Every cell in the range gets an entry,
    // including empty ones.
    checkSize(range);
    for (int r = range.topLeft.row; r <= range.bottomRight.row; ++r) {
        for (int c = range.topLeft.column; c <= range.bottomRight.column; ++c)
            m_cells[{r, c}].align = a;
    }
}

// For example, merging A1:B2 while B2:C5 is merged grows the block to A1:C5. The next search
// covers only the bottom strip A3:C5 and the right strip C1:C2.
void Worksheet::merge(CellRange range)
{
    // Merging a block that overlaps merged blocks takes them in whole, and the
    // blocks the grown block then overlaps, until none is left. Only what the
    // block has grown by is searched again.
    std::set<quint64> taken;
    // The first search covers the requested block itself.
    findMerges(range, taken);
    std::vector<quint64> pending(taken.begin(), taken.end());
    while (!pending.empty()) {
        CellRange grown = range;
        for (const quint64 key : pending)
            grown = grown.united(m_merges.at(key));
        pending.clear();
        std::set<quint64> more;
        const CellAddress &gTop = grown.topLeft, &gBottom = grown.bottomRight;
        const CellAddress &top = range.topLeft, &bottom = range.bottomRight;
        // The four strips cover the grown block minus the previous one without overlapping: the
        // top and bottom strips span the full width, and the left and right strips span only the
        // previous rows.
        if (gTop.row < top.row)
            findMerges({gTop, {top.row - 1, gBottom.column}}, more);
        if (gBottom.row > bottom.row)
            findMerges({{bottom.row + 1, gTop.column}, gBottom}, more);
        if (gTop.column < top.column)
            findMerges({{top.row, gTop.column}, {bottom.row, top.column - 1}}, more);
        if (gBottom.column > bottom.column)
            findMerges({{top.row, bottom.column + 1}, {bottom.row, gBottom.column}}, more);
        // insert returns false for a block already taken, so no block is processed twice, and the
        // loop ends when a round finds nothing new.
        for (const quint64 key : more) {
            if (taken.insert(key).second)
                pending.push_back(key);
        }
        range = grown;
    }
    // Stored blocks are never single cells, so a range still one cell wide after growing has taken
    // nothing, and no block is made.
    if (range.isSingleCell())
        return;
    // The grown block is what gets checked, and the check happens before any cell or merge
    // changes.
    checkSize(range);
    for (int r = range.topLeft.row; r <= range.bottomRight.row; ++r) {
        // Cells are ordered row by row, so lower_bound reaches the block's first column in row r
        // and the loop stops at the end of that row's span.
        auto it = m_cells.lower_bound({r, range.topLeft.column});
        while (it != m_cells.end() && it->first.row == r && it->first.column <= range.bottomRight.column) {
            // Only the top-left cell keeps its text and number. Other cells lose theirs but keep
            // any alignment of their own.
            if (it->first != range.topLeft) {
                it->second.text.clear();
                it->second.number.reset();
            }
            const bool plain = !it->second.holdsSomething() && !it->second.align;
            it = plain ? m_cells.erase(it) : std::next(it);
        }
    }
    // The absorbed blocks are removed before the union is added, so the segments of a line stay
    // disjoint.
    for (const quint64 key : taken)
        removeMerge(key);
    addMerge(range);
}

void Worksheet::findMerges(const CellRange &area, std::set<quint64> &found)
{
    // Line by line along the block's shorter side.
    const CellAddress &top = area.topLeft, &bottom = area.bottomRight;
    // For example, a 3 × 10 area takes 3 row scans, while a 100 × 2 area uses the column index and
    // takes 2 scans.
    if (bottom.row - top.row <= bottom.column - top.column) {
        for (int r = top.row; r <= bottom.row; ++r)
            m_mergeRows.find(r, top.column, bottom.column, found);
        return;
    }
    // Built from every existing block the first time; after that, addMerge and removeMerge keep it
    // in step.
    if (!m_mergeColumnsKept) {
        // Most sheets never need it: made at the first tall block.
        for (const auto &[key, range] : m_merges)
            addColumns(key, range);
        m_mergeColumnsKept = true;
    }
    for (int c = top.column; c <= bottom.column; ++c)
        m_mergeColumns.find(c, top.row, bottom.row, found);
}

void Worksheet::addColumns(quint64 key, const CellRange &range)
{
    for (int c = range.topLeft.column; c <= range.bottomRight.column; ++c)
        m_mergeColumns.add(c, range.topLeft.row, range.bottomRight.row, key);
}

void Worksheet::addMerge(const CellRange &range)
{
    // Keys only grow, which is what makes m_merges, and so merges(), follow creation order.
    const quint64 key = m_nextMerge++;
    m_merges.emplace(key, range);
    for (int r = range.topLeft.row; r <= range.bottomRight.row; ++r)
        m_mergeRows.add(r, range.topLeft.column, range.bottomRight.column, key);
    if (m_mergeColumnsKept)
        addColumns(key, range);
}

void Worksheet::removeMerge(quint64 key)
{
    // The key comes from the index, so the block exists. Each line's segment is removed by its
    // start position, just as add stored it.
    const auto it = m_merges.find(key);
    const CellRange range = it->second;
    for (int r = range.topLeft.row; r <= range.bottomRight.row; ++r)
        m_mergeRows.remove(r, range.topLeft.column);
    if (m_mergeColumnsKept) {
        for (int c = range.topLeft.column; c <= range.bottomRight.column; ++c)
            m_mergeColumns.remove(c, range.topLeft.row);
    }
    m_merges.erase(it);
}

void Worksheet::Segments::add(int line, int first, int last, quint64 key)
{
    m_segments.insert_or_assign({line, first}, Segment{last, key});
}

void Worksheet::Segments::remove(int line, int first) { m_segments.erase({line, first}); }

void Worksheet::Segments::find(int line, int first, int last, std::set<quint64> &found) const
{
    // upper_bound skips the segment that starts exactly at first, so prev is the segment starting
    // at or before first. For example, with row 4 segments 2..5 and 7..9, find(4, 5, 8) takes 2..5
    // (it reaches 5) and 7..9 (7 ≤ 8).
    auto it = m_segments.upper_bound({line, first});
    // The segment starting before first may reach into the span.
    if (it != m_segments.begin()) {
        const auto before = std::prev(it);
        if (before->first.first == line && before->second.last >= first)
            found.insert(before->second.key);
    }
    for (; it != m_segments.end() && it->first.first == line && it->first.second <= last; ++it)
        found.insert(it->second.key);
}

std::optional<quint64> Worksheet::Segments::covering(int line, int position) const
{
    // Because the segments are disjoint, only the last one starting at or before position can
    // contain it.
    auto it = m_segments.upper_bound({line, position});
    if (it == m_segments.begin())
        return std::nullopt;
    --it;
    if (it->first.first == line && it->second.last >= position)
        return it->second.key;
    return std::nullopt;
}

void Worksheet::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    // Checked before any column changes.
    checkWidth(width);
    for (int c = firstColumn; c <= lastColumn; ++c)
        m_columnWidths[c] = width;
}

void Worksheet::dropIfPlain(std::map<CellAddress, Cell>::iterator it)
{
    if (!it->second.holdsSomething() && !it->second.align)
        m_cells.erase(it);
}

Worksheet buildWorksheet(const SheetReport &report)
{
    Worksheet sheet;
    sheet.setName(report.sheetName);
    // Formatted before the ops, so their own alignments and widths override the sheet-wide ones.
    sheet.formatAllCells(true, HAlign::Right, 14);
    for (const Op &op : report.ops)
        sheet.apply(op);
    return sheet;
}

Workbook buildWorkbook(const SheetReport &report) { return buildWorkbook(WorkbookReport{report, {}, {}}); }

Workbook buildWorkbook(const WorkbookReport &report)
{
    Workbook book;
    book.sheets << buildWorksheet(report.first);
    book.hidden << false;
    // Folded names that are already in use, starting with the first sheet's.
    QStringList taken{book.sheets.constFirst().name().toCaseFolded()};
    for (const ExtraSheet &extra : report.extraSheets) {
        Worksheet sheet;
        sheet.setName(extra.name);
        // Sheet names are unique whatever their case: a clash gets a number.
        QString name = sheet.name();
        // For example, an extra sheet named "data" next to a first sheet "Data" becomes "data
        // (2)"; the name is cut to 26 characters before the suffix and then made valid again.
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
            name = validSheetName(sheet.name().left(26) + QStringLiteral(" (%1)").arg(n));
        sheet.setName(name);
        taken << name.toCaseFolded();
        // Extra sheets skip formatAllCells, so they keep the default font, alignment and widths.
        for (const Op &op : extra.ops)
            sheet.apply(op);
        book.sheets << sheet;
        book.hidden << extra.hidden;
    }
    // Checks only, with the parse results discarded: a bad anchor, sheet index or range address
    // throws here, so the xlsx writer can dereference these parses without checking them.
    for (const Chart &chart : report.charts) {
        parsed(chart.anchor);
        for (const ChartSeries &series : chart.series) {
            if (series.sheet < 0 || series.sheet >= book.sheets.size())
                throw SpreadsheetError(QStringLiteral("Ряд диаграммы ссылается на несуществующий лист"));
            CellRange::spanning(parsed(series.categoriesFirst), parsed(series.categoriesLast));
            CellRange::spanning(parsed(series.valuesFirst), parsed(series.valuesLast));
        }
    }
    book.charts = report.charts;
    return book;
}

} // namespace spreadsheet
