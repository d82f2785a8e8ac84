#include "spreadsheet/excel_application.h"

// Placeholder until the workbook writer lands.

namespace {
TExcelApplication::Launcher &currentLauncher()
{
    static TExcelApplication::Launcher launcher;
    return launcher;
}
} // namespace

void TExcelApplication::writeReport(const sheet::SheetReport &)
{
    throw SpreadsheetError(QStringLiteral("Запись отчета пока не поддерживается"));
}

void TExcelApplication::setLauncher(Launcher launcher) { currentLauncher() = std::move(launcher); }
TExcelApplication::Launcher TExcelApplication::launcher() { return currentLauncher(); }
