#pragma once
#include <QString>

namespace ui {

namespace AppInfo {
// Caption of the program's message boxes and error reports.
inline QString title() { return QStringLiteral("Подбор оборудования"); }
inline QString versionMessage() { return QStringLiteral("Версия программы 2.03. Дата создания 01.07.2013"); }
} // namespace AppInfo

} // namespace ui
