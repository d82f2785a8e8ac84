#pragma once
// The blank record in its file form: 256 bytes, little-endian, no header.
// The object name is a length byte and up to 100 Windows-1251 characters.

#include "feasibility/teo_blank.h"

#include <QByteArray>
#include <QByteArrayView>

namespace feasibility {

inline constexpr qsizetype blankRecordSize = 256;

// The record's 256 bytes; padding and unused name bytes are zero, characters
// Windows-1251 cannot hold are written as "?".
QByteArray encodeBlank(const TTeoBlank &blank);

// The record from the first 256 bytes of data, which must hold at least that
// many. Padding and name bytes past the length are ignored, a length above 100
// counts as 100, and any non-zero boolean byte is true.
TTeoBlank decodeBlank(QByteArrayView data);

} // namespace feasibility
