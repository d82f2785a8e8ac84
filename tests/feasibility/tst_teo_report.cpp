// The feasibility report's operations: one pane line per row, merged over A:E,
// the four header rows centred, the rest left-aligned.

#include "feasibility/teo_report.h"
#include "spreadsheet/report_file.h"
#include "spreadsheet/worksheet.h"
#include "support/test_main.h"
#include "support/xlsx_reader.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <optional>

using namespace feasibility;

using namespace Qt::StringLiterals;
using spreadsheet::HAlign;
using spreadsheet::Op;

class TestTeoReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sheetNameFollowsTheObjectName();
    void rowsOfAPane_data();
    void rowsOfAPane();
    void paybackChart_data();
    void paybackChart();
    void paybackChartReadsBack();
};

void TestTeoReport::sheetNameFollowsTheObjectName()
{
    // The sheet name is "ТЭО" followed by the object name exactly as given, double space included.
    // An empty name leaves just the prefix.
    QCOMPARE(teoReport({u"x"_s}, u"г. Город  ул. Улица д. 10"_s).sheetName, u"ТЭОг. Город  ул. Улица д. 10"_s);
    QCOMPARE(teoReport({u"x"_s}, QString()).sheetName, u"ТЭО"_s);
}

void TestTeoReport::rowsOfAPane_data()
{
    QTest::addColumn<int>("lineCount");
    // With every fifth line empty, a five-line pane ends in an empty line, and that line still
    // gets its three operations.
    QTest::newRow("a stopped calculation: header and an empty line") << 5;
    QTest::newRow("40 lines") << 40;
    QTest::newRow("a single line") << 1;
}

