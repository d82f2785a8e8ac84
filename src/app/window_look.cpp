/*
 * Gives a secondary window its object name, caption and an 8-point font. CustomizeWindowHint drops
 * the default title-bar buttons, so only the system menu and close button listed here remain.
 */
#include "app/window_look.h"

#include <QFont>
#include <QString>
#include <QWidget>

void setUpSecondaryWindow(QWidget *window, const QString &objectName, const QString &caption, Qt::WindowType frame)
{
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    window->setWindowFlags(frame | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    window->setFont(font);
}
