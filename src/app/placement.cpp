/*
 * Positions windows: centring goes by the frame geometry, so the title bar and borders count, and
 * the fixed client size adds a main window's menu bar.
 */
#include "app/placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

void centerOnScreen(QWidget *window)
{
    // A window not yet on a screen falls back to the primary one; with no screen at all it stays
    // put.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void centerOver(QWidget *window, const QWidget *over)
{
    if (!over) {
        centerOnScreen(window);
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(over->frameGeometry().center());
    window->move(frame.topLeft());
}

void setFixedClientSize(QWidget *window, int width, int height)
{
    int menuHeight = 0;
    // A 21 px menu bar turns a requested 953 x 425 into a fixed 953 x 446.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window); mainWindow && mainWindow->menuWidget())
        menuHeight = mainWindow->menuWidget()->sizeHint().height();
    window->setFixedSize(width, height + menuHeight);
}
