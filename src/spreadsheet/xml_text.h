#pragma once
// Texts as the workbook's XML can hold them. XML 1.0 has no way to store NUL,
// the other control characters but tab, line feed and carriage return, a lone
// surrogate or U+FFFE and U+FFFF: a workbook carrying one does not open.

#include <QByteArray>
#include <QString>

namespace spreadsheet {

// Whether XML 1.0 can hold the code point (its Char production).
bool isXmlChar(char32_t codePoint);

// The text with every code point XML cannot hold replaced by U+FFFD
// (NUL included: a text is never cut short).
QString xmlSafeText(const QString &text);

// A cell's text as the library stores it, in UTF-8: made safe as above, and
// with the "_" of every "_xHHHH_" in the text written as "_x005F_", since the
// spreadsheet reads "_xHHHH_" in a cell as the character HHHH.
QByteArray cellTextUtf8(const QString &text);

} // namespace spreadsheet
