#pragma once
// The one place that shows the program's message boxes: a modal box with one
// OK button and a fixed text. Tests install a handler that records the text
// instead of blocking on a real dialog.

#include <QString>
#include <functional>

namespace Messages {
void show(const QString &text);

using Handler = std::function<void(const QString &text)>;
// An empty handler restores the real message box.
void setHandler(Handler handler);
} // namespace Messages
