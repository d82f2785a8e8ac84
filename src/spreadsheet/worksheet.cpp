#include "spreadsheet/worksheet.h"

#include "spreadsheet/sheet_name.h"
#include "spreadsheet/spreadsheet_error.h"

#include <cmath>

namespace sheet {

namespace {
// Aligned and merged ranges are stored and written cell by cell; a range
// beyond this is a fault of the report, not something to spend the memory on.
constexpr qint64 MaxRangeCells = 100000;

void checkSize(const CellRange &range)
{
    if (range.cellCount() > MaxRangeCells)
        throw SpreadsheetError(QStringLiteral("Диапазон %1 слишком велик").arg(range.name()));
}

CellAddress parsed(const QString &name)
{
    const auto cell = parseCellAddress(name);
    if (!cell)
        throw SpreadsheetError(QStringLiteral("Неверный адрес ячейки «%1»").arg(name));
    return *cell;
}

CellRange rangeOf(const Op &op)
{
    return CellRange::spanning(parsed(op.first), parsed(op.last));
}

void checkWidth(double width)
{
    if (!std::isfinite(width) || width < 0 || width > Worksheet::MaxWidth)
        throw SpreadsheetError(QStringLiteral("Недопустимая ширина столбца: %1").arg(QString::number(width, 'g', 6)));
}
} // namespace

Worksheet::Worksheet() : m_name(defaultSheetName()) {}

void Worksheet::setName(const QString &requested) { m_name = validSheetName(requested); }

void Worksheet::formatAllCells(bool bold, HAlign a, double width)
{
    checkWidth(width);
    m_bold = bold;
    m_sheetAlign = a;
    m_sheetWidth = width;
    m_columnWidths.clear();
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        it->second.align.reset();
        it = it->second.text.isEmpty() ? m_cells.erase(it) : std::next(it);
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
    case Op::Kind::ColumnWidth: {
        const CellRange range = rangeOf(op);
        setColumnWidth(range.topLeft.column, range.bottomRight.column, op.width);
        return;
    }
    }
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
    return it != m_cells.end() && it->second.align ? it->second.align : m_sheetAlign;
}

QString Worksheet::textOf(CellAddress cell) const
{
    const auto it = m_cells.find(cell);
    return it == m_cells.end() ? QString() : it->second.text;
}

const CellRange *Worksheet::mergeCovering(CellAddress cell) const
{
    for (const CellRange &m : m_merges) {
        if (m.contains(cell))
            return &m;
    }
    return nullptr;
}

void Worksheet::write(CellAddress cell, const QString &text)
{
    // A merged block shows its top-left cell only; text elsewhere in it is lost.
    if (const CellRange *m = mergeCovering(cell); m && m->topLeft != cell)
        return;
    auto it = m_cells.try_emplace(cell).first;
    it->second.text = text;
    dropIfPlain(it);
}

void Worksheet::align(const CellRange &range, HAlign a)
{
    checkSize(range);
    for (int r = range.topLeft.row; r <= range.bottomRight.row; ++r) {
        for (int c = range.topLeft.column; c <= range.bottomRight.column; ++c)
            m_cells[{r, c}].align = a;
    }
}

void Worksheet::merge(CellRange range)
{
    // Merging a block that overlaps merged blocks takes them in whole.
    QList<CellRange> kept = m_merges;
    for (bool grown = true; grown;) {
        grown = false;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            if (kept.at(i).intersects(range)) {
                range = range.united(kept.takeAt(i));
                grown = true;
                break;
            }
        }
    }
    if (range.isSingleCell())
        return;
    checkSize(range);
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (range.contains(it->first) && it->first != range.topLeft)
            it->second.text.clear();
        const bool plain = it->second.text.isEmpty() && !it->second.align;
        it = plain ? m_cells.erase(it) : std::next(it);
    }
    kept.append(range);
    m_merges = kept;
}

void Worksheet::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    checkWidth(width);
    for (int c = firstColumn; c <= lastColumn; ++c)
        m_columnWidths[c] = width;
}

void Worksheet::dropIfPlain(std::map<CellAddress, Cell>::iterator it)
{
    if (it->second.text.isEmpty() && !it->second.align)
        m_cells.erase(it);
}

Worksheet buildWorksheet(const SheetReport &report)
{
    Worksheet sheet;
    sheet.setName(report.sheetName);
    sheet.formatAllCells(true, HAlign::Right, 14);
    for (const Op &op : report.ops)
        sheet.apply(op);
    return sheet;
}

} // namespace sheet
