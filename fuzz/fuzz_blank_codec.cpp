// The blank codec on any bytes. Properties: fewer than 256 bytes are refused
// with std::length_error; any 256 bytes decode, and encoding gives back every
// number bit for bit, the booleans as 0 or 1, zero padding, the name's length
// (at most 100) and its bytes ("?" for one the code page does not define);
// decoding what was encoded changes nothing more. Input past the 256th byte
// is also a name of any UTF-16 code units, which must encode to at most 100
// characters without touching the numbers.

#include "feasibility/teo_blank_codec.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

using namespace feasibility;

namespace {

struct Span {
    int offset;
    int size;
};
// Numbers (8-byte reals and the 4-byte day count) and padding of the record.
constexpr Span kNumbers[] = {{104, 8}, {112, 8}, {120, 4}, {128, 8}, {136, 8}, {144, 8}, {152, 8}, {160, 8}, {168, 8},
                             {184, 8}, {192, 8}, {200, 8}, {208, 8}, {216, 8}, {224, 8}, {232, 8}, {248, 8}};
constexpr Span kPadding[] = {{101, 3}, {124, 4}, {177, 7}, {241, 7}};
constexpr int kBooleans[] = {176, 240};

bool sameBytes(const QByteArray &a, const std::uint8_t *b, Span span)
{
    return std::memcmp(a.constData() + span.offset, b + span.offset, static_cast<std::size_t>(span.size)) == 0;
}

bool allZero(const QByteArray &bytes, int from, int to)
{
    return std::all_of(bytes.cbegin() + from, bytes.cbegin() + to, [](char b) { return b == 0; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    if (size < static_cast<std::size_t>(blankRecordSize)) {
        bool refused = false;
        try {
            decodeBlank(input);
        } catch (const std::length_error &) {
            refused = true;
        }
        FUZZ_CHECK(refused);
        return 0;
    }

    const TTeoBlank blank = decodeBlank(input);
    const QByteArray encoded = encodeBlank(blank);
    FUZZ_CHECK(encoded.size() == blankRecordSize);
    for (const Span &number : kNumbers)
        FUZZ_CHECK(sameBytes(encoded, data, number));
    for (const int flag : kBooleans)
        FUZZ_CHECK(encoded[flag] == (data[flag] != 0 ? 1 : 0));
    for (const Span &padding : kPadding)
        FUZZ_CHECK(allZero(encoded, padding.offset, padding.offset + padding.size));

    const int length = std::min<int>(data[0], 100);
    FUZZ_CHECK(blank.ObjectName.size() == length);
    FUZZ_CHECK(static_cast<unsigned char>(encoded[0]) == length);
    for (int i = 0; i < length; ++i) {
        const char expected = blank.ObjectName[i] == QChar::ReplacementCharacter ? '?' : static_cast<char>(data[1 + i]);
        FUZZ_CHECK(encoded[1 + i] == expected);
    }
    FUZZ_CHECK(allZero(encoded, 1 + length, 101));
    FUZZ_CHECK(encodeBlank(decodeBlank(encoded)) == encoded);

    // The rest of the input as a typed name of any code units.
    TTeoBlank named = blank;
    for (std::size_t i = blankRecordSize; i + 1 < size; i += 2)
        named.ObjectName += QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const QByteArray withName = encodeBlank(named);
    FUZZ_CHECK(withName.size() == blankRecordSize);
    FUZZ_CHECK(static_cast<unsigned char>(withName[0]) <= 100);
    for (const Span &number : kNumbers)
        FUZZ_CHECK(sameBytes(withName, data, number));
    FUZZ_CHECK(decodeBlank(withName).ObjectName.size() == static_cast<unsigned char>(withName[0]));
    return 0;
}
