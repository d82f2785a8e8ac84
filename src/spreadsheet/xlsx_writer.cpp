/*
 * Writes a Workbook to an .xlsx file through libxlsxwriter. XlsxBook owns the library workbook and
 * keeps one format for each combination of bold, alignment and number format. writeXlsx adds each
 * sheet and writes its columns, then its merged blocks, then its cells, and hides marked sheets
 * other than the first. It then puts the charts on the first sheet and closes the book, which is
 * when the file is written. Failures from library calls become SpreadsheetError messages in the
 * program's language; if an exception leaves before close, the destructor frees the book.
 */
#include "spreadsheet/xlsx_writer.h"

#include "spreadsheet/spreadsheet_error.h"
#include "spreadsheet/xml_text.h"

#include <QFile>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace spreadsheet {

namespace {

// The reasons a user can meet, in the program's language; the rest as the
// library words them.
QString reason(lxw_error error)
{
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("недостаточно памяти");
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("не удалось создать файл");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return QStringLiteral("не удалось записать временный файл");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("текст длиннее 32767 знаков, которые вмещает ячейка");
    default:
        return QString::fromUtf8(lxw_strerror(error));
    }
}

// The final return is reached only for a value outside the enum.
uint8_t lxwAlign(HAlign a)
{
    switch (a) {
    case HAlign::Center:
        return LXW_ALIGN_CENTER;
    case HAlign::Left:
        return LXW_ALIGN_LEFT;
    case HAlign::Right:
        return LXW_ALIGN_RIGHT;
    }
    return LXW_ALIGN_NONE;
}

// One libxlsxwriter workbook; freed without writing anything unless closed.
class XlsxBook {
public:
    // The encoded name is a member, so its bytes last as long as the book does.
    explicit XlsxBook(const QString &path) : m_fileName(QFile::encodeName(path))
    {
        // No tmpdir: the library then keeps its parts in tmpfile() files,
        // which have no name anybody else could open or replace.
        lxw_workbook_options options{};
        m_book = workbook_new_opt(m_fileName.constData(), &options);
        if (!m_book)
            throw SpreadsheetError(QStringLiteral("недостаточно памяти"));
    }
    ~XlsxBook()
    {
        // Null after close, because close exchanged the pointer away.
        if (m_book)
            lxw_workbook_free(m_book);
    }
    XlsxBook(const XlsxBook &) = delete;
    XlsxBook &operator=(const XlsxBook &) = delete;

    lxw_worksheet *addWorksheet(const QString &name)
    {
        // This is the same xmlSafeText transform writeXlsx applies to the names chart series refer
        // to, so the references match the sheets.
        lxw_worksheet *ws = workbook_add_worksheet(m_book, xmlSafeText(name).toUtf8().constData());
        if (!ws)
            throw SpreadsheetError(QStringLiteral("недопустимое имя листа «%1»").arg(name));
        return ws;
    }

    lxw_workbook *get() const { return m_book; }

    // The format of a cell: the sheet's font, the given alignment and number
    // format; nullptr for the spreadsheet's default look.
    lxw_format *format(bool bold, std::optional<HAlign> a, const QString &numberFormat = QString())
    {
        if (!bold && !a && numberFormat.isEmpty())
            return nullptr;
        // -1 means "no alignment"; it can never equal an lxwAlign result, which is an unsigned
        // byte.
        const FormatKey key{bold, a ? int(lxwAlign(*a)) : -1, numberFormat};
        // A new key inserts nullptr, which is filled in below; later calls with the same key
        // return the same format.
        lxw_format *&f = m_formats[key];
        if (!f) {
            f = workbook_add_format(m_book);
            if (!f)
                throw SpreadsheetError(QStringLiteral("недостаточно памяти"));
            if (bold)
                format_set_bold(f);
            if (a)
                format_set_align(f, lxwAlign(*a));
            if (!numberFormat.isEmpty())
                format_set_num_format(f, numberFormat.toUtf8().constData());
        }
        return f;
    }

    void close()
    {
        // Reset so that a stale errno from earlier work is not reported as the cause.
        errno = 0;
        // The member is nulled before the call, so the destructor does not touch the book whatever
        // close returns.
        const lxw_error error = workbook_close(std::exchange(m_book, nullptr));
        if (error == LXW_NO_ERROR)
            return;
        // The system's reason (a full disk, a missing permission) says more
        // than the library's.
        const int systemError = errno;
        QString text = QStringLiteral("ошибка записи файла: %1").arg(reason(error));
        if (systemError != 0)
            text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(systemError)));
        throw SpreadsheetError(text);
    }

