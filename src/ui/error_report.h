#pragma once
// The application-wide error report: whatever a window does not handle itself
// (a math error of a calculation, a file that cannot be read or written, a
// report that cannot be written) ends here, in an error box with the
// application's title and the error's text. The action stops; what it did so
// far stays.

#include <QString>
#include <exception>
#include <functional>

namespace ui {

namespace ErrorReport {
void show(const QString &errorText);

// The text as the box shows it: a full stop added when it does not end in one.
QString withFullStop(const QString &text);

using Handler = std::function<void(const QString &shownText)>;
// An empty handler restores the real error box.
void setHandler(Handler handler);

// Runs an action and reports any exception it throws.
void guarded(const std::function<void()> &action);
} // namespace ErrorReport

} // namespace ui
