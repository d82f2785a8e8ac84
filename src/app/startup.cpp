#include "app/startup.h"

#include "app/app_info.h"
#include "app/placement.h"
#include "app/windows.h"
#include "spreadsheet/desktop_launcher.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QLocale>
#include <QStringList>

void prepareApplication(QApplication &app)
{
    // The program is made for Russian regional settings: decimal comma,
    // dd.MM.yyyy dates. Every number and date goes through QLocale().
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication::setApplicationName(AppInfo::title());
    // The windows name the fonts of the desktop they were drawn for; here
    // those map to a font with Cyrillic.
    // The condensed face comes closest to their metrics, so texts fit the
    // fixed control sizes.
    const QStringList closest = {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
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
}
