#pragma once
// Hands a written workbook to the user: the spreadsheet application opens it
// as a new, untitled document.

#include <QString>
#include <functional>

namespace spreadsheet {

// Opens a file with the desktop's default application; false when nothing
// could be started. Installed by the windows layer (installDesktopLauncher).
using DesktopOpener = std::function<bool(const QString &path)>;
void setDesktopOpener(DesktopOpener opener);

// LibreOffice Calc when it is on the PATH ("soffice --calc -n FILE", started
// detached: a new document from the file, not bound to it); otherwise the
// desktop's default application. Throws SpreadsheetError saying where the
// workbook was written when nothing can be started.
void openInSpreadsheetApplication(const QString &xlsxPath);

} // namespace spreadsheet
