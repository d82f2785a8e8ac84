#pragma once
// The one place that shows file dialogs. Tests install a handler that answers
// with a file name (or an empty one for "cancelled") instead of a real dialog.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace ui {

namespace FileDialogs {
enum class Kind { Open, Save, OpenSeveral };

// filter uses the "Описание|*.ext|Описание|*.*" form; defaultSuffix has no dot.
// The save dialog asks before replacing an existing file.
// Returns the chosen path, or an empty string when the user cancelled.
QString getOpenFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix);
QString getSaveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix);
// Several existing files at once, in the order the dialog gives them; an
// empty list when the user cancelled.
QStringList getOpenFileNames(QWidget *parent, const QString &filter, const QString &defaultSuffix);

// "Файл ТЭО|*.teo|Все файлы|*.*" as Qt's "Файл ТЭО (*.teo);;Все файлы (*.*)".
QString toQtFilter(const QString &filter);

using Handler = std::function<QString(Kind kind, const QString &filter, const QString &defaultSuffix)>;
// An empty handler restores the real dialogs.
void setHandler(Handler handler);

// Answers getOpenFileNames instead of the real dialog. Without one, a handler
// installed above answers it (with Kind::OpenSeveral) as one file, so a test
// never meets a real dialog.
using SeveralHandler = std::function<QStringList(const QString &filter, const QString &defaultSuffix)>;
void setSeveralHandler(SeveralHandler handler);
} // namespace FileDialogs

} // namespace ui
