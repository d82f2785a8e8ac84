/*
 * Turns sized heat points into a workbook report made of spreadsheet operations. The first sheet
 * holds a title, a date line, a header and one table row per heat point. A "Результаты" sheet
 * holds each point's result lines until listResultsRowBudget runs out. ListReportBuilder works as
 * a stream: the constructor writes the fixed part, add appends one point, and finish closes the
 * table and moves the report out, so finish must be called once and last.
 */
#include "selection/list_report.h"

#include "common/one_line_text.h"
#include "spreadsheet/cell_address.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace selection {

namespace {
using spreadsheet::HAlign;
using spreadsheet::Op;

// The order matches listReportHeader, kWidths and the cells tableRow writes.
enum Column {
    Number,
    Name,
    Flow,
    Drop,
    Kvy,
    Elevator,
    TwoWay,
    TwoWayAuthority,
    ThreeWay,
    ThreeWayAuthority,
    Regulator,
    Note,
    ColumnCount
};

// Widths in the spreadsheet's units, so names, model lists and notes read whole.
constexpr double kWidths[ColumnCount] = {6, 30, 11, 12, 13, 15, 28, 11, 30, 11, 20, 70};
// Texts aligned left; the sheet's cells are right-aligned otherwise.
constexpr Column kTextColumns[] = {Name, Elevator, TwoWay, ThreeWay, Regulator, Note};
// An aligned range is stored cell by cell; a long list is aligned in blocks.
constexpr int kAlignBlockRows = 50000;

// Rows here count from 1 and cellName's from 0, so row 1 is the sheet's first row.
QString cell(int column, qsizetype row) { return spreadsheet::cellName({int(row - 1), column}); }

// A blank name falls back to the list's line number, so the point can still be found in the list.
QString numberedName(const HeatPointSizing &point, qsizetype number)
{
    const QString name = oneLineText(point.name);
    return QString::number(number) + u". "
        + (name.trimmed().isEmpty() ? u"(без названия, строка " + QString::number(point.lineNumber) + u" списка)"
                                    : name);
}

// An absent figure leaves its cell empty; a present one is shown with two decimals.
void writeFigure(QList<Op> &ops, int column, qsizetype row, const std::optional<double> &value)
{
    if (value)
        ops << Op::numberCell(cell(column, row), *value, u"0.00"_s);
}

void writeText(QList<Op> &ops, int column, qsizetype row, const QString &text)
{
    if (!text.isEmpty())
        ops << Op::write(cell(column, row), text);
}

// Empty texts write nothing, so those cells stay blank.
void tableRow(QList<Op> &ops, const HeatPointSizing &point, qsizetype number, qsizetype row)
{
    ops << Op::numberCell(cell(Number, row), double(number), u"0"_s);
    writeText(ops, Name, row, oneLineText(point.name));
    writeFigure(ops, Flow, row, point.flow);
    writeFigure(ops, Drop, row, point.pressureDrop);
    writeFigure(ops, Kvy, row, point.requiredKvy);
    writeText(ops, Elevator, row, point.elevator);
    writeText(ops, TwoWay, row, point.twoWay.models.join(u", "));
    writeFigure(ops, TwoWayAuthority, row, point.twoWay.authority);
    writeText(ops, ThreeWay, row, point.threeWay.models.join(u", "));
    writeFigure(ops, ThreeWayAuthority, row, point.threeWay.authority);
    writeText(ops, Regulator, row, point.regulator.models.join(u", "));
    writeText(ops, Note, row, point.note());
}

// Why a device the list asked for has no lines, or what stopped them.
QStringList afterLines(const HeatPointSizing &point, const DeviceSizing &device)
{
    // A math error takes the place of any other reason.
    if (device.mathError)
        return {u"Ошибка расчета: " + *device.mathError};
    // For the regulator only, a note starting «регулятор не подобран» is repeated with its first
    // letter capitalised, as the line under the caption.
    if (!device.sized && device.variant == SelectionVariant::Regulator)
        for (const QString &note : point.notes)
            if (note.startsWith(u"регулятор не подобран"))
                return {u"Р" + note.mid(1)};
    return {};
}

// The "Результаты" rows of one heat point.
QStringList resultRows(const HeatPointSizing &point, qsizetype number)
{
    QStringList rows{numberedName(point, number)};
    const DeviceSizing *devices[] = {&point.elevatorSizing, &point.twoWay, &point.threeWay, &point.regulator};
    bool anySized = false;
    // A device that was neither sized nor has a reason is left out.
    for (const DeviceSizing *device : devices) {
        const QStringList after = afterLines(point, *device);
        if (!device->sized && after.isEmpty())
            continue;
        anySized = true;
        rows << device->caption << device->lines << after << QString();
    }
    // When no device shows, one line gives the point's list line and its note, followed by a blank
    // row.
    if (!anySized)
        rows << u"Строка " + QString::number(point.lineNumber) + u" списка не рассчитана: " + point.note() << QString();
    return rows;
}

} // namespace

QStringList listReportHeader()
{
    return {u"№"_s,
            u"Объект"_s,
            u"G, т/час"_s,
            u"ΔP, кгс/см2"_s,
            u"Kvy требуемая, м3/час"_s,
            u"Гидроэлеватор"_s,
            u"Запорно-регулирующий клапан"_s,
            u"Авторитет"_s,
            u"Клапан смесительный трехходовой"_s,
            u"Авторитет"_s,
            u"Регулятор"_s,
            u"Примечание"_s};
}