void TestTeoReport::rowsOfAPane()
{
    QFETCH(int, lineCount);
    QStringList lines;
    // Empty lines are written like any other line, so they must appear in the expected operations
    // too.
    for (int i = 1; i <= lineCount; ++i)
        lines << (i % 5 == 0 ? QString() : u"строка %1"_s.arg(i));

    const spreadsheet::SheetReport report = teoReport(lines, u"Дом"_s);
    QList<Op> expected;
    // Each row gets three operations in this order: write to A, merge A to E, align. Rows 1 to 4
    // are centred and later rows are left-aligned.
    for (int row = 1; row <= lineCount; ++row) {
        const QString a = u"A"_s + QString::number(row);
        const QString e = u"E"_s + QString::number(row);
        expected << Op::write(a, lines[row - 1]) << Op::merge(a, e)
                 << Op::alignRange(a, e, row <= 4 ? HAlign::Center : HAlign::Left);
    }
    // Equal counts rule out extra operations beyond the three per row.
    QCOMPARE(report.ops.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(report.ops[i] == expected[i], qPrintable(u"operation %1 (%2)"_s.arg(i).arg(expected[i].first)));
}

// Lets an optional set of figures serve as a data column, where an empty optional means no
// payback.
Q_DECLARE_METATYPE(std::optional<TeoPaybackFigures>)

namespace {
// Thirty non-empty lines, enough to fill rows A1 to A30.
QStringList somePane()
{
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << u"строка %1"_s.arg(i);
    return lines;
}
} // namespace

void TestTeoReport::paybackChart_data()
{
    QTest::addColumn<std::optional<TeoPaybackFigures>>("figures");
    QTest::addColumn<int>("lastYear"); // 0: no chart
    // 1,16 years doubled is about 2,3, which is raised to the floor of five years.
    QTest::newRow("1,16 years: five years at least")
        << std::optional(TeoPaybackFigures{573.82, 496.05, 573.82 / 496.05}) << 5;
    // The last year is twice the payback rounded up: 3,2 gives 6,4, which becomes 7.
    QTest::newRow("3,2 years: twice, rounded up") << std::optional(TeoPaybackFigures{320, 100, 3.2}) << 7;
    // 4 doubled is exactly 8, so no rounding applies.
    QTest::newRow("exactly 4 years") << std::optional(TeoPaybackFigures{400, 100, 4}) << 8;
    // 40 doubled is 80, which is capped at 15.
    QTest::newRow("40 years: fifteen at most") << std::optional(TeoPaybackFigures{4000, 100, 40}) << 15;
    // An enormous payback still ends at the cap of 15.
    QTest::newRow("huge payback") << std::optional(TeoPaybackFigures{1e200, 1e-10, 1e210}) << 15;
    // Without a payback, or with NaN, the workbook keeps only the report sheet: no data sheet and
    // no chart.
    QTest::newRow("no payback") << std::optional<TeoPaybackFigures>() << 0;
    QTest::newRow("not a number") << std::optional(TeoPaybackFigures{1, 1, std::numeric_limits<double>::quiet_NaN()})
                                  << 0;
}

void TestTeoReport::paybackChart()
{
    QFETCH(std::optional<TeoPaybackFigures>, figures);
    QFETCH(int, lastYear);
    const QStringList lines = somePane();
    const spreadsheet::WorkbookReport report = teoWorkbookReport(lines, u"Дом"_s, figures);
    // The first sheet is the report's sheet, operation for operation.
    const spreadsheet::SheetReport alone = teoReport(lines, u"Дом"_s);
    // Adding the chart must not change the report sheet: its name and operations match
    // teoReport's.
    QCOMPARE(report.first.sheetName, alone.sheetName);
    QVERIFY(report.first.ops == alone.ops);
    if (lastYear == 0) {
        QVERIFY(report.extraSheets.isEmpty());
        QVERIFY(report.charts.isEmpty());
        return;
    }

    // Building the workbook turns the extra sheet into a second, hidden sheet that holds the
    // chart's data.
    const spreadsheet::Workbook book = spreadsheet::buildWorkbook(report);
    QCOMPARE(book.sheets.size(), 2);
    QVERIFY(book.hidden[1]);
    const spreadsheet::Worksheet &data = book.sheets[1];
    QCOMPARE(report.charts.size(), 1);
    const spreadsheet::Chart &chart = report.charts[0];
    QCOMPARE(chart.type, spreadsheet::Chart::Type::Line);
    QVERIFY(!chart.title.isEmpty() && !chart.categoryAxisTitle.isEmpty() && !chart.valueAxisTitle.isEmpty());
    // Beside the rows, which span A to E.
    QVERIFY(spreadsheet::parseCellAddress(chart.anchor)->column > spreadsheet::parseCellAddress(u"E1"_s)->column);
    QCOMPARE(chart.series.size(), 2);

    // Each series: years 0 to the last as categories; the money saved so far,
    // then the cost, as values, one a year.
    auto numberAt = [&data](spreadsheet::CellAddress cell) -> std::optional<double> {
        const auto it = data.cells().find(cell);
        return it == data.cells().end() ? std::nullopt : it->second.number;
    };
    for (int s = 0; s < 2; ++s) {
        const spreadsheet::ChartSeries &series = chart.series[s];
        QCOMPARE(series.sheet, 1);
        QVERIFY(!series.name.isEmpty());
        const auto categories = spreadsheet::CellRange::spanning(*spreadsheet::parseCellAddress(series.categoriesFirst),
                                                                 *spreadsheet::parseCellAddress(series.categoriesLast));
        const auto values = spreadsheet::CellRange::spanning(*spreadsheet::parseCellAddress(series.valuesFirst),
                                                             *spreadsheet::parseCellAddress(series.valuesLast));
        // The row span equals lastYear, so there are lastYear + 1 rows for years 0 to lastYear.
        QCOMPARE(categories.bottomRight.row - categories.topLeft.row, lastYear);
        QCOMPARE(values.bottomRight.row - values.topLeft.row, lastYear);
        for (int year = 0; year <= lastYear; ++year) {
            QCOMPARE(numberAt({categories.topLeft.row + year, categories.topLeft.column}), std::optional(double(year)));
            // The first series is the money saved so far, growing by yearlyMoney each year. The
            // second holds the cost flat. With 320 and 100, year 3 has 300 saved and year 4 has
            // 400, so the lines cross between them.
            const double expected = s == 0 ? figures->yearlyMoney * year : figures->cost;
            QCOMPARE(numberAt({values.topLeft.row + year, values.topLeft.column}), std::optional(expected));
        }
    }
}

// Written and read back with openpyxl: the first sheet as the report's, the
// data sheet hidden, the chart in the file.
void TestTeoReport::paybackChartReadsBack()
{
    // The temporary folder and the written file are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"тэо.xlsx"_s);
    const QStringList lines = somePane();
    spreadsheet::saveWorkbookAs(
        spreadsheet::buildWorkbook(teoWorkbookReport(lines, u"Дом"_s, TeoPaybackFigures{320, 100, 3.2})), path);
    const QJsonObject book = readWorkbook(path);
    const QJsonArray sheets = book.value(u"sheets"_s).toArray();
    QCOMPARE(sheets.size(), 2);
    const QJsonObject first = sheets[0].toObject();
    QCOMPARE(first.value(u"name"_s).toString(), u"ТЭОДом"_s);
    // One merged range and one written cell for each pane line.
    QCOMPARE(first.value(u"merged"_s).toArray().size(), lines.size());
    QCOMPARE(first.value(u"cells"_s).toObject().size(), lines.size());
    QCOMPARE(cellText(first, u"A30"_s), lines.last());
    QCOMPARE(sheets[1].toObject().value(u"state"_s).toString(), u"hidden"_s);
    const QString chart = book.value(u"charts"_s).toObject().value(u"xl/charts/chart1.xml"_s).toString();
    QVERIFY(chart.contains(u"<c:lineChart>"_s));
    // Eight rows, for years 0 to 7, match the last year of 7 for a 3,2-year payback.
    QVERIFY(chart.contains(u"$C$2:$C$9"_s)); // the cost, years 0 to 7
}

PODBOR_CORE_TEST_MAIN(TestTeoReport)
#include "tst_teo_report.moc"
