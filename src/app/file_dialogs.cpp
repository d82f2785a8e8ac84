/*
 * Shows the open and save file dialogs through one routine, which an installed handler can replace
 * outright. Filters arrive as label|pattern pairs and are turned into Qt's filter syntax.
 */
#include "app/file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace {
FileDialogs::Handler &handler()
{
    static FileDialogs::Handler h;
    return h;
}

// A set handler answers instead of any dialog and is not given the parent. A cancelled dialog, or
// one with no selection, returns an empty string.
QString runDialog(FileDialogs::Kind kind, QWidget *parent, const QString &filter, const QString &defaultSuffix)
{
    if (handler())
        return handler()(kind, filter, defaultSuffix);
    QFileDialog dialog(parent);
    dialog.setNameFilter(FileDialogs::toQtFilter(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    if (kind == FileDialogs::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

void FileDialogs::setHandler(Handler h) { handler() = std::move(h); }

// Pairs each label with its patterns: "Text|*.txt;*.csv|All|*.*" gives "Text (*.txt *.csv);;All
// (*.*)". A trailing label without patterns is dropped.
QString FileDialogs::toQtFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    return entries.join(QStringLiteral(";;"));
}

QString FileDialogs::getOpenFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix)
{
    return runDialog(Kind::Open, parent, filter, defaultSuffix);
}

QString FileDialogs::getSaveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix)
{
    return runDialog(Kind::Save, parent, filter, defaultSuffix);
}
