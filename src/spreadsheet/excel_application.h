#pragma once
// The spreadsheet connection each reporting window owns (its member XLApp).
// A report is built in memory, written as an .xlsx workbook into the reports
// folder and handed to the spreadsheet application as a new, untitled document.

#include "spreadsheet/sheet_report.h"

#include <QString>
#include <functional>
#include <stdexcept>

class SpreadsheetError : public std::runtime_error {
public:
    explicit SpreadsheetError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

class TExcelApplication {
public:
    // Hands a written workbook to the user; throws SpreadsheetError when it cannot.
    using Launcher = std::function<void(const QString &xlsxPath)>;

    // Carries out the report steps: connect, add a one-sheet workbook, take its
    // first worksheet, name it (made valid), format all cells (bold, right,
    // width 14), perform the report's operations, make it visible (write the
    // file and launch it), disconnect. Throws SpreadsheetError on failure;
    // nothing is handed over then.
    void writeReport(const sheet::SheetReport &report);

    // Process-wide hand-off, replaced by tests to read the file instead.
    static void setLauncher(Launcher launcher);
    static Launcher launcher();
};
