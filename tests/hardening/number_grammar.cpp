/*
 * Judges number texts by its own rules. A regular expression splits the text into sign, integer
 * digits, comma, fraction digits and exponent, and std::from_chars computes the value from a text
 * rebuilt with a period. When the value is out of range, the position of the first significant
 * digit decides whether it is too large (refused) or too small (zero). Integers are judged
 * separately by their digit count and the int limits.
 */
#include "number_grammar.h"

#include <QRegularExpression>

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

using namespace Qt::StringLiterals;

namespace grammar {

namespace {

// Possessive throughout: the grammar never needs to step back, and texts of
// 100,000 digits must not make the match quadratic.
const QRegularExpression &numberPattern()
{
    // Captures are 1 sign, 2 integer digits, 3 comma, 4 fraction digits, 5 signed exponent. Both
    // digit runs may be empty, so "," and "-" match here and numberValue refuses them afterwards.
    // \z rather than $, so a trailing line break fails the match.
    static const QRegularExpression pattern(
        QStringLiteral("\\A[ \\t]*+([+-]?+)([0-9]*+)(,?+)([0-9]*+)(?:[eE]([+-]?+[0-9]++))?+[ \\t]*+\\z"));
    return pattern;
}

const QRegularExpression &integerPattern()
{
    // At least one digit, with no comma and no exponent.
    static const QRegularExpression pattern(QStringLiteral("\\A[ \\t]*+([+-]?+)([0-9]++)[ \\t]*+\\z"));
    return pattern;
}

// The digits without their leading zeros ("0" stays "0").
QStringView significant(QStringView digits)
{
    qsizetype first = 0;
    // Stops one short of the end so an all-zero run keeps its last zero: "000" gives "0", "007"
    // gives "7".
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

// The exponent's value, held at a bound far beyond any double's range.
long long boundedExponent(QStringView digitsWithSign)
{
    const bool negative = digitsWithSign.startsWith(u'-');
    QStringView digits = digitsWithSign;
    if (digits.startsWith(u'-') || digits.startsWith(u'+'))
        digits = digits.mid(1);
    digits = significant(digits);
    // More than 12 significant digits are capped at 10^12, so an exponent of 100,000 digits cannot
    // overflow long long; 12 digits are at most 999,999,999,999 and fit. An empty exponent yields
    // 0.
    const long long magnitude = digits.size() > 12 ? 1'000'000'000'000LL : digits.toLongLong();
    return negative ? -magnitude : magnitude;
}

// Decimal exponent of the first significant digit of a non-zero number.
long long leadingExponent(const QString &intDigits, const QString &fracDigits, long long exponent)
{
    qsizetype firstSignificant = 0;
    // For "0012" with exponent 3: the first significant digit is at index 2, and 3 + (4 - 2 - 1) =
    // 4, as 12e3 = 1.2e4. For integer "0", fraction "0005": 3 zeros, so 0 - (3 + 1) = -4, as
    // 0.0005 = 5e-4.
    while (firstSignificant < intDigits.size() && intDigits[firstSignificant] == u'0')
        ++firstSignificant;
    if (firstSignificant < intDigits.size())
        return exponent + (intDigits.size() - firstSignificant - 1);
    qsizetype zeros = 0;
    while (zeros < fracDigits.size() && fracDigits[zeros] == u'0')
        ++zeros;
    return exponent - (zeros + 1);
}

} // namespace

bool isReadableNumber(const QString &text) { return numberValue(text).has_value(); }

std::optional<double> numberValue(const QString &text)
{
    const QRegularExpressionMatch m = numberPattern().match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString intDigits = m.captured(2);
    const QString fracDigits = m.captured(4);
    const QString exponent = m.captured(5);
    // A lone sign or comma matches the pattern but has no digit.
    if (intDigits.isEmpty() && fracDigits.isEmpty())
        return std::nullopt;

    // from_chars needs a period and takes no leading plus, so only a minus is carried over. The
    // comma becomes '.' even when one side is empty: ",5" becomes ".5" and "12," becomes "12.".
    const QString mantissa = (m.captured(1) == u"-" ? u"-"_s : QString()) + intDigits + u'.' + fracDigits;
    std::string plain = mantissa.toStdString();
    if (!exponent.isEmpty())
        plain += 'e' + exponent.toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // The whole rebuilt text must be consumed; a value from a shorter prefix does not count.
    if (error == std::errc() && end == plain.data() + plain.size())
        return value;
    // Any other error is a refusal.
    if (error != std::errc::result_out_of_range)
        return std::nullopt;
    // Out of range either way: too large is unreadable, too small reads as zero.
    if (leadingExponent(intDigits, fracDigits, boundedExponent(exponent)) < 0)
        return 0.0;
    // Reached only with a leading exponent of 0 or more, so the value is too large: "1e99999"
    // leads at 99999 and is refused, while "1e-400" leads at -400 and reads as 0.0.
    return std::nullopt;
}

bool isReadableInteger(const QString &text)
{
    const QRegularExpressionMatch m = integerPattern().match(text);
    if (!m.hasMatch())
        return false;
    const QString allDigits = m.captured(2);
    // Leading zeros don't count toward the limit, so "000000000000000000000001" is 1.
    const QStringView digits = significant(allDigits);
    // More than 10 significant digits exceed any 32-bit value, and stopping here keeps toLongLong
    // within long long.
    if (digits.size() > 10)
        return false;
    const long long magnitude = digits.toLongLong();
    const bool negative = m.captured(1) == u"-";
    // The negative side allows one more: "-2147483648" has magnitude 2147483648, equal to
    // -INT_MIN, and passes, while "2147483648" fails.
    return negative ? magnitude <= -static_cast<long long>(std::numeric_limits<int>::min())
                    : magnitude <= std::numeric_limits<int>::max();
}

} // namespace grammar
