/*
 * Turns the bytes of a delimited heat-point list into rows ready for sizing. readHeatPointList
 * decodes the bytes, then runs RecordReader over the text with ";" and, if that header is not
 * usable, again with ",". readHeader takes records up to the first non-empty one and maps each
 * known title to its field. The reader that wins carries on from just after its header, and
 * readRow turns each non-empty record into a HeatPointRow, using RowReader to gather every field's
 * problem before any unit conversion is tried. kTitles is the one source for header matching,
 * error texts and the template.
 */
#include "selection/heat_point_list.h"

#include "common/checked.h"
#include "common/numbers.h"
#include "common/one_line_text.h"
#include "common/units.h"
#include "selection/regulator_sizing.h"
#include "selection/unit_conversion.h"

#include <QLocale>
#include <QStringDecoder>

#include <array>

using namespace Qt::StringLiterals;

namespace selection {

namespace {

// Indexed by HeatPointColumn, so the order here must follow the enum's.
constexpr const char16_t *kTitles[heatPointColumnCount] = {
    u"Объект", u"P1", u"Ед. P1", u"P2", u"Ед. P2", u"T1", u"T2", u"Q", u"Ед. Q", u"H", u"Регулятор", u"Диапазон",
};
// Every column but the regulator's two must be in the header.
constexpr int kRequiredColumns = int(HeatPointColumn::Regulator);

// Unlike heatPointColumnTitle there is no range check: every call in this file passes an enum
// value or a column from a loop bounded by heatPointColumnCount.
QString title(HeatPointColumn column) { return QString::fromUtf16(kTitles[int(column)]); }

// One record of the delimited text: its fields and the line it begins on.
struct Record {
    QStringList fields;
    qsizetype lineNumber = 0;
    // A field whose quote never closes takes in the rest of the text, so when this is set it is
    // always the record's last field.
    qsizetype unclosedField = -1; // the field whose opening quote is never closed
};

// Splits the text into records of fields, one record per call to next, keeping quotes. m_line
// counts physical lines, including those inside quoted fields, so each record knows the line it
// began on. It holds only a view, so the text must outlive the reader.
class RecordReader {
public:
    RecordReader(QStringView text, QChar separator) : m_text(text), m_separator(separator) {}

    // The next record; false at the end of the text.
    bool next(Record &record)
    {
        const qsizetype size = m_text.size();
        // The end check comes before anything is cleared, so text ending in a line break gives no
        // extra empty record: "a;b\n" yields one record, then false.
        if (m_pos >= size)
            return false;
        record.fields.clear();
        record.lineNumber = m_line;
        record.unclosedField = -1;
        for (;;) {
            QString field;
            // A quote counts only as a field's first character; anywhere else it is ordinary text.
            if (m_pos < size && m_text[m_pos] == u'"') {
                ++m_pos;
                // readQuoted has then moved to the end of the text, so the stray-text loop reads
                // nothing and the record ends with this field.
                if (!readQuoted(field))
                    record.unclosedField = record.fields.size();
            }
            // Unquoted text, or whatever stray text follows a closing quote.
            const qsizetype start = m_pos;
            while (m_pos < size) {
                const QChar c = m_text[m_pos];
                if (c == m_separator || c == u'\r' || c == u'\n')
                    break;
                ++m_pos;
            }
            // For a quoted field this appends any text after the closing quote, so "ab"c reads as
            // abc.
            field += m_text.mid(start, m_pos - start);
            record.fields << field;
            // Text that ends without a line break still closes the record; "a;" gives the fields
            // "a" and "".
            if (m_pos >= size)
                return true;
            const QChar end = m_text[m_pos++];
            if (end == m_separator)
                continue;
            // \r\n is one line end; a lone \r also ends the line.
            if (end == u'\r' && m_pos < size && m_text[m_pos] == u'\n')
                ++m_pos;
            ++m_line;
            return true;
        }
    }

private:
    // From just after the opening quote to just after the closing one; false
    // when the text ends first.
    bool readQuoted(QString &field)
    {
        const qsizetype size = m_text.size();
        for (;;) {
            // Copies whole runs between quotes rather than one character at a time.
            const qsizetype quote = m_text.indexOf(u'"', m_pos);
            const qsizetype end = quote < 0 ? size : quote;
            const QStringView part = m_text.mid(m_pos, end - m_pos);
            countLineBreaks(part);
            field += part;
            if (quote < 0) {
                m_pos = size;
                return false;
            }
            // A doubled quote is one literal quote and the field goes on: "a""b" gives a"b.
            if (quote + 1 < size && m_text[quote + 1] == u'"') {
                field += u'"';
                m_pos = quote + 2;
                continue;
            }
            m_pos = quote + 1;
            return true;
        }
    }

