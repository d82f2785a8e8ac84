/*
 * Cleans text for the workbook's XML with two passes of the same shape. Each pass walks UTF-16
 * units, steps over a valid high/low surrogate pair as one code point, and tests every other unit
 * with isXmlChar. xmlSafeText replaces each failing unit with U+FFFD. cellTextUtf8 first checks
 * whether a text needs any change; only then does it run xmlSafeText and insert "x005F_" after the
 * underscore of each "_xHHHH_".
 */
#include "spreadsheet/xml_text.h"

namespace spreadsheet {

namespace {
constexpr char16_t Replacement = 0xFFFD;

bool isHex(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// Whether "_xHHHH_" starts at i (an "X" counts too: escaping it is harmless).
bool escapeAt(const QString &text, qsizetype i)
{
    // Seven units are needed (underscore, x, four hex digits, underscore), and the length test
    // runs first so no at() reads past the end. Example: "_x0041_" at 0 matches, but "_x004_" is
    // one unit short.
    if (text.size() - i < 7 || text.at(i) != u'_' || (text.at(i + 1) != u'x' && text.at(i + 1) != u'X')
        || text.at(i + 6) != u'_')
        return false;
    return isHex(text.at(i + 2)) && isHex(text.at(i + 3)) && isHex(text.at(i + 4)) && isHex(text.at(i + 5));
}

} // namespace

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString xmlSafeText(const QString &text)
{
    // Most texts are safe already and are shared, not copied.
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        // A lone surrogate is tested as a single unit and fails, since 0xD800–0xDFFF lies outside
        // every isXmlChar range.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (!isXmlChar(c.unicode()))
            break;
    }
    if (i == n)
        return text;
    // The second pass resumes at the first bad unit, since everything before it passed. Each
    // replacement swaps one unit for one, so the indexes stay valid.
    QString safe = text;
    for (; i < n; ++i) {
        const QChar c = safe.at(i);
        if (c.isHighSurrogate() && i + 1 < n && safe.at(i + 1).isLowSurrogate())
            ++i;
        else if (!isXmlChar(c.unicode()))
            safe[i] = QChar(Replacement);
    }
    return safe;
}

QByteArray cellTextUtf8(const QString &text)
{
    // One look decides whether the text goes out as it is, as almost every
    // text does.
    bool plain = true;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n && plain; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
        else
            plain = isXmlChar(c.unicode()) && !(c == u'_' && escapeAt(text, i));
    }
    if (plain)
        return text.toUtf8();

    const QString safe = xmlSafeText(text);
    QString escaped;
    escaped.reserve(safe.size() + 16);
    // Example: "_x0041_" becomes "_x005F_x0041_", because the underscore is copied first and then
    // "x005F_" follows it.
    for (qsizetype i = 0; i < safe.size(); ++i) {
        escaped += safe.at(i);
        if (escapeAt(safe, i))
            escaped += QLatin1StringView("x005F_");
    }
    return escaped.toUtf8();
}

} // namespace spreadsheet
