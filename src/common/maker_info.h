#pragma once
// The maker's contact details printed by the program. Fictional placeholders,
// kept in this one place.

#include <QString>

namespace MakerInfo {
inline QString webSite() { return QStringLiteral("orvit.example"); }
inline QString fax() { return QStringLiteral("(000) 000-00-00"); }
inline QString email() { return QStringLiteral("zakaz@orvit.example"); }
} // namespace MakerInfo