ListReportBuilder::ListReportBuilder(const QDateTime &madeAt, qsizetype expectedHeatPoints)
{
    const QLocale locale;
    // The Russian long time format would print the time zone as well.
    const QString date = locale.toString(madeAt.date(), QLocale::ShortFormat);
    const QString time = locale.toString(madeAt.time(), u"HH:mm:ss"_s);

    m_report.first.sheetName = u"Подбор по списку"_s;
    QList<Op> &ops = m_report.first.ops;
    // Roughly one operation per table cell, plus room for the fixed part, so a long list does not
    // keep regrowing ops.
    ops.reserve(expectedHeatPoints * ColumnCount + 64);
    ops << Op::write(u"A1"_s, u"Подбор оборудования по списку тепловых пунктов"_s);
    // The title is merged across every table column.
    ops << Op::alignRange(u"A1"_s, u"A1"_s, HAlign::Center) << Op::merge(u"A1"_s, cell(ColumnCount - 1, 1));
    ops << Op::write(u"A2"_s, u"Дата подбора " + date + u" время подбора " + time);
    ops << Op::alignRange(u"A2"_s, u"A2"_s, HAlign::Center) << Op::merge(u"A2"_s, cell(ColumnCount - 1, 2));

    const QStringList header = listReportHeader();
    const qsizetype headerRow = listReportFirstRow - 1;
    for (int column = 0; column < ColumnCount; ++column) {
        ops << Op::write(cell(column, headerRow), header[column]);
        // Widths are set once per column, through that column's first-row cell.
        ops << Op::columnWidth(cell(column, 1), cell(column, 1), kWidths[column]);
    }
    ops << Op::alignRange(cell(0, headerRow), cell(ColumnCount - 1, headerRow), HAlign::Center);

    spreadsheet::ExtraSheet results;
    results.name = u"Результаты"_s;
    // One wide column holds all the result lines.
    results.ops << Op::columnWidth(u"A1"_s, u"A1"_s, 90);
    m_report.extraSheets << results;
}

void ListReportBuilder::add(const HeatPointSizing &point)
{
    // m_count numbers points from 1, so 0 in m_firstLeftOut means none has been left out yet.
    ++m_count;
    tableRow(m_report.first.ops, point, m_count, listReportFirstRow + m_count - 1);

    // After the first point that did not fit, no later point goes to the results sheet, even one
    // that would fit, so the sheet keeps list order.
    if (m_firstLeftOut != 0)
        return;
    const QStringList rows = resultRows(point, m_count);
    // The rows and the blank after them must fit, with one row left to say where the sheet ran out.
    if (m_resultsRow + rows.size() > listResultsRowBudget) {
        m_firstLeftOut = m_count;
        return;
    }
    QList<Op> &ops = m_report.extraSheets.first().ops;
    for (const QString &text : rows) {
        if (!text.isEmpty())
            ops << Op::write(cell(0, m_resultsRow), text);
        // Empty rows move on without a write, leaving the blank line after each device.
        ++m_resultsRow;
    }
    // One more blank row separates one heat point from the next.
    ++m_resultsRow;
}

spreadsheet::WorkbookReport ListReportBuilder::finish()
{
    QList<Op> &ops = m_report.first.ops;
    const qsizetype lastRow = listReportFirstRow + m_count - 1;
    // Example: 120000 points are aligned in ranges of 50000, 50000 and 20000 rows for each text
    // column; with no points the loop does not run.
    for (qsizetype top = listReportFirstRow; top <= lastRow; top += kAlignBlockRows) {
        const qsizetype bottom = std::min(lastRow, top + kAlignBlockRows - 1);
        for (const Column column : kTextColumns)
            ops << Op::alignRange(cell(column, top), cell(column, bottom), HAlign::Left);
    }
    // m_resultsRow is then the row after the last written point's blank, so the note goes directly
    // below it.
    if (m_firstLeftOut != 0)
        m_report.extraSheets.first().ops << Op::write(
            cell(0, m_resultsRow),
            u"Строки тепловых пунктов с № " + QString::number(m_firstLeftOut) + u" по № " + QString::number(m_count)
                + u" сюда не поместились; их подбор — на листе «Подбор по списку»");
    // Moves the report out; the builder holds nothing useful afterwards.
    return std::move(m_report);
}

spreadsheet::WorkbookReport listSizingReport(const QList<HeatPointSizing> &sized, const QDateTime &madeAt)
{
    ListReportBuilder builder(madeAt, sized.size());
    for (const HeatPointSizing &point : sized)
        builder.add(point);
    return builder.finish();
}

ListSizingOutcome sizeListIntoReport(const ListReadResult &list, const QDateTime &madeAt)
{
    ListSizingOutcome outcome;
    ListReportBuilder builder(madeAt, list.rows.size());
    for (const HeatPointRow &row : list.rows) {
        // Each point is sized and added at once, so the sizings of the whole list are never held
        // together.
        const HeatPointSizing point = sizeHeatPoint(row);
        if (point.failed)
            outcome.failedLines << point.lineNumber;
        builder.add(point);
    }
    // Counts every row, failed ones included.
    outcome.heatPoints = list.rows.size();
    outcome.report = builder.finish();
    return outcome;
}

} // namespace selection
