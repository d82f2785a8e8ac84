#include "ui/window_look.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace ui {

QStringList standInFamilies() { return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")}; }

void setUpSecondaryWindow(QWidget *window, const QString &objectName, const QString &caption, Qt::WindowType frame)
{
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    window->setWindowFlags(frame | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    // The logical name stays the window's font family; it resolves to the
    // stand-in face through the substitution made at start-up, at the cost
    // of one fallback search, paid after the hub's first paint.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    window->setFont(font);
}

} // namespace ui
