/*
 * Helpers that check drop-down choices and split multi-line text.
 */
#include "questionnaires/entry_reading.h"

#include <algorithm>

namespace questionnaires {

bool allDropDownsChosen(const QList<int> &selectedIndices)
{
    return std::all_of(selectedIndices.begin(), selectedIndices.end(), [](int index) { return index > 0; });
}

QStringList memoLines(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = plain.split(u'\n');
    // split always returns at least one element, so last() is valid even for empty text.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace questionnaires
