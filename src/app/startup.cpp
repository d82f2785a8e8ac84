#include "app/startup.h"

#include "app/windows.h"
#include "spreadsheet/desktop_launcher.h"
#include "spreadsheet/excel_application.h"
#include "spreadsheet/spreadsheet_launcher.h"
#include "ui/app_info.h"
#include "ui/error_report.h"
#include "ui/placement.h"
#include "ui/window_look.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

void app::prepareApplication(QApplication &app)
{
    // The program is made for Russian regional settings: decimal comma,
    // dd.MM.yyyy dates. Every number and date goes through QLocale().
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication::setApplicationName(ui::AppInfo::title());
    // Where a window names a font of the desktop it was drawn for, it gets
    // the face that stands in for it (the hub names that face directly).
    const QStringList closest = ui::standInFamilies();
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), closest);
    QFont::insertSubstitutions(QStringLiteral("MS Reference Sans Serif"), closest);
    // Qt's own texts (file dialogs, message box buttons) in Russian too.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/podbor-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    app.setQuitOnLastWindowClosed(false);
    installDesktopLauncher();
    // A spreadsheet application that fails soon after it was handed a report
    // is reported with the report's file, so the work is not lost.
    spreadsheet::setLaunchFailureHandler([](const QString &message) { ui::ErrorReport::show(message); });
    // Desktops match the windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvit.podbor"));
    TExcelApplication::removeOldReports();
}
