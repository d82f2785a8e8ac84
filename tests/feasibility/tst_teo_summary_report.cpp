// The summary workbook over blanks: the sheet as built (header, a numeric row
// per blank, reasons, the totals, the chart and its hidden data), the blank
// files read with their refusals, and the file as written, read back with
// openpyxl.

#include "feasibility/teo_blank_file.h"
#include "feasibility/teo_summary.h"
#include "feasibility/teo_summary_report.h"
#include "spreadsheet/report_file.h"
#include "spreadsheet/worksheet.h"
#include "support/test_main.h"
#include "support/xlsx_reader.h"
#include "teo_fixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>
#include <sys/stat.h>

using namespace feasibility;

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SummarySource)

namespace {
// The header texts, expected in A4 to K4, one per column.
const QStringList expectedHeaders = {u"№"_s,
                                     u"Объект"_s,
                                     u"Файл"_s,
                                     u"Экономия на отоплении, Гкал/год"_s,
                                     u"Экономия на отоплении, тыс. руб./год"_s,
                                     u"Экономия на ГВС, Гкал/год"_s,
                                     u"Экономия на ГВС, тыс. руб./год"_s,
                                     u"Экономия всего, тыс. руб./год"_s,
                                     u"Стоимость работ, тыс. руб."_s,
                                     u"Срок окупаемости, лет"_s,
                                     u"Примечание"_s};

// A fixed moment, so the date and time line in A2 has a known text.
const QDateTime madeAt(QDate(2026, 12, 7), QTime(11, 57, 40));

// The worked example with only its name, price and cost changed, which is enough to give distinct
// figures per row.
TTeoBlank building(const QString &name, double price, double cost)
{
    TTeoBlank b = workedExampleBlank();
    b.ObjectName = name;
    b.GkalPrice = price;
    b.CostTotal = cost;
    return b;
}

SummarySource good(const QString &file, const TTeoBlank &blank) { return {file, blank, {}}; }
// A source that failed to read: no blank, only the error text.
SummarySource unreadable(const QString &file, const QString &why) { return {file, std::nullopt, why}; }

// Builds a cell name such as D5 from a single column letter, so it covers columns A to Z only.
QString at(char column, int row) { return QLatin1Char(column) + QString::number(row); }

struct SheetView {
    const spreadsheet::Worksheet &sheet;
    // Returns nothing for an absent cell. The name is parsed and dereferenced directly, so it must
    // be a valid address.
    std::optional<spreadsheet::Worksheet::Cell> cell(const QString &name) const
    {
        const auto it = sheet.cells().find(*spreadsheet::parseCellAddress(name));
        if (it == sheet.cells().end())
            return std::nullopt;
        return it->second;
    }
    QString text(const QString &name) const { return sheet.textOf(*spreadsheet::parseCellAddress(name)); }
};

// Fails if the cell is missing or holds no number. Figures use the format "0.00" and the row
// number uses "0".
void compareNumber(const std::optional<spreadsheet::Worksheet::Cell> &cell, double expected, const QString &what,
                   const QString &format = u"0.00"_s)
{
    QVERIFY2(cell && cell->number, qPrintable(what + u": no number"_s));
    QVERIFY2(std::abs(*cell->number - expected) <= 1e-9 * std::max(1.0, std::abs(expected)),
             qPrintable(u"%1: %2, expected %3"_s.arg(what).arg(*cell->number, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    QCOMPARE(cell->numberFormat, format);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestTeoSummaryReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void summarySheet_data();
    void summarySheet();
    void blankFilesRead_data();
    void blankFilesRead();
    void writtenWorkbookReadsBack_data();
    void writtenWorkbookReadsBack();
};

void TestTeoSummaryReport::summarySheet_data()
{
    QTest::addColumn<QList<SummarySource>>("sources");
    // Equal inside and mean outside temperatures make the study divide by zero, so this row gets a
    // note and no figures.
    TTeoBlank flat = building(u"Склад"_s, 1606.29, 100);
    flat.TempExist = flat.TempOutMean;
    TTeoBlank nan = building(u"Баня"_s, 1606.29, 100);
    nan.LoadOt = std::numeric_limits<double>::quiet_NaN();

    // Every blank reads and studies, so each row has figures and the chart has three bars.
    QTest::newRow("three buildings") << QList<SummarySource>{
        good(u"дом.teo"_s, workedExampleBlank()), good(u"школа.teo"_s, building(u"Школа № 3"_s, 2100, 900)),
        good(u"сад.teo"_s, building(u"Детский сад"_s, 1900.5, 120))};
    // Reasons sit between rows with figures. The last name holds a line break, which the sheet
    // shows as a space.
    QTest::newRow("reasons between figures")
        << QList<SummarySource>{good(u"дом.teo"_s, workedExampleBlank()),
                                unreadable(u"short.teo"_s, u"Read beyond end of file"_s), good(u"flat.teo"_s, flat),
                                good(u"nan.teo"_s, nan), good(u"школа.teo"_s, building(u"Школа\nвторая"_s, 2100, 900))};
    // With no figures anywhere, the workbook has no chart and no data sheet.
    QTest::newRow("nothing readable") << QList<SummarySource>{unreadable(u"a.teo"_s, u"File not found"_s),
                                                              unreadable(u"b"_s, u"Not a regular file"_s)};
    QList<SummarySource> many;
    // Every seventh source from index 3 (3, 10, ..., 59) is unreadable: 9 of 60, leaving 51 rows
    // with figures.
    for (int i = 0; i < 60; ++i)
        many << (i % 7 == 3 ? unreadable(u"x%1.teo"_s.arg(i), u"File not found"_s)
                            : good(u"d%1.teo"_s.arg(i), building(u"Дом %1"_s.arg(i), 1000 + 10 * i, 100 + i)));
    QTest::newRow("sixty blanks") << many;
}

void TestTeoSummaryReport::summarySheet()
{
    QFETCH(QList<SummarySource>, sources);
    const QList<SummaryRow> rows = feasibility::studyBlanks(sources);
    const spreadsheet::Workbook book =
        spreadsheet::buildWorkbook(feasibility::summaryReport(rows, feasibility::summaryTotals(rows), madeAt));
    const SheetView s{book.first()};
    QCOMPARE(book.first().name(), u"Сводное ТЭО"_s);
    QVERIFY(!s.text(u"A1"_s).isEmpty());
    // Date and time come from madeAt, written as day.month.year and hours:minutes:seconds.
    QCOMPARE(s.text(u"A2"_s), u"Дата расчета 07.12.2026 время расчета 11:57:40"_s);
    for (qsizetype i = 0; i < expectedHeaders.size(); ++i)
        QCOMPARE(s.text(at(char('A' + i), 4)), expectedHeaders[i]);
    // Nothing lies past the last header column K.
    QCOMPARE(s.text(at('L', 4)), QString());

    // Sums worked out here from the study's rows, not from the sheet's totals.
    double sums[6] = {};
    int withFigures = 0;
    QList<double> paybacks;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Data rows start at row 5, right under the header in row 4, in the order of the sources.
        const int r = 5 + int(i);
        const SummarySource &source = sources[i];
        compareNumber(s.cell(at('A', r)), double(i + 1), u"number"_s, u"0"_s);
        const QString name = source.blank ? source.blank->ObjectName : QString();
        // Line breaks in the object name are replaced with spaces, so each row stays one line.
        QCOMPARE(s.text(at('B', r)), QString(name).replace(u'\n', u' '));
        QCOMPARE(s.text(at('C', r)), source.fileName);
        const std::optional<SummaryFigures> &f = rows[i].figures;
        // A row without figures leaves D to J empty or holding nothing, and carries its reason in
        // K.
        if (!f) {
            for (char c = 'D'; c <= 'J'; ++c)
                QVERIFY2(!s.cell(at(c, r)) || !s.cell(at(c, r))->holdsSomething(), qPrintable(at(c, r)));
            QVERIFY(!s.text(at('K', r)).isEmpty());
            QCOMPARE(s.text(at('K', r)), rows[i].note);
            continue;
        }
        const double values[] = {f->heatingGcal, f->heatingMoney, f->hotWaterGcal, f->hotWaterMoney,
                                 f->totalMoney,  f->cost,         f->payback};
        // The seven figures fill D to J, in the order of the values array.
        for (int k = 0; k < 7; ++k)
            compareNumber(s.cell(at(char('D' + k), r)), values[k], at(char('D' + k), r));
        QCOMPARE(s.text(at('K', r)), QString());
        for (int k = 0; k < 6; ++k)
            sums[k] += values[k];
        paybacks << f->payback;
        ++withFigures;
    }

    // The totals follow the last data row directly: with three blanks it is row 8.
    const int totalsRow = 5 + int(rows.size());
    QCOMPARE(s.text(at('A', totalsRow)), u"Итого"_s);
    // "Итого" spans A to C as one merged range.
    QVERIFY(book.first().merges().contains(spreadsheet::CellRange::spanning(
        *spreadsheet::parseCellAddress(at('A', totalsRow)), *spreadsheet::parseCellAddress(at('C', totalsRow)))));
    if (withFigures > 0) {
        for (int k = 0; k < 6; ++k)
            compareNumber(s.cell(at(char('D' + k), totalsRow)), sums[k], u"total "_s + QLatin1Char(char('D' + k)));
        // The total payback is total cost (column I) over total money (column H).
        compareNumber(s.cell(at('J', totalsRow)), sums[5] / sums[4], u"total payback"_s);
    } else {
        // Without figures, the totals row holds no number in D and gives a reason in K.
        QVERIFY(!s.cell(at('D', totalsRow)) || !s.cell(at('D', totalsRow))->number);
        QVERIFY(!s.text(at('K', totalsRow)).isEmpty());
    }
    // Nothing is written below the totals row.
    QVERIFY(!s.cell(at('A', totalsRow + 1)));

    // The payback of every row with figures charted, in order, from a hidden sheet.
    if (withFigures == 0) {
        QCOMPARE(book.sheets.size(), 1);
        QVERIFY(book.charts.isEmpty());
        return;
    }
    QCOMPARE(book.sheets.size(), 2);
    QVERIFY(book.hidden[1]);
    QCOMPARE(book.charts.size(), 1);
    const spreadsheet::Chart &chart = book.charts[0];
    QCOMPARE(chart.type, spreadsheet::Chart::Type::Column);
    QVERIFY(!chart.title.isEmpty() && !chart.categoryAxisTitle.isEmpty() && !chart.valueAxisTitle.isEmpty());
    // Beside the table: right of its last column.
    QVERIFY(spreadsheet::parseCellAddress(chart.anchor)->column > spreadsheet::parseCellAddress(u"K1"_s)->column);
    QCOMPARE(chart.series.size(), 1);
    const spreadsheet::ChartSeries &series = chart.series[0];
    QCOMPARE(series.sheet, 1);
    const auto values = spreadsheet::CellRange::spanning(*spreadsheet::parseCellAddress(series.valuesFirst),
                                                         *spreadsheet::parseCellAddress(series.valuesLast));
    const auto categories = spreadsheet::CellRange::spanning(*spreadsheet::parseCellAddress(series.categoriesFirst),
                                                             *spreadsheet::parseCellAddress(series.categoriesLast));
    // One value per row with figures, skipping rows with notes. In the sixty-blank case that is
    // 51.
    QCOMPARE(values.bottomRight.row - values.topLeft.row + 1, withFigures);
    QCOMPARE(categories.bottomRight.row - categories.topLeft.row + 1, withFigures);
    const SheetView data{book.sheets[1]};
    for (int k = 0; k < withFigures; ++k) {
        const spreadsheet::CellAddress value{values.topLeft.row + k, values.topLeft.column};
        compareNumber(data.cell(spreadsheet::cellName(value)), paybacks[k], u"charted payback"_s);
        // Each bar has a non-empty label from the hidden sheet.
        QVERIFY(!data.sheet.textOf({categories.topLeft.row + k, categories.topLeft.column}).isEmpty());
    }
}

void TestTeoSummaryReport::blankFilesRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error"); // empty: the blank is read
    QTest::newRow("a blank") << u"blank"_s << QString();
    QTest::newRow("missing") << u"missing"_s << u"File not found"_s;
    QTest::newRow("short") << u"short"_s << u"Read beyond end of file"_s;
    QTest::newRow("folder") << u"folder"_s << u"Not a regular file"_s;
    QTest::newRow("FIFO") << u"fifo"_s << u"Not a regular file"_s;
    QTest::newRow("huge, first record read") << u"huge"_s << QString();
}

void TestTeoSummaryReport::blankFilesRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // The name holds a no-break space and Cyrillic letters, and the reported file name must keep
    // them.
    const QString path = dir.filePath(u"дом\u00A0%1.teo"_s.arg(kind));
    if (kind == u"blank"_s || kind == u"huge"_s) {
        saveBlankFile(path, workedExampleBlank());
        if (kind == u"huge"_s) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::Append));
            // The file is extended to 64 MiB (67108864 bytes). Only the first record is read, so
            // the blank still comes back.
            QVERIFY(f.resize(qint64(64) << 20));
        }
    } else if (kind == u"short"_s) {
        // 100 bytes are too few for a blank, so reading runs past the end.
        writeFile(path, QByteArray(100, 'a'));
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir(dir.path()).mkdir(QFileInfo(path).fileName()));
    } else if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const SummarySource source = feasibility::readSummarySource(path);
    // Only the file's own name is reported, without its folder.
    QCOMPARE(source.fileName, QFileInfo(path).fileName());
    QCOMPARE(source.readError, error);
    // A blank is present exactly when there is no read error.
    QCOMPARE(source.blank.has_value(), error.isEmpty());
    if (source.blank)
        QCOMPARE(source.blank->ObjectName, workedExampleBlank().ObjectName);
}

