#pragma once
// The set-up the program's secondary windows share, so they keep one look.

#include <Qt>

class QString;
class QWidget;

// Names the window, captions it, leaves only the system menu and the close
// button in its title bar and gives it the 8 pt "MS Sans Serif" its controls
// were placed for. `frame` is Qt::Window or Qt::Dialog.
void setUpSecondaryWindow(QWidget *window, const QString &objectName, const QString &caption, Qt::WindowType frame);
