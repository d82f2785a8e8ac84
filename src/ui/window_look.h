#pragma once
// The set-up the program's secondary windows share, so they keep one look.

#include <QStringList>
#include <Qt>

class QString;
class QWidget;

namespace ui {

// The installed face that stands in for the desktop fonts the windows were
// drawn for ("MS Sans Serif", "MS Reference Sans Serif"): the condensed face
// comes closest to their metrics, so texts fit the fixed control sizes.
// Naming it directly spares the fallback search an unknown family costs.
QStringList standInFamilies();

// Names the window, captions it, leaves only the system menu and the close
// button in its title bar and gives it the 8 pt "MS Sans Serif" its controls
// were placed for. `frame` is Qt::Window or Qt::Dialog.
void setUpSecondaryWindow(QWidget *window, const QString &objectName, const QString &caption, Qt::WindowType frame);

} // namespace ui
