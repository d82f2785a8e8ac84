/*
 * Reads blank files into summary sources and turns the studied rows and their totals into a
 * workbook built from spreadsheet operations. Loading catches any std::exception and keeps its
 * text, so a bad file yields a row with a note and the other files still load. summaryReport
 * writes the title and time into rows 1 and 2 and the headers just above summaryFirstRow. It then
 * writes one row per blank and finally "Итого". Each row with figures also adds its label and
 * payback to a separate chart-data sheet, and the chart's series points at the filled range of
 * that sheet.
 */
#include "feasibility/teo_summary_report.h"

#include "common/one_line_text.h"
#include "feasibility/teo_blank_file.h"

#include <QFileInfo>
#include <QLocale>

#include <exception>
#include <iterator>

namespace feasibility {

namespace {
using spreadsheet::HAlign;
using spreadsheet::Op;

// Builds an A1-style address from one letter, e.g. cell('J', 5) gives "J5"; a single char reaches
// only columns A to Z.
QString cell(char column, int row) { return QLatin1Char(column) + QString::number(row); }

// Columns of the sheet, as summaryHeaders lists them.
constexpr char numberColumn = 'A', nameColumn = 'B', fileColumn = 'C', paybackColumn = 'J', noteColumn = 'K';
// The seven number columns, in the order of the values written per row. The last one is the
// payback column J, so the totals loop, which writes six sums, stops at I.
constexpr char figureColumns[] = {'D', 'E', 'F', 'G', 'H', 'I', 'J'};

// A chart's category: the row's number and name, short enough for an axis.
QString chartLabel(const SummaryRow &row)
{
    // A name longer than 30 characters keeps 29 and gains an ellipsis, so a 35-character name
    // becomes its first 29 characters plus "…", 30 in all.
    constexpr qsizetype longest = 30;
    QString name = oneLineText(row.objectName).simplified();
    // A name that is empty, or only blanks, is replaced by the file's name.
    if (name.isEmpty())
        name = oneLineText(row.fileName);
    if (name.size() > longest)
        name = name.left(longest - 1) + QChar(0x2026);
    return QString::number(row.number) + QStringLiteral(". ") + name;
}

void writeLeft(QList<Op> &ops, const QString &at, const QString &text)
{
    // Text cells are aligned left; numbers keep the sheet's own alignment.
    ops << Op::write(at, text) << Op::alignRange(at, at, HAlign::Left);
}
} // namespace

SummarySource readSummarySource(const QString &path)
{
    SummarySource source;
    // Only the file's name goes into the row; the folder is dropped.
    source.fileName = QFileInfo(path).fileName();
    try {
        source.blank = loadBlankFile(path);
    } catch (const std::exception &e) {
        // what() is taken in the local 8-bit encoding. The blank stays empty, which
        // studyForSummary reads as a failed read.
        source.readError = QString::fromLocal8Bit(e.what());
    }
    return source;
}

QList<SummarySource> readSummarySources(const QStringList &paths)
{
    QList<SummarySource> sources;
    sources.reserve(paths.size());
    for (const QString &path : paths)
        sources << readSummarySource(path);
    return sources;
}

QStringList summaryHeaders()
{
    return {QStringLiteral("№"),
            QStringLiteral("Объект"),
            QStringLiteral("Файл"),
            QStringLiteral("Экономия на отоплении, Гкал/год"),
            QStringLiteral("Экономия на отоплении, тыс. руб./год"),
            QStringLiteral("Экономия на ГВС, Гкал/год"),
            QStringLiteral("Экономия на ГВС, тыс. руб./год"),
            QStringLiteral("Экономия всего, тыс. руб./год"),
            QStringLiteral("Стоимость работ, тыс. руб."),
            QStringLiteral("Срок окупаемости, лет"),
            QStringLiteral("Примечание")};
}

spreadsheet::WorkbookReport summaryReport(const QList<SummaryRow> &rows, const SummaryTotals &totals,
                                          const QDateTime &madeAt)
{
    spreadsheet::WorkbookReport report;
    report.first.sheetName = QStringLiteral("Сводное ТЭО");
    QList<Op> &ops = report.first.ops;
    // About 16 operations per row plus the fixed ones; this is only a capacity hint.
    ops.reserve(rows.size() * 16 + 64);

    const QLocale locale;
    writeLeft(ops, cell('A', 1), QStringLiteral("Сводное технико-экономическое обоснование по заготовкам"));
    // The Russian long time format would print the time zone as well.
    writeLeft(ops, cell('A', 2),
              QStringLiteral("Дата расчета ") + locale.toString(madeAt.date(), QLocale::ShortFormat)
                  + QStringLiteral(" время расчета ") + locale.toString(madeAt.time(), QStringLiteral("HH:mm:ss")));

    const QStringList headers = summaryHeaders();
    // With summaryFirstRow at 5, the headers go in row 4.
    const int headerRow = summaryFirstRow - 1;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        // 'A' + i spreads the eleven headers over A to K.
        const QString at = cell(char('A' + i), headerRow);
        ops << Op::write(at, headers[i]) << Op::alignRange(at, at, HAlign::Center);
    }
    // Wide enough for the header's bold text, the name, file and note wider.
    ops << Op::columnWidth(cell(numberColumn, 1), cell(numberColumn, 1), 6)
        << Op::columnWidth(cell(nameColumn, 1), cell(nameColumn, 1), 40)
        << Op::columnWidth(cell(fileColumn, 1), cell(fileColumn, 1), 24);
    for (const char column : figureColumns)
        ops << Op::columnWidth(cell(column, 1), cell(column, 1), double(headers[column - 'A'].size()) + 4);
    ops << Op::columnWidth(cell(noteColumn, 1), cell(noteColumn, 1), 60);

