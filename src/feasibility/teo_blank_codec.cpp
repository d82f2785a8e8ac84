/*
 * Converts a TTeoBlank to and from a fixed-size record. The record holds a length-prefixed
 * windows-1251 name, then little-endian reals, a 32-bit day count and two flag bytes, each at a
 * fixed offset. The realFields table drives both directions, so each real's offset is stated once.
 * Encoding fills a zeroed record; decoding requires at least the record size and reads each field
 * back from its offset.
 */
#include "feasibility/teo_blank_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace feasibility {

namespace {

constexpr qsizetype nameLengthOffset = 0;
constexpr qsizetype nameOffset = 1;
constexpr qsizetype daysOffset = 120;
constexpr qsizetype nightSetbackOffset = 176;
constexpr qsizetype nightSetbackGvsOffset = 240;

// Every real of the record, 8 bytes little-endian at its offset.
struct RealField {
    qsizetype offset;
    double TTeoBlank::*member;
};
// The offsets step by 8; the gaps at 120, 176 and 240 hold the day count and the two flags.
constexpr RealField realFields[] = {
    {104, &TTeoBlank::GkalPrice},   {112, &TTeoBlank::CostTotal},      {128, &TTeoBlank::LoadOt},
    {136, &TTeoBlank::TempExist},   {144, &TTeoBlank::TempReq},        {152, &TTeoBlank::TempNight},
    {160, &TTeoBlank::TempOutMean}, {168, &TTeoBlank::TempOutCold},    {184, &TTeoBlank::NightHours},
    {192, &TTeoBlank::Holidays},    {200, &TTeoBlank::CostOt},         {208, &TTeoBlank::LoadGvs},
    {216, &TTeoBlank::TempHot},     {224, &TTeoBlank::TempColdSummer}, {232, &TTeoBlank::TempColdWinter},
    {248, &TTeoBlank::CostGvs},
};

constexpr char codePage[] = "windows-1251";

// Each character becomes one byte; one the code page lacks becomes '?'.
QByteArray nameBytes(const QString &name)
{
    QByteArray bytes;
    const QString cut = cutObjectName(name);
    for (qsizetype i = 0; i < cut.size();) {
        const qsizetype width = cut[i].isHighSurrogate() && i + 1 < cut.size() && cut[i + 1].isLowSurrogate() ? 2 : 1;
        // A fresh encoder for each character keeps one character's error from marking the next.
        QStringEncoder encoder(codePage);
        if (!encoder.isValid())
            throw std::runtime_error("Windows-1251 encoding is not available");
        const QByteArray one = encoder.encode(QStringView(cut).mid(i, width));
        bytes.append(!encoder.hasError() && one.size() == 1 ? one.front() : '?');
        i += width;
    }
    return bytes;
}

QString nameFromBytes(QByteArrayView bytes)
{
    QStringDecoder decoder(codePage);
    if (!decoder.isValid())
        throw std::runtime_error("Windows-1251 encoding is not available");
    return decoder.decode(bytes);
}

void putReal(QByteArray &out, qsizetype offset, double value) { qToLittleEndian(value, out.data() + offset); }

void putInt32(QByteArray &out, qsizetype offset, qint32 value) { qToLittleEndian(value, out.data() + offset); }

double realAt(QByteArrayView in, qsizetype offset) { return qFromLittleEndian<double>(in.data() + offset); }
qint32 int32At(QByteArrayView in, qsizetype offset) { return qFromLittleEndian<qint32>(in.data() + offset); }
bool boolAt(QByteArrayView in, qsizetype offset) { return in[offset] != 0; }

} // namespace

QByteArray encodeBlank(const TTeoBlank &b)
{
    QByteArray out(blankRecordSize, '\0');
    const QByteArray name = nameBytes(b.ObjectName);
    // The name was cut to maxObjectNameLength first, so its length fits in the single length byte.
    out[nameLengthOffset] = static_cast<char>(name.size());
    std::memcpy(out.data() + nameOffset, name.constData(), static_cast<size_t>(name.size()));
    for (const RealField &field : realFields)
        putReal(out, field.offset, b.*field.member);
    putInt32(out, daysOffset, b.Days);
    out[nightSetbackOffset] = b.NightSetback ? 1 : 0;
    out[nightSetbackGvsOffset] = b.NightSetbackGvs ? 1 : 0;
    return out;
}

TTeoBlank decodeBlank(QByteArrayView in)
{
    // Only a short record is refused; bytes beyond the record size are ignored.
    if (in.size() < blankRecordSize)
        throw std::length_error("a blank record is 256 bytes");
    TTeoBlank b;
    // A length byte above maxObjectNameLength is capped, so 200 reads as 100 and the name stays
    // inside its slot.
    const qsizetype length = std::min<qsizetype>(static_cast<unsigned char>(in[nameLengthOffset]), maxObjectNameLength);
    b.ObjectName = nameFromBytes(in.sliced(nameOffset, length));
    for (const RealField &field : realFields)
        b.*field.member = realAt(in, field.offset);
    b.Days = int32At(in, daysOffset);
    b.NightSetback = boolAt(in, nightSetbackOffset);
    b.NightSetbackGvs = boolAt(in, nightSetbackGvsOffset);
    return b;
}

} // namespace feasibility