void TestTeoSummaryReport::writtenWorkbookReadsBack_data()
{
    QTest::addColumn<bool>("withFigures");
    QTest::newRow("figures and a reason") << true;
    QTest::newRow("reasons only") << false;
}

void TestTeoSummaryReport::writtenWorkbookReadsBack()
{
    QFETCH(bool, withFigures);
    QTemporaryDir dir;
    // A file name with a line break and U+FFFF must neither split the row nor spoil the file.
    const QString oddName = u"странный\n\uFFFF.teo"_s;
    QList<SummarySource> sources{unreadable(oddName, u"Read beyond end of file"_s)};
    if (withFigures)
        sources << good(u"дом.teo"_s, workedExampleBlank()) << good(u"школа.teo"_s, building(u"Школа"_s, 2100, 900));
    const QList<SummaryRow> rows = feasibility::studyBlanks(sources);
    const QString path = dir.filePath(u"сводное.xlsx"_s);
    // A file already exists at the path, and saving must replace it with a workbook that reads.
    writeFile(path, "an older file");
    spreadsheet::saveWorkbookAs(
        spreadsheet::buildWorkbook(feasibility::summaryReport(rows, feasibility::summaryTotals(rows), madeAt)), path);

    const QJsonObject book = readWorkbook(path);
    const QJsonArray sheets = book.value(u"sheets"_s).toArray();
    QVERIFY2(!sheets.isEmpty(), "the workbook does not read back");
    const QJsonObject first = sheets[0].toObject();
    QCOMPARE(first.value(u"name"_s).toString(), u"Сводное ТЭО"_s);
    const QJsonObject cells = first.value(u"cells"_s).toObject();
    for (qsizetype i = 0; i < expectedHeaders.size(); ++i)
        QCOMPARE(cellText(first, at(char('A' + i), 4)), expectedHeaders[i]);
    // A line break in the file name must not reach the written cell.
    QVERIFY(!cellText(first, u"C5"_s).contains(u'\n'));
    QCOMPARE(cellText(first, u"K5"_s), u"Read beyond end of file."_s);
    // The row number is stored as a numeric cell, not as text.
    QCOMPARE(cells.value(u"A5"_s).toObject().value(u"type"_s).toString(), u"n"_s);

    const QJsonObject charts = book.value(u"charts"_s).toObject();
    if (!withFigures) {
        QCOMPARE(sheets.size(), 1);
        QVERIFY(!charts.contains(u"xl/charts/chart1.xml"_s));
        // A row with only a reason leaves D5 without a value.
        const QJsonValue figure = cells.value(u"D5"_s).toObject().value(u"value"_s);
        QVERIFY(figure.isNull() || figure.isUndefined());
        return;
    }
    // Sheet rows 6 and 7 hold the two good blanks. rows[r - 5] maps sheet row 5 to list index 0.
    for (const int r : {6, 7}) {
        const SummaryFigures &f = *rows[r - 5].figures;
        const double values[] = {f.heatingGcal, f.heatingMoney, f.hotWaterGcal, f.hotWaterMoney,
                                 f.totalMoney,  f.cost,         f.payback};
        for (int k = 0; k < 7; ++k) {
            const QJsonObject c = cells.value(at(char('D' + k), r)).toObject();
            QCOMPARE(c.value(u"type"_s).toString(), u"n"_s);
            QCOMPARE(c.value(u"numberFormat"_s).toString(), u"0.00"_s);
            QCOMPARE(c.value(u"value"_s).toDouble(), values[k]); // full precision, not rounded to the display
        }
    }
    // The totals row is 5 + 3 = 8, after the three data rows.
    QCOMPARE(cellText(first, u"A8"_s), u"Итого"_s);
    QCOMPARE(cells.value(u"J8"_s).toObject().value(u"numberFormat"_s).toString(), u"0.00"_s);
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(sheets[1].toObject().value(u"state"_s).toString(), u"hidden"_s);
    QVERIFY(charts.contains(u"xl/charts/chart1.xml"_s));
    const QString chart = charts.value(u"xl/charts/chart1.xml"_s).toString();
    // In the file, a column chart is stored as a bar chart element.
    QVERIFY(chart.contains(u"<c:barChart>"_s));
    QVERIFY(chart.contains(u"Срок окупаемости по объектам"_s));
}

PODBOR_CORE_TEST_MAIN(TestTeoSummaryReport)
#include "tst_teo_summary_report.moc"