private:
    using FormatKey = std::tuple<bool, int, QString>;
    QByteArray m_fileName;
    lxw_workbook *m_book = nullptr;
    std::map<FormatKey, lxw_format *> m_formats;
};

// what() names what failed; it is only asked when something did.
template <typename What>
void check(lxw_error error, What what)
{
    // The message is built only on failure, since what is called only here.
    if (error != LXW_NO_ERROR)
        throw SpreadsheetError(QStringLiteral("%1: %2").arg(what(), reason(error)));
}

// Column ranges must not overlap, so the sheet's columns go out as runs of
// equal width, each carrying the format of the sheet's cells.
void writeColumns(XlsxBook &book, lxw_worksheet *ws, const Worksheet &sheet)
{
    // For example, with every column at 14 except column 3 at 20, this writes columns 0..2, then
    // 3..3, then 4 to the last. The c < MaxColumns test forces the final run out.
    lxw_format *format = book.format(sheet.bold(), sheet.sheetAlign());
    int first = 0;
    for (int c = 1; c <= MaxColumns; ++c) {
        if (c < MaxColumns && sheet.columnWidth(c) == sheet.columnWidth(first))
            continue;
        const double width = sheet.columnWidth(first);
        // A run at the standard width with no format would change nothing, so it is skipped.
        if (width != Worksheet::StandardWidth || format) {
            check(worksheet_set_column(ws, lxw_col_t(first), lxw_col_t(c - 1), width, format),
                  [] { return QStringLiteral("ширина столбцов"); });
        }
        first = c;
    }
}

void writeSheet(XlsxBook &book, lxw_worksheet *ws, const Worksheet &sheet)
{
    writeColumns(book, ws, sheet);

    const QList<CellRange> merges = sheet.merges();
    std::vector<CellAddress> mergedTopLefts;
    mergedTopLefts.reserve(std::size_t(merges.size()));
    for (const CellRange &m : merges) {
        mergedTopLefts.push_back(m.topLeft);
        const QByteArray text = cellTextUtf8(sheet.textOf(m.topLeft));
        // The block goes out with its top-left cell's text and format in one call.
        check(worksheet_merge_range(ws, lxw_row_t(m.topLeft.row), lxw_col_t(m.topLeft.column),
                                    lxw_row_t(m.bottomRight.row), lxw_col_t(m.bottomRight.column), text.constData(),
                                    book.format(sheet.bold(), sheet.alignOf(m.topLeft))),
              [&] { return QStringLiteral("объединение ячеек %1").arg(m.name()); });
    }

    // Sorted for the binary_search below.
    std::sort(mergedTopLefts.begin(), mergedTopLefts.end());

    // The merged block of the last blank cell seen and its format, reused while later cells fall
    // inside it.
    std::optional<CellRange> block;
    lxw_format *blockFormat = nullptr;

    for (const auto &[cell, content] : sheet.cells()) {
        // A merged block's top-left cell went out with its block, as it is.
        if (std::binary_search(mergedTopLefts.begin(), mergedTopLefts.end(), cell))
            continue;
        // The number format goes into the format only for numeric cells.
        const std::optional<HAlign> align = content.align ? content.align : sheet.sheetAlign();
        lxw_format *format = book.format(sheet.bold(), align, content.number ? content.numberFormat : QString());
        // So did the rest of the block, blank in the top-left cell's format;
        // only a cell formatted otherwise is written again. Cells come row by
        // row, so the block of the previous one is often this one's too.
        if (!content.holdsSomething()) {
            if (!block || !block->contains(cell)) {
                block = sheet.mergeCovering(cell);
                blockFormat = block ? book.format(sheet.bold(), sheet.alignOf(block->topLeft)) : nullptr;
            }
            // A blank cell inside a block and already in the block's format was written by the
            // merge, so it is skipped.
            if (block && blockFormat == format)
                continue;
        }
        const auto row = lxw_row_t(cell.row);
        const auto column = lxw_col_t(cell.column);
        // Always a string cell: a text starting with "=" stays text.
        const lxw_error error = content.number ? worksheet_write_number(ws, row, column, *content.number, format)
            : content.text.isEmpty()
            ? worksheet_write_blank(ws, row, column, format)
            : worksheet_write_string(ws, row, column, cellTextUtf8(content.text).constData(), format);
        check(error, [&cell = cell] { return QStringLiteral("ячейка %1").arg(cellName(cell)); });
    }
}

