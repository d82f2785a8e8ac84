// formatGeneral on any double (the first 8 input bytes; the 9th picks the
// comma or the point locale). Properties for a finite value: the shape of the
// general format (no grouping, no trailing zeros, at most 15 significant
// digits, "E" with a bare exponent); it reads back within half a unit of the
// 15th digit; fixed notation exactly for 0 and magnitudes from 0.00001 below
// 10^15; formatting what was read back gives the same text.

#include "common/numbers.h"
#include "fuzz_check.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

struct Shapes {
    QRegularExpression fixed;
    QRegularExpression scientific;
};

Shapes shapesFor(const QLocale &locale)
{
    const QString point = QRegularExpression::escape(locale.decimalPoint());
    return {
        QRegularExpression(QStringLiteral("\\A-?(0|[1-9][0-9]*)(") + point + QStringLiteral("[0-9]*[1-9])?\\z")),
        QRegularExpression(QStringLiteral("\\A-?[1-9](") + point + QStringLiteral("[0-9]*[1-9])?E-?[1-9][0-9]*\\z"))};
}

// Digits from the first non-zero one, without an integer's trailing zeros.
qsizetype significantDigits(const QString &mantissa)
{
    QString digits;
    for (const QChar c : mantissa)
        if (c.isDigit())
            digits += c;
    const qsizetype first = digits.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    if (first < 0)
        return 0;
    digits = digits.mid(first);
    if (mantissa.contains(u',') || mantissa.contains(u'.'))
        return digits.size();
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    static const QLocale withPoint = QLocale::c();
    static const Shapes russianShapes = shapesFor(russian);
    static const Shapes pointShapes = shapesFor(withPoint);
    if (size < sizeof(double))
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const bool point = size > sizeof value && (data[sizeof value] & 1) != 0;
    const QLocale &locale = point ? withPoint : russian;
    const Shapes &shapes = point ? pointShapes : russianShapes;

    const QString text = formatGeneral(value, locale);
    if (!std::isfinite(value))
        return 0; // only no crash

    const bool scientific = text.contains(u'E');
    FUZZ_CHECK((scientific ? shapes.scientific : shapes.fixed).match(text).hasMatch());
    FUZZ_CHECK(significantDigits(text.section(u'E', 0, 0)) <= 15);
    FUZZ_CHECK(text.startsWith(u'-') == (value < 0));

    const std::optional<double> back = readNumber(text, locale);
    FUZZ_CHECK(back.has_value());
    // Half a unit of the 15th digit is at most 5e-15 of the value; reading the
    // text back rounds once more to a double.
    FUZZ_CHECK(std::fabs(*back - value) <= std::fabs(value) * 5.2e-15 + std::numeric_limits<double>::denorm_min());

    const double magnitude = std::fabs(*back);
    FUZZ_CHECK(scientific != (*back == 0 || (magnitude >= 1e-5 && magnitude < 1e15)));

    if (std::isnormal(value))
        FUZZ_CHECK(formatGeneral(*back, locale) == text);
    return 0;
}