    // Counts each \n and each \r not followed by \n, so \r\n counts once.
    void countLineBreaks(QStringView part)
    {
        for (qsizetype i = 0; i < part.size(); ++i)
            if (part[i] == u'\n' || (part[i] == u'\r' && (i + 1 == part.size() || part[i + 1] != u'\n')))
                ++m_line;
    }

    QStringView m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
    qsizetype m_line = 1;
};

// Used both to find the header and to skip blank rows; a row of separators only, like ";;;",
// counts as empty.
bool isEmptyRecord(const Record &record)
{
    for (const QString &field : record.fields)
        if (!QStringView(field).trimmed().isEmpty())
            return false;
    return true;
}

// The header as read with one separator: where each column is, what is missing.
struct Header {
    // Field index of each column in the header row; -1 when the column is absent.
    std::array<qsizetype, heatPointColumnCount> fieldOf{};
    // Lets readRow tell when a data row has more fields than the header.
    qsizetype fieldCount = 0;
    bool found = false; // the text has a row that is not empty
    int matched = 0;    // required columns found
    QStringList missing;
    // Only the first title seen twice is kept for the message.
    QString repeated;

    // A header that has every required column but repeats one is still refused.
    bool usable() const { return found && missing.isEmpty() && repeated.isEmpty(); }
};

// Reads up to the header; the reader is left at the first row after it.
Header readHeader(RecordReader &reader)
{
    Header header;
    // -1 marks an absent column; the zeros from value-initialisation would claim field 0.
    header.fieldOf.fill(-1);
    Record record;
    while (reader.next(record)) {
        if (isEmptyRecord(record))
            continue;
        header.found = true;
        header.fieldCount = record.fields.size();
        // Titles differ, so a field matches at most one title; a second field with the same title
        // sets repeated and leaves the first mapping in place.
        for (qsizetype f = 0; f < record.fields.size(); ++f) {
            const QStringView text = QStringView(record.fields[f]).trimmed();
            for (int c = 0; c < heatPointColumnCount; ++c) {
                if (text.compare(QStringView(kTitles[c]), Qt::CaseInsensitive) != 0)
                    continue;
                if (header.fieldOf[c] >= 0) {
                    if (header.repeated.isEmpty())
                        header.repeated = QString::fromUtf16(kTitles[c]);
                } else {
                    header.fieldOf[c] = f;
                }
            }
        }
        // Only the first non-empty record is tried as the header; later rows are never tried in
        // its place.
        break;
    }
    // The required columns are the ones before Regulator in the enum. When no header is found,
    // every one of them is listed as missing and matched stays 0.
    for (int c = 0; c < kRequiredColumns; ++c) {
        if (header.fieldOf[c] >= 0)
            ++header.matched;
        else
            header.missing << QString::fromUtf16(kTitles[c]);
    }
    return header;
}

// readHeatPointList calls this only for a found header that is not usable, so missing or repeated
// is non-empty; missing columns are reported first.
QString headerError(const Header &header)
{
    const auto inQuotes = [](const QString &t) -> QString { return u"«" + t + u"»"; };
    if (!header.missing.isEmpty()) {
        QStringList names;
        for (const QString &name : header.missing)
            names << inQuotes(name);
        // One missing column reads «столбца», more than one read «столбцов».
        return (header.missing.size() == 1 ? u"В заголовке списка нет столбца "_s
                                           : u"В заголовке списка нет столбцов "_s)
            + names.join(u", ");
    }
    return u"В заголовке списка дважды указан столбец " + inQuotes(header.repeated);
}

// A field's text inside a reason: one line, blanks around removed, long texts cut.
QString quoted(QStringView text)
{
    // At most 40 characters are shown. When the 40th is the first half of a surrogate pair, the
    // cut falls before it so no half character appears, and "…" marks the cut.
    constexpr qsizetype kShown = 40;
    QStringView shown = text.trimmed();
    const bool cut = shown.size() > kShown;
    if (cut)
        shown = shown.first(shown[kShown - 1].isHighSurrogate() ? kShown - 1 : kShown);
    return u"«" + oneLineText(shown.toString()) + (cut ? u"…»"_s : u"»"_s);
}

// Built once and shared; it reads numbers with the decimal comma.
const QLocale &decimalCommaLocale()
{
    static const QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

// Collects the reasons a row cannot be read, field by field.
class RowReader {
public:
    // Keeps a reference to the row, so the row must outlive the reader.
    RowReader(const HeatPointRow &row, QChar separator) : m_row(row), m_separator(separator) {}

    // Returns 0 on failure, so the rest of the row is still read and every bad field gets
    // reported.
    double number(HeatPointColumn column)
    {
        const QString &text = m_row.cells[int(column)];
        if (QStringView(text).trimmed().isEmpty()) {
            fail(column, u"не указано"_s);
            return 0;
        }
        std::optional<double> value;
        // With ";" separators a point cannot clash with the separator, so "3.8" is read as "3,8".
        // With ",", the text is read as it is; an unquoted decimal comma has already split the
        // field.
        if (m_separator == u';') {
            QString withComma = text;
            withComma.replace(u'.', u',');
            value = readNumber(withComma, decimalCommaLocale());
        } else {
            value = readNumber(text, decimalCommaLocale());
        }
        if (!value)
            fail(column, u"не число " + quoted(text));
        return value.value_or(0);
    }

    int unit(HeatPointColumn column, const ChoiceList<double> &list)
    {
        const QStringView text = QStringView(m_row.cells[int(column)]).trimmed();
        if (text.isEmpty()) {
            fail(column, u"не указана единица"_s);
            return 0;
        }
        const int index = list.indexOf(text, Qt::CaseInsensitive);
        // Index 0 is refused along with -1 (not found), so the list's first item never counts as a
        // unit.
        if (index < 1)
            fail(column, u"неизвестная единица " + quoted(text));
        return index;
    }

    // Entry i of regulatorTypes() gives i + 1, which keeps 0 for "not given".
    int regulatorType()
    {
        const QStringView text = QStringView(m_row.cell(HeatPointColumn::Regulator)).trimmed();
        if (text.isEmpty())
            return 0;
        const auto &entries = regulatorTypes().entries;
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (QStringView(entries[i].second).compare(text, Qt::CaseInsensitive) == 0)
                return int(i) + 1;
        fail(HeatPointColumn::Regulator, u"неизвестная серия " + quoted(text));
        return 0;
    }

    // With four ranges, a refusal reads «нет диапазона «7» (1, 2, 3 или 4)».
    int regulatorRange()
    {
        const QStringView text = QStringView(m_row.cell(HeatPointColumn::Range)).trimmed();
        if (text.isEmpty())
            return 0;
        const qsizetype count = regulatorRanges().entries.size();
        const std::optional<int> index = readInteger(text);
        if (index && *index >= 1 && *index <= count)
            return *index;
        QStringList numbers;
        for (qsizetype i = 1; i < count; ++i)
            numbers << QString::number(i);
        fail(HeatPointColumn::Range,
             u"нет диапазона " + quoted(text) + u" (" + numbers.join(u", ") + u" или " + QString::number(count) + u")");
        return 0;
    }

    void fail(HeatPointColumn column, const QString &why) { m_problems << title(column) + u": " + why; }
    void fail(const QString &why) { m_problems << why; }
    const QStringList &problems() const { return m_problems; }

private:
    const HeatPointRow &m_row;
    QChar m_separator;
    QStringList m_problems;
};

// Cells are copied by the header's mapping. An optional column missing from the header comes out
// as an empty string and counts as not given.
HeatPointRow readRow(const Record &record, const Header &header, QChar separator)
{
    HeatPointRow row;
    row.lineNumber = record.lineNumber;
    row.cells.reserve(heatPointColumnCount);
    // A short record leaves its trailing cells empty, and the required ones among them then fail
    // as «не указано».
    for (const qsizetype f : header.fieldOf)
        row.cells << (f >= 0 && f < record.fields.size() ? record.fields[f] : QString());
    row.name = row.cell(HeatPointColumn::Name).trimmed();

    RowReader read(row, separator);
    if (record.unclosedField >= 0) {
        int column = -1;
        // Finds the unclosed field's column for the message; a field under an unknown title gets
        // the message with no column name.
        for (int c = 0; c < heatPointColumnCount; ++c)
            if (header.fieldOf[c] == record.unclosedField)
                column = c;
        if (column >= 0)
            read.fail(HeatPointColumn(column), u"нет закрывающей кавычки"_s);
        else
            read.fail(u"нет закрывающей кавычки"_s);
    }
    using C = HeatPointColumn;
    // Every field is read before anything is checked, so readError lists all problems in column
    // order.
    const double p1 = read.number(C::P1);
    const int p1Unit = read.unit(C::P1Unit, units::pressure());
    const double p2 = read.number(C::P2);
    const int p2Unit = read.unit(C::P2Unit, units::pressure());
    const double t1 = read.number(C::T1);
    const double t2 = read.number(C::T2);
    const double q = read.number(C::Q);
    const int qUnit = read.unit(C::QUnit, units::load());
    const double h = read.number(C::H);
    row.regulatorType = read.regulatorType();
    row.regulatorRange = read.regulatorRange();
    // A row with problems keeps zeroed inputs and is still returned, so the caller can report it
    // at its place. The extra-fields hint is added only when some field already failed: "3,8" in a
    // ","-separated row becomes "3" and "8".
    if (!read.problems().isEmpty()) {
        QStringList problems = read.problems();
        // With "," a decimal comma outside quotes splits a number in two.
        if (record.fields.size() > header.fieldCount)
            problems << u"в строке больше полей, чем в заголовке"_s;
        row.readError = problems.join(u"; ");
        return row;
    }

    // Converted in the window's reading order: T1, T2, Q, P1, P2, H.
    const auto convert = [&row](C column, int unitIndex, UnitKind kind, double value, double &into) {
        // The first failed conversion names its column in mathError and returns false.
        try {
            into = Translate(unitIndex, kind, value);
            return true;
        } catch (const MathError &error) {
            row.mathError = title(column) + u": ошибка расчета при пересчете единиц (" + error.text() + u")";
            return false;
        }
    };
    // Temperatures and H go in as read, without conversion.
    row.inputs.T1 = t1;
    row.inputs.T2 = t2;
    // && stops at the first failure: if Q overflows, P1 and P2 keep their defaults and H is never
    // set.
    if (convert(C::Q, qUnit, LoadUnit, q, row.inputs.Q) && convert(C::P1, p1Unit, PressureUnit, p1, row.inputs.P1)
        && convert(C::P2, p2Unit, PressureUnit, p2, row.inputs.P2))
        row.inputs.H = h;
    return row;
}

// Any bytes that fail strict UTF-8 are taken as Windows-1251, with no further check.
std::optional<QString> decode(const QByteArray &bytes, ListEncoding &encoding)
{
    // Stateless decodes the whole array in one call, so hasError covers all of it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        encoding = bytes.startsWith("\xEF\xBB\xBF") ? ListEncoding::Utf8WithBom : ListEncoding::Utf8;
        return text;
    }
    // isValid is false when the platform has no such codec; readHeatPointList then refuses the
    // list.
    QStringDecoder windows1251("windows-1251");
    if (!windows1251.isValid())
        return std::nullopt;
    encoding = ListEncoding::Windows1251;
    return windows1251.decode(bytes);
}

} // namespace

// Range-checked: a value outside the enum gives an empty string.
QString heatPointColumnTitle(HeatPointColumn column)
{
    const int c = int(column);
    return c >= 0 && c < heatPointColumnCount ? QString::fromUtf16(kTitles[c]) : QString();
}

ListReadResult readHeatPointList(const QByteArray &fileBytes)
{
    ListReadResult result;
    const std::optional<QString> text = decode(fileBytes, result.encoding);
    if (!text) {
        result.error = u"Список не в UTF-8, а кодировка Windows-1251 в этой системе недоступна"_s;
        return result;
    }

    // Both readers view the decoded text, which lives until the function returns.
    RecordReader semicolons(*text, u';');
    Header header = readHeader(semicolons);
    RecordReader *reader = &semicolons;
    RecordReader commas(*text, u',');
    // The "," header replaces the ";" one if it is usable, or if it found a row and either ";"
    // found none or "," matched more required columns. On a tie ";" stays, and its error is the
    // one reported.
    if (!header.usable()) {
        const Header commaHeader = readHeader(commas);
        if (commaHeader.usable() || (commaHeader.found && (!header.found || commaHeader.matched > header.matched))) {
            header = commaHeader;
            reader = &commas;
        }
    }
    if (!header.found) {
        result.error = u"Список пуст: в нем нет ни заголовка, ни строк"_s;
        return result;
    }
    if (!header.usable()) {
        result.error = headerError(header);
        return result;
    }
    // Set only once a header is usable, so it stays null whenever the list is refused.
    result.separator = reader == &semicolons ? u';' : u',';

    Record record;
    // The reader carries on from the row after its header.
    while (reader->next(record))
        if (!isEmptyRecord(record))
            result.rows << readRow(record, header, result.separator);
    return result;
}

// Built from the titles, so the template's header always matches what readHeader looks for.
QString heatPointListTemplate()
{
    QStringList titles;
    for (int c = 0; c < heatPointColumnCount; ++c)
        titles << heatPointColumnTitle(HeatPointColumn(c));
    return titles.join(u';') + u'\n' + u"ИТП, ул. Садовая, 12;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;ЖН;1\n"
        + u"ЦТП № 2;0,6;Мпа;0,45;Мпа;130;70;0,5;МВт;1,5;;\n";
}

} // namespace selection
