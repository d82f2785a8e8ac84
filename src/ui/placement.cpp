#include "ui/placement.h"

#include "ui/task_window.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {
const char *const naturalSizeProperty = "podborNaturalSize";
const char *const scrollAreaName = "ScreenFitScrollArea";

const QScreen *screenOf(const QWidget *window)
{
    if (const QWidget *hub = ui::hub(); hub && hub != window && hub->screen())
        return hub->screen();
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The window manager's frame around a window; before a window has been
// mapped its own is unknown, and the hub's (or a usual one) stands in.
QMargins frameMargins(const QWidget *window)
{
    const auto marginsOf = [](const QWidget *w) {
        const QRect frame = w->frameGeometry();
        const QRect inner = w->geometry();
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    };
    if (window->testAttribute(Qt::WA_WState_Created) && window->frameGeometry() != window->geometry())
        return marginsOf(window);
    if (const QWidget *hub = ui::hub();
        hub && hub != window && hub->isVisible() && hub->frameGeometry() != hub->geometry())
        return marginsOf(hub);
    // A usual title bar and border, so that a window is not made just too big
    // for its screen by a frame not known yet.
    return {8, 32, 8, 8};
}

QSize frameSize(const QWidget *window) { return window->size().grownBy(frameMargins(window)); }

// The size the window was made for, whether or not it is shrunk now.
QSize naturalSize(const QWidget *window)
{
    const QVariant recorded = window->property(naturalSizeProperty);
    return recorded.isValid() ? recorded.toSize() : window->size();
}

// Moves the window's content into a scroll area that fills the window. A
// main window keeps its menu and status bars outside it.
void wrapInScrollArea(QWidget *window)
{
    if (window->findChild<QScrollArea *>(QString::fromLatin1(scrollAreaName), Qt::FindDirectChildrenOnly))
        return;
    auto *area = new QScrollArea;
    area->setObjectName(QString::fromLatin1(scrollAreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        // The client area as it was made: the window less its menu and
        // status bars.
        QSize clientSize = naturalSize(window);
        if (const QWidget *menu = mainWindow->menuWidget())
            clientSize.rheight() -= menu->sizeHint().height();
        if (const auto *status = mainWindow->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly))
            if (!status->isHidden())
                clientSize.rheight() -=
                    qBound(status->minimumHeight(), status->sizeHint().height(), status->maximumHeight());
        // Its status bar's panels are cut at the window's edge rather than
        // widening the window past the screen.
        if (auto *status = mainWindow->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)) {
            status->setMinimumWidth(1);
            status->setSizePolicy(QSizePolicy::Ignored, status->sizePolicy().verticalPolicy());
        }
        QWidget *client = mainWindow->takeCentralWidget();
        if (!client) {
            delete area;
            return;
        }
        client->setFixedSize(clientSize);
        area->setWidget(client);
        mainWindow->setCentralWidget(area);
        if (area->parent() != window)
            area->setParent(window);
        return;
    }
    if (window->layout()) {
        delete area;
        return; // a laid-out window shrinks by itself
    }
    // The controls sit at fixed places in the window: they move, in order and
    // keeping their places, into one content widget of the window's size.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ScreenFitContent"));
    content->setFixedSize(naturalSize(window));
    const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        const bool hidden = child->isHidden();
        const QRect place = child->geometry();
        child->setParent(content);
        child->setGeometry(place);
        child->setVisible(!hidden);
    }
    area->setWidget(content);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
}

void keepTopLeftOnScreen(QWidget *window, QPoint topLeft)
{
    const QScreen *screen = screenOf(window);
    if (!screen) {
        window->move(topLeft);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize frame = frameSize(window);
    const int x = std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - frame.height()));
    window->move(x, y);
}
} // namespace

void fitOnScreen(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QMargins frame = frameMargins(window);
    const QSize room = screen->availableGeometry().size().shrunkBy(frame);
    const QSize natural = naturalSize(window);
    if (natural.width() <= room.width() && natural.height() <= room.height()) {
        if (window->property(naturalSizeProperty).isValid() && window->size() != natural)
            window->setFixedSize(natural); // shrunk on a smaller screen before
        return;
    }
    const bool fixed = window->minimumSize() == window->maximumSize();
    if (!window->property(naturalSizeProperty).isValid())
        window->setProperty(naturalSizeProperty, natural);
    wrapInScrollArea(window);
    const QSize fitted = natural.boundedTo(room).expandedTo(QSize(120, 80));
    if (fixed)
        window->setFixedSize(fitted);
    else
        window->resize(fitted);
}

void centerOnScreen(QWidget *window)
{
    fitOnScreen(window);
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    QRect frame(window->frameGeometry().topLeft(), frameSize(window));
    frame.moveCenter(screen->availableGeometry().center());
    keepTopLeftOnScreen(window, frame.topLeft());
}

void centerOver(QWidget *window, const QWidget *over)
{
    if (!over) {
        centerOnScreen(window);
        return;
    }
    fitOnScreen(window);
    QRect frame(window->frameGeometry().topLeft(), frameSize(window));
    frame.moveCenter(over->frameGeometry().center());
    keepTopLeftOnScreen(window, frame.topLeft());
}

void setFixedClientSize(QWidget *window, int width, int height)
{
    int menuHeight = 0;
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window); mainWindow && mainWindow->menuWidget())
        menuHeight = mainWindow->menuWidget()->sizeHint().height();
    window->setFixedSize(width, height + menuHeight);
}

} // namespace ui
