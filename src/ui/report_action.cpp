/*
 * Runs a report's build and write inside the error report's guarded call, with a wait cursor shown
 * for exactly that span.
 */
#include "ui/report_action.h"

#include "spreadsheet/excel_application.h"
#include "ui/error_report.h"

#include <QApplication>
#include <QCursor>

namespace ui {

namespace {
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
} // namespace

void ReportAction::run(TExcelApplication &connection, const std::function<spreadsheet::SheetReport()> &build)
{
    ErrorReport::guarded([&] {
        // Declared inside the lambda so its destructor restores the cursor during unwinding,
        // before the guarded call handles what was thrown.
        const BusyCursor busy;
        connection.writeReport(build());
    });
}

void ReportAction::runWorkbook(TExcelApplication &connection, const std::function<spreadsheet::WorkbookReport()> &build)
{
    ErrorReport::guarded([&] {
        const BusyCursor busy;
        connection.writeWorkbookReport(build());
    });
}

} // namespace ui
