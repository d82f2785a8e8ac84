#pragma once
class QWidget;

namespace ui {

// Centres a top-level window on the screen the hub is on (or the primary one).
void centerOnScreen(QWidget *window);
// Centres a top-level window over another window.
void centerOver(QWidget *window, const QWidget *over);
// Makes the client area of a top-level window exactly width x height, fixed;
// a main window's menu bar is added on top of it.
void setFixedClientSize(QWidget *window, int width, int height);

// Both centring calls also keep the window on its screen: its top-left lies
// within the screen's available area, and a window larger than that area
// shows its content in a scroll area, so every control can still be reached.
// A window that fits keeps its size and layout untouched.
void fitOnScreen(QWidget *window);

} // namespace ui
