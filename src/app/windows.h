#pragma once
#include "app/layer.h"
// The program's windows: one process-wide instance each, created hidden at
// start-up and reached through these references (null until created).

class TMainForm;
class TSelectRtForm;
class TTexOb;
class TOprList;
class TKontakt;
class TInfoForm;

extern TMainForm *MainForm;
extern TSelectRtForm *SelectRtForm;
extern TTexOb *TexOb;
extern TOprList *OprList;
extern TKontakt *Kontakt;
extern TInfoForm *InfoForm;

class QWidget;

namespace app {

// Creates every window once, hidden, in start-up order: the task windows,
// then the hub.
void createWindows();
// Destroys whichever exist, in reverse order (tests use this to start afresh).
void destroyWindows();

// The staged start the program uses, so that nothing off screen delays the
// hub's first paint: createHub() creates the hub hidden; once the hub has
// painted for the first time, createTaskWindows() runs from the event loop.
void createHub();
// Creates the task windows that do not exist yet, hidden, in start-up order
// (selection, feasibility, questionnaires, contacts, about).
void createTaskWindows();
// Called before a task window is opened: a click that arrives before the
// staged creation has run creates the windows at once.
void ensureTaskWindows();

// The task window open now, if any.
QWidget *visibleTaskWindow();

} // namespace app
