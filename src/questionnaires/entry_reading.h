#pragma once
// How the questionnaire window's entries are read, apart from any widget.

#include <QList>
#include <QString>
#include <QStringList>

namespace questionnaires {

// The entry "Другое" of the lists that offer a free-text alternative.
inline constexpr int kOtherEntryIndex = 4;

// Every drop-down has a prompt at index 0 that is not a choice; the sheet is
// written only when none of the panel's drop-downs is left on it.
bool allDropDownsChosen(const QList<int> &selectedIndices);

// The lines of a multi-line field as the field holds them: an empty field has
// none, and a line break at the very end does not start another line.
QStringList memoLines(const QString &text);

inline QString incompleteChoiceMessage() { return QStringLiteral("Выбраны не все пункты!"); }

} // namespace questionnaires