    spreadsheet::ExtraSheet chartData{QStringLiteral("Данные диаграммы"), true, {}};
    // charted counts the rows put on the chart sheet and is also the row they go to there; that
    // sheet starts at row 1 and has no header.
    int charted = 0;
    int r = summaryFirstRow;
    for (const SummaryRow &row : rows) {
        ops << Op::numberCell(cell(numberColumn, r), row.number, QStringLiteral("0"));
        writeLeft(ops, cell(nameColumn, r), oneLineText(row.objectName));
        writeLeft(ops, cell(fileColumn, r), oneLineText(row.fileName));
        if (row.figures) {
            const SummaryFigures &f = *row.figures;
            const double values[] = {f.heatingGcal, f.heatingMoney, f.hotWaterGcal, f.hotWaterMoney,
                                     f.totalMoney,  f.cost,         f.payback};
            for (std::size_t i = 0; i < std::size(figureColumns); ++i)
                ops << Op::numberCell(cell(figureColumns[i], r), values[i]);
            ++charted;
            // The chart sheet holds the label in column A and the payback in column B, one row per
            // row with figures.
            chartData.ops << Op::write(cell('A', charted), chartLabel(row))
                          << Op::numberCell(cell('B', charted), f.payback);
        }
        if (!row.note.isEmpty())
            writeLeft(ops, cell(noteColumn, r), oneLineText(row.note));
        ++r;
    }

    // r is now one past the last blank: with three blanks in rows 5 to 7, the totals go in row 8.
    const QString totalsAt = cell(numberColumn, r);
    // The "Итого" caption spans the number, name and file columns.
    ops << Op::write(totalsAt, QStringLiteral("Итого")) << Op::merge(totalsAt, cell(fileColumn, r))
        << Op::alignRange(totalsAt, cell(fileColumn, r), HAlign::Left);
    if (totals.rowsWithFigures > 0) {
        const double sums[] = {totals.heatingGcal,   totals.heatingMoney, totals.hotWaterGcal,
                               totals.hotWaterMoney, totals.totalMoney,   totals.cost};
        for (std::size_t i = 0; i < std::size(sums); ++i)
            ops << Op::numberCell(cell(figureColumns[i], r), sums[i]);
        // An empty payback means the division of the totals failed, so a note is written in its
        // place.
        if (totals.payback)
            ops << Op::numberCell(cell(paybackColumn, r), *totals.payback);
        else
            writeLeft(ops, cell(noteColumn, r),
                      QStringLiteral("Общий срок окупаемости не определен: экономия равна нулю."));
    } else {
        writeLeft(ops, cell(noteColumn, r), QStringLiteral("Ни одна заготовка не рассчитана."));
    }

    // Without rows that have figures, neither the chart sheet nor the chart is added.
    if (charted > 0) {
        report.extraSheets << chartData;
        spreadsheet::Chart chart;
        chart.type = spreadsheet::Chart::Type::Column;
        chart.title = QStringLiteral("Срок окупаемости по объектам");
        chart.categoryAxisTitle = QStringLiteral("Объект");
        chart.valueAxisTitle = QStringLiteral("Срок окупаемости, лет");
        // Beside the table, one column apart, level with the header.
        chart.anchor = cell(char(noteColumn + 2), headerRow);
        // Categories come from A1:A{charted} and values from B1:B{charted} of the chart sheet, so
        // the range grows with the charted rows.
        chart.series << spreadsheet::ChartSeries{QStringLiteral("Срок окупаемости, лет"),
                                                 1,
                                                 cell('A', 1),
                                                 cell('A', charted),
                                                 cell('B', 1),
                                                 cell('B', charted)};
        report.charts << chart;
    }
    return report;
}

} // namespace feasibility
