/*
 * Parses typed numbers by checking the text character by character against the locale's
 * one-character decimal separator and rewriting it as plain ASCII, which strtod_l then reads under
 * the C locale. Integers are built up digit by digit with a bound check. Formatting goes through
 * QLocale with grouping turned off. formatGeneral is the exception: it rounds through %.14e and
 * then lays out the digits itself, in fixed or scientific form.
 */
#include "common/numbers.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isSign(QChar c) { return c == u'+' || c == u'-'; }

QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// strtod under the "C" locale whatever the process's LC_NUMERIC says.
double parseCDouble(const QByteArray &ascii, bool &overflow)
{
    // Created once and kept for the process, so no parse has to switch the global locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    errno = 0;
    const double value = strtod_l(ascii.constData(), nullptr, cLocale);
    // ERANGE with a finite result is underflow, which is accepted; only an infinite result counts
    // as overflow.
    overflow = errno == ERANGE && std::isinf(value);
    return value;
}

QString withoutGrouping(double value, int decimals, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', decimals);
}

} // namespace

std::optional<double> readNumber(QStringView text, const QLocale &locale)
{
    const QStringView s = trimmedBlanks(text);
    const QString decimalPoint = locale.decimalPoint();
    // A decimal point longer than one character cannot be matched character by character, so
    // nothing reads.
    if (decimalPoint.size() != 1)
        return std::nullopt;
    const QChar separator = decimalPoint.front();

    QByteArray ascii;
    ascii.reserve(s.size());
    qsizetype i = 0;
    if (i < s.size() && isSign(s[i]))
        ascii.append(char(s[i++].unicode()));

    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isDigit(c)) {
            ++mantissaDigits;
            ascii.append(char(c.unicode()));
        } else if (c == separator && !seenSeparator) {
            seenSeparator = true;
            ascii.append('.');
        } else {
            break;
        }
    }
    // A sign or a separator with no digits, such as "-,", is rejected.
    if (mantissaDigits == 0)
        return std::nullopt;

    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ascii.append('e');
        ++i;
        if (i < s.size() && isSign(s[i]))
            ascii.append(char(s[i++].unicode()));
        int exponentDigits = 0;
        for (; i < s.size() && isDigit(s[i]); ++i, ++exponentDigits)
            ascii.append(char(s[i].unicode()));
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Trailing text of any kind, such as "12кг", rejects the whole input.
    if (i != s.size())
        return std::nullopt;

    bool overflow = false;
    const double value = parseCDouble(ascii, overflow);
    if (overflow || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> readInteger(QStringView text)
{
    const QStringView s = trimmedBlanks(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && isSign(s[i]))
        negative = s[i++] == u'-';
    if (i == s.size())
        return std::nullopt;
    long long magnitude = 0;
    for (; i < s.size(); ++i) {
        if (!isDigit(s[i]))
            return std::nullopt;
        magnitude = magnitude * 10 + (s[i].unicode() - u'0');
        // Stops once the magnitude passes INT_MAX + 1, so a long digit string cannot overflow long
        // long; INT_MAX + 1 itself is allowed so that INT_MIN reads.
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

QString formatFixed(double value, int decimals, const QLocale &locale)
{
    return withoutGrouping(value, decimals, locale);
}

QString formatGeneral(double value, const QLocale &locale)
{
    // Infinity and NaN keep QLocale's own text.
    if (!std::isfinite(value))
        return withoutGrouping(value, 0, locale);
    if (value == 0)
        return QStringLiteral("0");

    // Round to 15 significant digits: "d.dddddddddddddde±x".
    char buffer[40];
    // Example: 1234.5 gives "1.23450000000000e+03", so digits become "123450000000000" with
    // exponent 3, and the zeros are then trimmed to "12345".
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const QByteArray scientific(buffer);
    const qsizetype ePos = scientific.indexOf('e');
    QByteArray digits = scientific.left(ePos);
    digits.remove(1, 1); // the '.'
    const int exponent = scientific.mid(ePos + 1).toInt();
    // Just below the largest double the nearest 15 digits lie beyond it and
    // would not read back: keep the largest 15 digits that do.
    const QByteArray largestReadable("179769313486231");
    if (exponent == 308 && digits > largestReadable)
        digits = largestReadable;
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    const QString point = locale.decimalPoint();
    QString text = value < 0 ? locale.negativeSign() : QString();
    const bool fixed = exponent >= -5 && exponent < 15;
    if (fixed) {
        if (exponent >= 0) {
            // With exponent 3, whole is 4: "1234", then the point and "5", giving "1234,5" in a
            // comma locale.
            const qsizetype whole = exponent + 1;
            QByteArray intPart = digits.left(whole);
            // Pads with zeros when fewer digits remain than whole places: 1E14 leaves digits "1"
            // and gives 15 whole places.
            while (intPart.size() < whole)
                intPart.append('0');
            text += QString::fromLatin1(intPart);
            if (digits.size() > whole)
                text += point + QString::fromLatin1(digits.mid(whole));
        } else {
            // Example: 0.00015 has exponent -4, which gives "0", the point, three zeros and "15":
            // "0,00015".
            text += QStringLiteral("0") + point + QString(-exponent - 1, u'0') + QString::fromLatin1(digits);
        }
    } else {
        text += QString::fromLatin1(digits.left(1));
        if (digits.size() > 1)
            text += point + QString::fromLatin1(digits.mid(1));
        // Example: 1.5e20 gives "1", the point, "5", then "E20".
        text += QStringLiteral("E") + QString::number(exponent);
    }
    return text;
}
