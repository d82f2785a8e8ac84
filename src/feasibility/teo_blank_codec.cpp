#include "feasibility/teo_blank_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr qsizetype nameLengthOffset = 0;
constexpr qsizetype nameOffset = 1;
constexpr qsizetype gkalPriceOffset = 104;
constexpr qsizetype costTotalOffset = 112;
constexpr qsizetype daysOffset = 120;
constexpr qsizetype loadOtOffset = 128;
constexpr qsizetype tempExistOffset = 136;
constexpr qsizetype tempReqOffset = 144;
constexpr qsizetype tempNightOffset = 152;
constexpr qsizetype tempOutMeanOffset = 160;
constexpr qsizetype tempOutColdOffset = 168;
constexpr qsizetype nightSetbackOffset = 176;
constexpr qsizetype nightHoursOffset = 184;
constexpr qsizetype holidaysOffset = 192;
constexpr qsizetype costOtOffset = 200;
constexpr qsizetype loadGvsOffset = 208;
constexpr qsizetype tempHotOffset = 216;
constexpr qsizetype tempColdSummerOffset = 224;
constexpr qsizetype tempColdWinterOffset = 232;
constexpr qsizetype nightSetbackGvsOffset = 240;
constexpr qsizetype costGvsOffset = 248;

constexpr char codePage[] = "windows-1251";

// Each character becomes one byte; one the code page lacks becomes '?'.
QByteArray nameBytes(const QString &name)
{
    QByteArray bytes;
    const QString cut = cutObjectName(name);
    for (qsizetype i = 0; i < cut.size();) {
        const qsizetype width = cut[i].isHighSurrogate() && i + 1 < cut.size() && cut[i + 1].isLowSurrogate() ? 2 : 1;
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

void putReal(QByteArray &out, qsizetype offset, double value)
{
    qToLittleEndian(value, out.data() + offset);
}

void putInt32(QByteArray &out, qsizetype offset, qint32 value)
{
    qToLittleEndian(value, out.data() + offset);
}

double realAt(QByteArrayView in, qsizetype offset) { return qFromLittleEndian<double>(in.data() + offset); }
qint32 int32At(QByteArrayView in, qsizetype offset) { return qFromLittleEndian<qint32>(in.data() + offset); }
bool boolAt(QByteArrayView in, qsizetype offset) { return in[offset] != 0; }

} // namespace

QByteArray encodeBlank(const TTeoBlank &b)
{
    QByteArray out(blankRecordSize, '\0');
    const QByteArray name = nameBytes(b.ObjectName);
    out[nameLengthOffset] = static_cast<char>(name.size());
    std::memcpy(out.data() + nameOffset, name.constData(), static_cast<size_t>(name.size()));
    putReal(out, gkalPriceOffset, b.GkalPrice);
    putReal(out, costTotalOffset, b.CostTotal);
    putInt32(out, daysOffset, b.Days);
    putReal(out, loadOtOffset, b.LoadOt);
    putReal(out, tempExistOffset, b.TempExist);
    putReal(out, tempReqOffset, b.TempReq);
    putReal(out, tempNightOffset, b.TempNight);
    putReal(out, tempOutMeanOffset, b.TempOutMean);
    putReal(out, tempOutColdOffset, b.TempOutCold);
    out[nightSetbackOffset] = b.NightSetback ? 1 : 0;
    putReal(out, nightHoursOffset, b.NightHours);
    putReal(out, holidaysOffset, b.Holidays);
    putReal(out, costOtOffset, b.CostOt);
    putReal(out, loadGvsOffset, b.LoadGvs);
    putReal(out, tempHotOffset, b.TempHot);
    putReal(out, tempColdSummerOffset, b.TempColdSummer);
    putReal(out, tempColdWinterOffset, b.TempColdWinter);
    out[nightSetbackGvsOffset] = b.NightSetbackGvs ? 1 : 0;
    putReal(out, costGvsOffset, b.CostGvs);
    return out;
}

TTeoBlank decodeBlank(QByteArrayView in)
{
    if (in.size() < blankRecordSize)
        throw std::length_error("a blank record is 256 bytes");
    TTeoBlank b;
    const qsizetype length = std::min<qsizetype>(static_cast<unsigned char>(in[nameLengthOffset]), maxObjectNameLength);
    b.ObjectName = nameFromBytes(in.sliced(nameOffset, length));
    b.GkalPrice = realAt(in, gkalPriceOffset);
    b.CostTotal = realAt(in, costTotalOffset);
    b.Days = int32At(in, daysOffset);
    b.LoadOt = realAt(in, loadOtOffset);
    b.TempExist = realAt(in, tempExistOffset);
    b.TempReq = realAt(in, tempReqOffset);
    b.TempNight = realAt(in, tempNightOffset);
    b.TempOutMean = realAt(in, tempOutMeanOffset);
    b.TempOutCold = realAt(in, tempOutColdOffset);
    b.NightSetback = boolAt(in, nightSetbackOffset);
    b.NightHours = realAt(in, nightHoursOffset);
    b.Holidays = realAt(in, holidaysOffset);
    b.CostOt = realAt(in, costOtOffset);
    b.LoadGvs = realAt(in, loadGvsOffset);
    b.TempHot = realAt(in, tempHotOffset);
    b.TempColdSummer = realAt(in, tempColdSummerOffset);
    b.TempColdWinter = realAt(in, tempColdWinterOffset);
    b.NightSetbackGvs = boolAt(in, nightSetbackGvsOffset);
    b.CostGvs = realAt(in, costGvsOffset);
    return b;
}
