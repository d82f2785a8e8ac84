/*
 * Turns the result pane's lines into spreadsheet operations. teoReport writes each line into its
 * own merged row. teoWorkbookReport adds a payback chart to that sheet, with the chart's data on a
 * second sheet. The chart covers years 0 to paybackChartLastYear, so the crossing of its two
 * series falls within it for paybacks up to 15 years.
 */
#include "feasibility/teo_report.h"

#include "common/one_line_text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace feasibility {

namespace {
// These are the rows of studyHeader's title, system, name and price.
constexpr int headerRows = 4;
}

spreadsheet::SheetReport teoReport(const QStringList &paneLines, const QString &objectName)
{
    spreadsheet::SheetReport report;
    report.sheetName = QStringLiteral("ТЭО") + oneLineText(objectName);
    // Line i goes to row i + 1, and each row is written, merged over A:E, then aligned, in that
    // order.
    for (qsizetype i = 0; i < paneLines.size(); ++i) {
        const QString row = QString::number(i + 1);
        const QString first = QStringLiteral("A") + row;
        const QString last = QStringLiteral("E") + row;
        report.ops << spreadsheet::Op::write(first, paneLines[i]) << spreadsheet::Op::merge(first, last)
                   << spreadsheet::Op::alignRange(
                          first, last, i < headerRows ? spreadsheet::HAlign::Center : spreadsheet::HAlign::Left);
    }
    return report;
}

// A payback of 3.2 gives ceil(6.4) = 7. A payback of 1 gives 2, raised to 5, and 10 gives 20, cut
// to 15.
int paybackChartLastYear(double payback)
{
    // Compared as a double first: a huge payback must not overflow the int.
    return int(std::clamp(std::ceil(2 * payback), 5.0, 15.0));
}

spreadsheet::WorkbookReport teoWorkbookReport(const QStringList &paneLines, const QString &objectName,
                                              const std::optional<TeoPaybackFigures> &payback)
{
    spreadsheet::WorkbookReport report{teoReport(paneLines, objectName), {}, {}};
    // Without a payback, or with any non-finite figure, only the text sheet is returned.
    if (!payback || !std::isfinite(payback->payback) || !std::isfinite(payback->cost)
        || !std::isfinite(payback->yearlyMoney))
        return report;

    using spreadsheet::Op;
    const QString savedTitle = QStringLiteral("Экономия нарастающим итогом, тыс. руб.");
    const QString costTitle = QStringLiteral("Стоимость работ, тыс. руб.");
    spreadsheet::ExtraSheet data{QStringLiteral("Окупаемость"), true, {}};
    data.ops << Op::write(QStringLiteral("A1"), QStringLiteral("Год")) << Op::write(QStringLiteral("B1"), savedTitle)
             << Op::write(QStringLiteral("C1"), costTitle);
    const int lastYear = paybackChartLastYear(payback->payback);
    // Year 0 goes in row 2 under the titles in row 1, so a last year of 7 ends in row 9. Column B
    // grows by yearlyMoney each year, while column C stays at the cost.
    for (int year = 0; year <= lastYear; ++year) {
        const QString row = QString::number(year + 2);
        data.ops << Op::numberCell(QStringLiteral("A") + row, year, QStringLiteral("0"))
                 << Op::numberCell(QStringLiteral("B") + row, payback->yearlyMoney * year)
                 << Op::numberCell(QStringLiteral("C") + row, payback->cost);
    }
    report.extraSheets << data;

    // The same last row bounds the ranges of both series.
    const QString lastRow = QString::number(lastYear + 2);
    spreadsheet::Chart chart;
    chart.type = spreadsheet::Chart::Type::Line;
    chart.title = QStringLiteral("Окупаемость: %1 лет").arg(QLocale().toString(payback->payback, 'f', 2));
    chart.categoryAxisTitle = QStringLiteral("Год");
    chart.valueAxisTitle = QStringLiteral("тыс. руб.");
    // Beside the rows, which are merged over A to E.
    chart.anchor = QStringLiteral("G1");
    chart.series << spreadsheet::ChartSeries{savedTitle,           1,
                                             QStringLiteral("A2"), QStringLiteral("A") + lastRow,
                                             QStringLiteral("B2"), QStringLiteral("B") + lastRow}
                 << spreadsheet::ChartSeries{costTitle,
                                             1,
                                             QStringLiteral("A2"),
                                             QStringLiteral("A") + lastRow,
                                             QStringLiteral("C2"),
                                             QStringLiteral("C") + lastRow};
    report.charts << chart;
    return report;
}

} // namespace feasibility
