#include "spreadsheet/desktop_launcher.h"

#include "spreadsheet/spreadsheet_launcher.h"

#include <QDesktopServices>
#include <QUrl>

void installDesktopLauncher()
{
    spreadsheet::setDesktopOpener([](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
}
