// readNumber and readInteger on any text. Properties: no crash; exactly the
// promised grammar (against an independent statement of it, value included);
// the same reading under a locale with the point once commas and points swap
// places; a whole number reads the same as an integer and as a number.

#include "common/numbers.h"
#include "fuzz_check.h"
#include "hardening/number_grammar.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// UTF-8 text, or after the two bytes FF FE any UTF-16 code units
// (little-endian), lone surrogates and all.
QString textOf(const std::uint8_t *data, std::size_t size)
{
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        QString text;
        for (std::size_t i = 2; i + 1 < size; i += 2)
            text += QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

QString commaAndPointSwapped(QString text)
{
    for (QChar &c : text) {
        if (c == u',')
            c = u'.';
        else if (c == u'.')
            c = u',';
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    static const QLocale withPoint = QLocale::c();
    const QString text = textOf(data, size);

    const std::optional<double> number = readNumber(text, russian);
    const std::optional<double> expected = grammar::numberValue(text);
    FUZZ_CHECK(number.has_value() == expected.has_value());
    if (number) {
        FUZZ_CHECK(std::isfinite(*number));
        FUZZ_CHECK(*number == *expected);
    }

    const std::optional<double> pointNumber = readNumber(commaAndPointSwapped(text), withPoint);
    FUZZ_CHECK(pointNumber.has_value() == number.has_value());
    if (pointNumber)
        FUZZ_CHECK(*pointNumber == *number);

    const std::optional<int> integer = readInteger(text);
    FUZZ_CHECK(integer.has_value() == grammar::isReadableInteger(text));
    if (integer)
        FUZZ_CHECK(number && *number == static_cast<double>(*integer));
    return 0;
}
