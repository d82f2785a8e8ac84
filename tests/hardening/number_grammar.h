#pragma once
// What the program must accept as a number, stated independently of the
// reader it uses, so random input can be judged without asking that reader.

#include <QString>
#include <optional>

namespace grammar {
// Blanks (space, tab) around, an optional sign, ASCII digits with at most one
// comma, an optional exponent (E or e, optional sign, digits), and a value
// that fits a double (a value too small for one reads as zero).
bool isReadableNumber(const QString &text);
// The value of a readable number (zero for one too small), nullopt otherwise.
std::optional<double> numberValue(const QString &text);

// Blanks around, an optional sign, ASCII digits, within a 32-bit signed integer.
bool isReadableInteger(const QString &text);
} // namespace grammar
