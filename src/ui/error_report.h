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
// Shows the text with a full stop added when it does not end in one
// (common/error_text.h).
void show(const QString &errorText);

using Handler = std::function<void(const QString &shownText)>;
// An empty handler restores the real error box.
void setHandler(Handler handler);

// Runs an action and reports any exception it throws.
void guarded(const std::function<void()> &action);
} // namespace ErrorReport

} // namespace ui
