/*
 * Shows a message through the installed handler or else a modal box with one OK button, parented
 * to the active window.
 */
#include "ui/messages.h"

#include "ui/app_info.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {
Messages::Handler &handler()
{
    static Messages::Handler h;
    return h;
}
} // namespace

void Messages::setHandler(Handler h) { handler() = std::move(h); }

void Messages::show(const QString &text, Icon icon)
{
    if (handler()) {
        handler()(text, icon);
        return;
    }
    // Only Icon::Information gets an icon; Icon::None shows none.
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon, AppInfo::title(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace ui