// Parses the anchor and ranges without checking them, relying on buildWorkbook having validated
// them.
void addChart(XlsxBook &book, lxw_worksheet *ws, const Chart &chart, const std::vector<QByteArray> &sheetNames)
{
    lxw_chart *c = workbook_add_chart(book.get(), chart.type == Chart::Type::Line ? LXW_CHART_LINE : LXW_CHART_COLUMN);
    if (!c)
        throw SpreadsheetError(QStringLiteral("недостаточно памяти"));
    const auto utf8 = [](const QString &text) { return cellTextUtf8(text); };
    if (!chart.title.isEmpty())
        chart_title_set_name(c, utf8(chart.title).constData());
    if (!chart.categoryAxisTitle.isEmpty())
        chart_axis_set_name(c->x_axis, utf8(chart.categoryAxisTitle).constData());
    if (!chart.valueAxisTitle.isEmpty())
        chart_axis_set_name(c->y_axis, utf8(chart.valueAxisTitle).constData());
    for (const ChartSeries &series : chart.series) {
        lxw_chart_series *s = chart_add_series(c, nullptr, nullptr);
        if (!s)
            throw SpreadsheetError(QStringLiteral("недостаточно памяти"));
        // at() throws std::out_of_range rather than SpreadsheetError when the index is outside the
        // sheets.
        const char *sheetName = sheetNames.at(std::size_t(series.sheet)).constData();
        const CellRange categories =
            CellRange::spanning(*parseCellAddress(series.categoriesFirst), *parseCellAddress(series.categoriesLast));
        const CellRange values =
            CellRange::spanning(*parseCellAddress(series.valuesFirst), *parseCellAddress(series.valuesLast));
        chart_series_set_categories(s, sheetName, lxw_row_t(categories.topLeft.row),
                                    lxw_col_t(categories.topLeft.column), lxw_row_t(categories.bottomRight.row),
                                    lxw_col_t(categories.bottomRight.column));
        chart_series_set_values(s, sheetName, lxw_row_t(values.topLeft.row), lxw_col_t(values.topLeft.column),
                                lxw_row_t(values.bottomRight.row), lxw_col_t(values.bottomRight.column));
        if (!series.name.isEmpty())
            chart_series_set_name(s, utf8(series.name).constData());
    }
    // The legend is hidden for zero or one series.
    if (chart.series.size() < 2)
        chart_legend_set_position(c, LXW_CHART_LEGEND_NONE);
    const CellAddress at = *parseCellAddress(chart.anchor);
    check(worksheet_insert_chart(ws, lxw_row_t(at.row), lxw_col_t(at.column), c),
          [] { return QStringLiteral("диаграмма"); });
}

} // namespace

void writeXlsx(const Workbook &workbook, const QString &path)
{
    XlsxBook book(path);
    std::vector<lxw_worksheet *> sheets;
    std::vector<QByteArray> sheetNames;
    for (qsizetype i = 0; i < workbook.sheets.size(); ++i) {
        const Worksheet &sheet = workbook.sheets[i];
        lxw_worksheet *ws = book.addWorksheet(sheet.name());
        writeSheet(book, ws, sheet);
        // value(i) gives false when hidden is shorter than sheets; the first sheet is never
        // hidden.
        if (i > 0 && workbook.hidden.value(i))
            worksheet_hide(ws);
        sheets.push_back(ws);
        sheetNames.push_back(xmlSafeText(sheet.name()).toUtf8());
    }
    // Charts are added after all sheets, so every sheet a series names is already in the book.
    for (const Chart &chart : workbook.charts)
        addChart(book, sheets.front(), chart, sheetNames);
    // Close comes last; an exception before it leaves the destructor to free the book.
    book.close();
}

// Wraps one sheet as a single-sheet workbook with no charts.
void writeXlsx(const Worksheet &sheet, const QString &path)
{
    Workbook workbook;
    workbook.sheets << sheet;
    workbook.hidden << false;
    writeXlsx(workbook, path);
}

} // namespace spreadsheet
