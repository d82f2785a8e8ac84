#include "spreadsheet/xlsx_writer.h"

#include "spreadsheet/spreadsheet_error.h"
#include "spreadsheet/xml_text.h"

#include <QFile>
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace sheet {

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

uint8_t lxwAlign(HAlign a)
{
    switch (a) {
    case HAlign::Center: return LXW_ALIGN_CENTER;
    case HAlign::Left: return LXW_ALIGN_LEFT;
    case HAlign::Right: return LXW_ALIGN_RIGHT;
    }
    return LXW_ALIGN_NONE;
}

// One libxlsxwriter workbook; freed without writing anything unless closed.
class XlsxBook {
public:
    XlsxBook(const QString &path, const Worksheet &sheet) : m_fileName(QFile::encodeName(path)), m_bold(sheet.bold())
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
        if (m_book)
            lxw_workbook_free(m_book);
    }
    XlsxBook(const XlsxBook &) = delete;
    XlsxBook &operator=(const XlsxBook &) = delete;

    lxw_worksheet *addWorksheet(const QString &name)
    {
        lxw_worksheet *ws = workbook_add_worksheet(m_book, xmlSafeText(name).toUtf8().constData());
        if (!ws)
            throw SpreadsheetError(QStringLiteral("недопустимое имя листа «%1»").arg(name));
        return ws;
    }

    // The format of a cell: the sheet's font with the given alignment;
    // nullptr for the spreadsheet's default look.
    lxw_format *format(std::optional<HAlign> a)
    {
        if (!m_bold && !a)
            return nullptr;
        const std::size_t slot = a ? std::size_t(lxwAlign(*a)) : 0;
        lxw_format *&f = m_formats.at(slot);
        if (!f) {
            f = workbook_add_format(m_book);
            if (!f)
                throw SpreadsheetError(QStringLiteral("недостаточно памяти"));
            if (m_bold)
                format_set_bold(f);
            if (a)
                format_set_align(f, lxwAlign(*a));
        }
        return f;
    }

    void close()
    {
        errno = 0;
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
    QByteArray m_fileName;
    bool m_bold;
    lxw_workbook *m_book = nullptr;
    std::array<lxw_format *, LXW_ALIGN_RIGHT + 1> m_formats{};
};

// what() names what failed; it is only asked when something did.
template <typename What>
void check(lxw_error error, What what)
{
    if (error != LXW_NO_ERROR)
        throw SpreadsheetError(QStringLiteral("%1: %2").arg(what(), reason(error)));
}

// Column ranges must not overlap, so the sheet's columns go out as runs of
// equal width, each carrying the format of the sheet's cells.
void writeColumns(XlsxBook &book, lxw_worksheet *ws, const Worksheet &sheet)
{
    lxw_format *format = book.format(sheet.sheetAlign());
    int first = 0;
    for (int c = 1; c <= MaxColumns; ++c) {
        if (c < MaxColumns && sheet.columnWidth(c) == sheet.columnWidth(first))
            continue;
        const double width = sheet.columnWidth(first);
        if (width != Worksheet::StandardWidth || format) {
            check(worksheet_set_column(ws, lxw_col_t(first), lxw_col_t(c - 1), width, format),
                  [] { return QStringLiteral("ширина столбцов"); });
        }
        first = c;
    }
}

} // namespace

void writeXlsx(const Worksheet &sheet, const QString &path)
{
    XlsxBook book(path, sheet);
    lxw_worksheet *ws = book.addWorksheet(sheet.name());
    writeColumns(book, ws, sheet);

    const QList<CellRange> merges = sheet.merges();
    std::vector<CellAddress> mergedTopLefts;
    mergedTopLefts.reserve(std::size_t(merges.size()));
    for (const CellRange &m : merges) {
        mergedTopLefts.push_back(m.topLeft);
        const QByteArray text = cellTextUtf8(sheet.textOf(m.topLeft));
        check(worksheet_merge_range(ws, lxw_row_t(m.topLeft.row), lxw_col_t(m.topLeft.column),
                                    lxw_row_t(m.bottomRight.row), lxw_col_t(m.bottomRight.column),
                                    text.constData(), book.format(sheet.alignOf(m.topLeft))),
              [&] { return QStringLiteral("объединение ячеек %1").arg(m.name()); });
    }

    std::sort(mergedTopLefts.begin(), mergedTopLefts.end());

    std::optional<CellRange> block;
    lxw_format *blockFormat = nullptr;

    for (const auto &[cell, content] : sheet.cells()) {
        // A merged block's top-left cell went out with its block, as it is.
        if (std::binary_search(mergedTopLefts.begin(), mergedTopLefts.end(), cell))
            continue;
        lxw_format *format = book.format(content.align ? content.align : sheet.sheetAlign());
        // So did the rest of the block, blank in the top-left cell's format;
        // only a cell formatted otherwise is written again. Cells come row by
        // row, so the block of the previous one is often this one's too.
        if (content.text.isEmpty()) {
            if (!block || !block->contains(cell)) {
                block = sheet.mergeCovering(cell);
                blockFormat = block ? book.format(sheet.alignOf(block->topLeft)) : nullptr;
            }
            if (block && blockFormat == format)
                continue;
        }
        const auto row = lxw_row_t(cell.row);
        const auto column = lxw_col_t(cell.column);
        // Always a string cell: a text starting with "=" stays text.
        const lxw_error error = content.text.isEmpty()
            ? worksheet_write_blank(ws, row, column, format)
            : worksheet_write_string(ws, row, column, cellTextUtf8(content.text).constData(), format);
        check(error, [&cell = cell] { return QStringLiteral("ячейка %1").arg(cellName(cell)); });
    }

    book.close();
}

} // namespace sheet
