/*
 * Turns row descriptions into worksheet operations. layoutOf and mergeTo give each row kind its
 * merged range and alignment, and appendRow emits a row's merge, alignment and writes.
 * buildQuestionnaireReport walks the fixed rows, then the free text, then the footer, and ends
 * with the three column widths. openingRows and the two text helpers supply the rows every
 * questionnaire starts and ends with.
 */
#include "questionnaires/questionnaire_sheet.h"

#include "common/maker_info.h"

#include <QLocale>

namespace questionnaires {

namespace {

struct Layout {
    QChar mergeFrom; // '\0' when nothing is merged
    spreadsheet::HAlign align;
};

Layout layoutOf(RowKind kind)
{
    using spreadsheet::HAlign;
    switch (kind) {
    case RowKind::Title:
    case RowKind::DateLine:
    case RowKind::Heading:
    case RowKind::Footer:
        return {u'A', HAlign::Center};
    case RowKind::Pair:
        return {u'B', HAlign::Left};
    case RowKind::Triple:
        return {QChar(), HAlign::Left};
    case RowKind::WideLabel:
        return {u'A', HAlign::Left};
    case RowKind::FullWidth:
        return {u'A', HAlign::Left};
    }
    // Reached only with a value outside the enumerators; such a row is laid out like a Triple.
    return {QChar(), HAlign::Left};
}

// Only WideLabel stops at B; every other merged kind runs to C.
QChar mergeTo(RowKind kind) { return kind == RowKind::WideLabel ? u'B' : u'C'; }

// Example: cell(u'B', 5) gives "B5".
QString cell(QChar column, int row) { return column + QString::number(row); }

void appendRow(QList<spreadsheet::Op> &ops, const Row &row)
{
    // Example, a Pair in row 4: merge B4:C4, align A4:C4 left, write the label to A4 and the value
    // to B4; C4 is not written because c is empty.
    const Layout layout = layoutOf(row.kind);
    if (!layout.mergeFrom.isNull())
        ops << spreadsheet::Op::merge(cell(layout.mergeFrom, row.number), cell(mergeTo(row.kind), row.number));
    // Alignment always covers A to C, whether or not the row is merged.
    ops << spreadsheet::Op::alignRange(cell(u'A', row.number), cell(u'C', row.number), layout.align);
    ops << spreadsheet::Op::write(cell(u'A', row.number), row.a);
    if (row.b)
        ops << spreadsheet::Op::write(cell(u'B', row.number), *row.b);
    if (row.c)
        ops << spreadsheet::Op::write(cell(u'C', row.number), *row.c);
}

} // namespace

QString dateLineText(const QDateTime &filledAt)
{
    // A default-constructed QLocale follows the application's default locale, so the short date
    // format changes with it, while the time uses a fixed pattern.
    const QLocale locale;
    return QStringLiteral("Дата заполнения ") + locale.toString(filledAt.date(), QLocale::ShortFormat)
        + QStringLiteral(" время заполнения ") + locale.toString(filledAt.time(), QStringLiteral("HH:mm:ss"));
}

QString footerText()
{
    return QStringLiteral("ДАННЫЙ ОПРОСНЫЙ ЛИСТ НАПРАВТЕ ПО ФАКСУ") + MakerInfo::fax()
        + QStringLiteral(" ИЛИ ПО АДРЕСУ ") + MakerInfo::email();
}

QList<Row> openingRows(const QString &title, const QDateTime &filledAt, const CustomerEntries &customer,
                       const QString &objectHeading)
{
    QList<Row> rows{
        Row::title(1, title),
        Row::dateLine(2, dateLineText(filledAt)),
        Row::heading(3, QStringLiteral("СВЕДЕНИЯ О ЗАКАЗЧИКЕ")),
        Row::pair(4, QStringLiteral("Организация (предприятие)"), customer.organisation),
        Row::pair(5, QStringLiteral("ФИО руководителя"), customer.head),
        Row::pair(6, QStringLiteral("ФИО, должность заполнившего опросный лист"), customer.filledBy),
        Row::pair(7, QStringLiteral("Контактный телефон, факс"), customer.phone),
    };
    int next = 8;
    // With a heading, the object rows move to 9 and 10; without one, they are rows 8 and 9.
    if (!objectHeading.isEmpty())
        rows << Row::heading(next++, objectHeading);
    rows << Row::pair(next, QStringLiteral("Наименование объекта"), customer.objectName)
         << Row::pair(next + 1, QStringLiteral("Адрес объекта"), customer.objectAddress);
    return rows;
}

spreadsheet::SheetReport buildQuestionnaireReport(const QuestionnaireSheet &sheet)
{
    spreadsheet::SheetReport report;
    report.sheetName = sheet.sheetName;
    for (const Row &row : sheet.rows)
        appendRow(report.ops, row);
    for (qsizetype i = 0; i < sheet.freeText.size(); ++i)
        appendRow(report.ops, Row::fullWidth(sheet.firstFreeTextRow + int(i), sheet.freeText.at(i)));
    // The footer row is footerRowBase plus the number of free-text lines, so it moves down as the
    // free text grows.
    appendRow(report.ops, Row::footer(sheet.footerRowBase + int(sheet.freeText.size()), footerText()));
    // Widths are set once per column, after all rows; each range names a single cell of its
    // column.
    report.ops << spreadsheet::Op::columnWidth(QStringLiteral("A1"), QStringLiteral("A1"), kWidthA)
               << spreadsheet::Op::columnWidth(QStringLiteral("B1"), QStringLiteral("B1"), kWidthB)
               << spreadsheet::Op::columnWidth(QStringLiteral("C1"), QStringLiteral("C1"), kWidthC);
    return report;
}

} // namespace questionnaires
