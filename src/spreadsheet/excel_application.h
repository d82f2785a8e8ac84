#pragma once
// The spreadsheet connection each reporting window owns (its member XLApp).
// A report is built in memory, written as an .xlsx workbook into the reports
// folder and handed to the spreadsheet application as a new, untitled document.

#include "spreadsheet/sheet_report.h"
#include "spreadsheet/spreadsheet_error.h"

#include <QString>
#include <functional>

class TExcelApplication {
public:
    // Hands a written workbook to the user; throws SpreadsheetError when it cannot.
    using Launcher = std::function<void(const QString &xlsxPath)>;

    // Carries out the report steps: connect, add a one-sheet workbook, take its
    // first worksheet, name it (made valid), format all cells (bold, right,
    // width 14), perform the report's operations, make it visible (write the
    // file and launch it), disconnect. Throws SpreadsheetError on failure;
    // nothing is handed over then. Returns the workbook's path.
    QString writeReport(const spreadsheet::SheetReport &report);
    // The same for a report with further sheets and charts.
    QString writeWorkbookReport(const spreadsheet::WorkbookReport &report);

    // Process-wide hand-off, replaced by tests to read the file instead.
    // An empty launcher restores the default (the spreadsheet application).
    static void setLauncher(Launcher launcher);
    static Launcher launcher();

    // Where workbooks are written; an empty folder restores the default
    // (spreadsheet::defaultReportsFolder: a private folder of the user's own).
    static void setReportsFolder(const QString &folder);
    static QString reportsFolder();

    // Removes reports older than 30 days from the reports folder (see
    // spreadsheet::removeOldReports). Called once at start-up; never throws.
    static void removeOldReports() noexcept;
};
