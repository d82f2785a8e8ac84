/*
 * Keeps one hub widget in a function-local QPointer and gives each task window an event filter,
 * owned by that window, that places the window and disables the hub on a programmatic show, and
 * re-enables the hub on a programmatic hide.
 */
#include "ui/task_window.h"

#include "ui/placement.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {
QPointer<QWidget> &theHub()
{
    // QPointer turns null once the hub is destroyed, so the enable calls check hub() first.
    static QPointer<QWidget> hub;
    return hub;
}

class TaskWindowRoutine : public QObject {
public:
    TaskWindowRoutine(QWidget *window, Placement placement) : QObject(window), m_placement(placement) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->spontaneous())
            return false; // the window manager's own showing and hiding (minimising) change nothing
        if (event->type() == QEvent::Show) {
            if (m_placement == Placement::OnScreen)
                centerOnScreen(window);
            else
                centerOver(window, hub());
            if (hub())
                hub()->setEnabled(false);
        } else if (event->type() == QEvent::Hide) {
            if (hub())
                hub()->setEnabled(true);
        }
        // Returning false lets the window still handle the event itself.
        return false;
    }

private:
    Placement m_placement;
};
} // namespace

void setHub(QWidget *hub) { theHub() = hub; }
QWidget *hub() { return theHub(); }

void installTaskWindowRoutine(QWidget *window, Placement placement)
{
    window->installEventFilter(new TaskWindowRoutine(window, placement));
}

} // namespace ui
