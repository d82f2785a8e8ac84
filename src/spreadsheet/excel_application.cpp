#include "spreadsheet/excel_application.h"

#include "spreadsheet/report_file.h"
#include "spreadsheet/spreadsheet_launcher.h"
#include "spreadsheet/worksheet.h"

#include <QDateTime>

namespace {
TExcelApplication::Launcher &currentLauncher()
{
    static TExcelApplication::Launcher launcher;
    return launcher;
}

QString &currentReportsFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString TExcelApplication::writeReport(const spreadsheet::SheetReport &report)
{
    return writeWorkbookReport(spreadsheet::WorkbookReport{report, {}, {}});
}

QString TExcelApplication::writeWorkbookReport(const spreadsheet::WorkbookReport &report)
{
    // Connecting, adding a one-sheet workbook and taking its first worksheet
    // come down to a fresh sheet in memory; naming it, formatting all cells
    // and the report's operations are applied to it. Nothing reaches the disk
    // or the user until the whole sheet is built.
    const spreadsheet::Workbook workbook = spreadsheet::buildWorkbook(report);

    // Making it visible: the workbook is written, then handed over.
    const QString path = spreadsheet::saveReportWorkbook(workbook, reportsFolder(), QDateTime::currentDateTime());
    launcher()(path);
    // Disconnecting leaves the workbook with the user; there is nothing to close.
    return path;
}

void TExcelApplication::setLauncher(Launcher launcher) { currentLauncher() = std::move(launcher); }

TExcelApplication::Launcher TExcelApplication::launcher()
{
    if (currentLauncher())
        return currentLauncher();
    return &spreadsheet::openInSpreadsheetApplication;
}

void TExcelApplication::setReportsFolder(const QString &folder) { currentReportsFolder() = folder; }

QString TExcelApplication::reportsFolder()
{
    return currentReportsFolder().isEmpty() ? spreadsheet::defaultReportsFolder() : currentReportsFolder();
}

void TExcelApplication::removeOldReports() noexcept
{
    try {
        spreadsheet::removeOldReports(reportsFolder(), QDateTime::currentDateTime());
    } catch (...) {
        // Tidying up is never worth a failed start.
    }
}
