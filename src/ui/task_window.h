#pragma once
// The routine every task window shares with the hub: shown, the window is
// placed (over the hub, or in the middle of the screen) and the hub stops
// taking input; hidden, however it was closed (its close box, an exit menu
// item or button, Escape), the hub takes input again. So at most one task
// window is open at a time.

class QWidget;

namespace ui {

// The hub the task windows return to; set by the program at start-up.
void setHub(QWidget *hub);
QWidget *hub();

enum class Placement { OverHub, OnScreen };
void installTaskWindowRoutine(QWidget *window, Placement placement = Placement::OverHub);

} // namespace ui
