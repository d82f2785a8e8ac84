/*
 * Implements the trapping arithmetic. Each operator computes the plain double result and passes it
 * through checkedResult, which throws MathError for NaN (invalid operation) or infinity
 * (overflow). Division and the square root check their operand first, so a zero divisor or a
 * negative radicand gets its own kind before any non-finite value appears.
 */
#include "common/checked.h"

#include <cmath>

namespace {

const char *messageOf(MathError::Kind kind)
{
    switch (kind) {
    case MathError::Kind::DivisionByZero:
        return "Floating point division by zero";
    case MathError::Kind::InvalidOperation:
        return "Invalid floating point operation";
    case MathError::Kind::Overflow:
        return "Floating point overflow";
    }
    // Reached only for a value outside the three enumerators.
    return "Floating point error";
}

// The operands are finite (every input is read as a finite number and every
// step checks its result), so a non-finite result means the step failed.
Checked checkedResult(double result)
{
    if (std::isnan(result))
        throw MathError(MathError::Kind::InvalidOperation);
    if (std::isinf(result))
        throw MathError(MathError::Kind::Overflow);
    return Checked(result);
}

} // namespace

MathError::MathError(Kind kind) : std::runtime_error(messageOf(kind)), m_kind(kind) {}

QString MathError::text() const { return QString::fromLatin1(what()); }

Checked operator+(Checked a, Checked b) { return checkedResult(a.m_value + b.m_value); }
Checked operator-(Checked a, Checked b) { return checkedResult(a.m_value - b.m_value); }
Checked operator*(Checked a, Checked b) { return checkedResult(a.m_value * b.m_value); }

Checked operator/(Checked a, Checked b)
{
    // 0/0 and a NaN dividend are invalid operations, while 5/0 is a division by zero.
    if (b.m_value == 0.0)
        throw MathError(a.m_value == 0.0 || std::isnan(a.m_value) ? MathError::Kind::InvalidOperation
                                                                  : MathError::Kind::DivisionByZero);
    return checkedResult(a.m_value / b.m_value);
}

Checked sqrt(Checked x)
{
    if (x.value() < 0.0)
        throw MathError(MathError::Kind::InvalidOperation);
    return checkedResult(std::sqrt(x.value()));
}
