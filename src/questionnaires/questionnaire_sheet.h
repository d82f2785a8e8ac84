#pragma once
// The one procedure behind the three questionnaire sheets. A questionnaire is
// described as data (its rows with their kinds and texts, its free text and
// where the footer goes); buildQuestionnaireReport turns that description into
// the worksheet operations, row by row: merge, alignment, then the texts.

#include "questionnaires/customer_entries.h"
#include "spreadsheet/sheet_report.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace questionnaires {

// How a row is laid out: which of its cells are merged and how A to C align.
enum class RowKind {
    Title,     // A:C merged, centre; the title in A
    DateLine,  // A:C merged, centre; when the list was filled in
    Heading,   // A:C merged, centre; a section heading in A
    Pair,      // B:C merged, left; label in A, value in B
    Triple,    // nothing merged, left; label in A, value in B, unit in C if any
    WideLabel, // A:B merged, left; label in A, value in C
    FullWidth, // A:C merged, left; one text in A
    Footer,    // A:C merged, centre; where to send the list
};

struct Row {
    int number = 0;
    RowKind kind = RowKind::FullWidth;
    QString a;
    std::optional<QString> b; // nothing is written into B without a value
    std::optional<QString> c;

    static Row title(int n, const QString &text) { return {n, RowKind::Title, text, {}, {}}; }
    static Row dateLine(int n, const QString &text) { return {n, RowKind::DateLine, text, {}, {}}; }
    static Row heading(int n, const QString &text) { return {n, RowKind::Heading, text, {}, {}}; }
    static Row pair(int n, const QString &label, const QString &value) { return {n, RowKind::Pair, label, value, {}}; }
    static Row pairWithoutValue(int n, const QString &label) { return {n, RowKind::Pair, label, {}, {}}; }
    static Row triple(int n, const QString &label, const QString &value)
    {
        return {n, RowKind::Triple, label, value, {}};
    }
    static Row triple(int n, const QString &label, const QString &value, const QString &unit)
    {
        return {n, RowKind::Triple, label, value, unit};
    }
    static Row wideLabel(int n, const QString &label, const QString &value)
    {
        return {n, RowKind::WideLabel, label, {}, value};
    }
    static Row fullWidth(int n, const QString &text) { return {n, RowKind::FullWidth, text, {}, {}}; }
    static Row footer(int n, const QString &text) { return {n, RowKind::Footer, text, {}, {}}; }
};

struct QuestionnaireSheet {
    QString sheetName;
    QList<Row> rows;      // the fixed rows, top-down
    QStringList freeText; // one full-width row per line
    int firstFreeTextRow = 0;
    int footerRowBase = 0; // the footer goes into row footerRowBase + freeText.size()
};

// "Дата заполнения 07.12.2026 время заполнения 11:57:40" in the program's
// regional settings (the time without the zone the long format would add).
QString dateLineText(const QDateTime &filledAt);

// Where to send the filled list: the maker's fax and e-mail.
QString footerText();

// The rows every questionnaire opens with: title, date line, the customer and
// the object's name and address. A non-empty objectHeading gets a heading row
// of its own before the object, which moves the object rows down by one.
QList<Row> openingRows(const QString &title, const QDateTime &filledAt, const CustomerEntries &customer,
                       const QString &objectHeading = {});

spreadsheet::SheetReport buildQuestionnaireReport(const QuestionnaireSheet &sheet);

// Final widths of the three used columns, in the spreadsheet's character units.
inline constexpr double kWidthA = 70;
inline constexpr double kWidthB = 20;
inline constexpr double kWidthC = 31;

} // namespace questionnaires
