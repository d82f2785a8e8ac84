#include "app/startup.h"

#include "app/app_info.h"
#include "app/placement.h"
#include "app/windows.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

void prepareApplication(QApplication &app)
{
    // The program is made for Russian regional settings: decimal comma,
    // dd.MM.yyyy dates. Every number and date goes through QLocale().
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication::setApplicationName(AppInfo::title());
    // The windows name the fonts of the desktop they were drawn for; here
    // those map to a font with Cyrillic.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(QStringLiteral("MS Reference Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    app.setQuitOnLastWindowClosed(false);
}
