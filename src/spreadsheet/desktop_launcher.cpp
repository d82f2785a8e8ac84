#include "spreadsheet/desktop_launcher.h"

#include "spreadsheet/spreadsheet_launcher.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

void installDesktopLauncher()
{
    spreadsheet::setDesktopOpener([](const QString &path) {
        // xdg-open is what the desktop services start on a Linux desktop;
        // started directly it is watched like the spreadsheet application, so
        // that an opener that fails (no application for .xlsx files) is told
        // to the user.
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!xdgOpen.isEmpty() && spreadsheet::startSpreadsheetProgram(xdgOpen, {path}, path))
            return true;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    });
}
