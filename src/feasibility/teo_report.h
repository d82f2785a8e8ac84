#pragma once
// The feasibility report: the result pane copied into a worksheet, one line per
// row merged over columns A to E, the four header rows centred.

#include "feasibility/teo_study.h"
#include "spreadsheet/sheet_report.h"

#include <QStringList>
#include <optional>

namespace feasibility {

// The sheet is named "ТЭО" followed by the object name.
spreadsheet::SheetReport teoReport(const QStringList &paneLines, const QString &objectName);

// The same sheet with, when the study found a payback, a chart beside the
// rows: the money saved year by year, added up, against the cost of the
// works, so the payback is where the lines cross. Its data is on a second,
// hidden sheet; the first sheet's cells are those of teoReport.
spreadsheet::WorkbookReport teoWorkbookReport(const QStringList &paneLines, const QString &objectName,
                                              const std::optional<TeoPaybackFigures> &payback);

// The chart's last year: twice the payback, at least 5 and at most 15.
int paybackChartLastYear(double payback);

} // namespace feasibility
