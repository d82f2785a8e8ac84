#pragma once
// The one way a window turns a report button press into a workbook: the
// report is built and written with the busy cursor showing (a long
// questionnaire takes a moment), and whatever fails goes to the error report
// once the cursor is back.

#include "spreadsheet/sheet_report.h"

#include <functional>

class TExcelApplication;

namespace ui {

namespace ReportAction {
void run(TExcelApplication &connection, const std::function<spreadsheet::SheetReport()> &build);
// The same for a report with further sheets; what build throws is reported too.
void runWorkbook(TExcelApplication &connection, const std::function<spreadsheet::WorkbookReport()> &build);
} // namespace ReportAction

} // namespace ui
