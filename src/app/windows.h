#pragma once
// The program's windows: one process-wide instance each, created hidden at
// start-up and reached through these references.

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

// Creates every window once, hidden, in start-up order: the task windows,
// then the hub.
void createWindows();
// Destroys them in reverse order (tests use this to start afresh).
void destroyWindows();

class QWidget;
// The hub as a plain window, for placing task windows over it (null before start-up).
QWidget *hubWidget();

// Every task window calls this when it closes, however it was closed.
void enableHub();
