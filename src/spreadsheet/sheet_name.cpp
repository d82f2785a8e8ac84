#include "spreadsheet/sheet_name.h"

#include "spreadsheet/xml_text.h"

namespace spreadsheet {

namespace {
constexpr qsizetype MaxNameLength = 31;

bool refused(QChar c)
{
    switch (c.unicode()) {
    case u'[':
    case u']':
    case u':':
    case u'*':
    case u'?':
    case u'/':
    case u'\\':
        return true;
    default:
        // Control characters cannot even be stored in the workbook's XML.
        return c.unicode() < 0x20 || c.unicode() == 0x7F;
    }
}
} // namespace

QString defaultSheetName() { return QStringLiteral("Лист1"); }

QString validSheetName(const QString &requested)
{
    QString name = requested;
    for (QChar &c : name) {
        if (refused(c))
            c = u'_';
    }
    name = xmlSafeText(name);
    // Counted in UTF-16 units as the spreadsheet counts, never splitting a
    // surrogate pair.
    if (name.size() > MaxNameLength) {
        name.truncate(MaxNameLength);
        if (name.back().isHighSurrogate())
            name.chop(1);
    }
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    while (name.endsWith(u'\''))
        name.chop(1);

    if (name.trimmed().isEmpty())
        return defaultSheetName();
    if (name.compare(QLatin1StringView("History"), Qt::CaseInsensitive) == 0)
        return name + u'_';
    return name;
}

} // namespace spreadsheet
