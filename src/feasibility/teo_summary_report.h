#pragma once
// The summary feasibility workbook over saved blanks: the blank files read,
// and the sheet "Сводное ТЭО" with one row of figures per blank, the totals
// and a chart of the payback by object.

#include "feasibility/teo_summary.h"
#include "spreadsheet/sheet_report.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace feasibility {

// A blank file read for the summary: its record, or why it could not be read,
// worded as the window's error report words it.
SummarySource readSummarySource(const QString &path);
QList<SummarySource> readSummarySources(const QStringList &paths);

// The header row of the summary sheet, column A on.
QStringList summaryHeaders();

// The first row of blanks on the summary sheet; the header row is just above it.
inline constexpr int summaryFirstRow = 5;

// The workbook: the title, the date and time it was made, the header, a row
// per blank in their order (figures as numbers at full precision shown with
// two decimals; a row without figures keeps its number, name and file with
// the reason in the last column), then "Итого". The payback of every row with
// figures is charted beside the table from a hidden sheet; without such rows
// there is neither.
spreadsheet::WorkbookReport summaryReport(const QList<SummaryRow> &rows, const SummaryTotals &totals,
                                          const QDateTime &madeAt);

} // namespace feasibility
