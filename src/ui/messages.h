#pragma once
// The one place that shows the program's message boxes: a modal box with one
// OK button and a fixed text. Tests install a handler that records the text
// instead of blocking on a real dialog.

#include <QString>
#include <functional>

namespace ui {

namespace Messages {
// Most messages carry no icon; a few are marked as information.
enum class Icon { None, Information };

void show(const QString &text, Icon icon = Icon::None);

using Handler = std::function<void(const QString &text, Icon icon)>;
// An empty handler restores the real message box.
void setHandler(Handler handler);
} // namespace Messages

} // namespace ui
