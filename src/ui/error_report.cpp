/*
 * Sends error texts to an installed handler or else to a modal critical box. The handler sits in a
 * function-local static, so it exists from its first use.
 */
#include "ui/error_report.h"

#include "common/error_text.h"
#include "ui/app_info.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {
ErrorReport::Handler &handler()
{
    static ErrorReport::Handler h;
    return h;
}
} // namespace

void ErrorReport::setHandler(Handler h) { handler() = std::move(h); }

void ErrorReport::show(const QString &errorText)
{
    const QString text = ::withFullStop(errorText);
    // The handler receives the text with the full stop already added.
    if (handler()) {
        handler()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, AppInfo::title(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void ErrorReport::guarded(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &e) {
        show(QString::fromUtf8(e.what()));
    } catch (...) {
        show(QStringLiteral("Неизвестная ошибка"));
    }
}

} // namespace ui
