#pragma once
// Double arithmetic that traps: a division by zero, an invalid operation
// (0/0, the square root of a negative number) or an overflow throws MathError;
// underflow and rounding pass silently. The calculations are written with
// Checked values so that the step which fails is the step that throws.

#include <QString>
#include <stdexcept>

class MathError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit MathError(Kind kind);
    Kind kind() const { return m_kind; }
    // "Floating point division by zero", "Invalid floating point operation"
    // or "Floating point overflow".
    QString text() const;

private:
    Kind m_kind;
};

class Checked {
public:
    constexpr Checked(double value = 0.0) : m_value(value) {} // NOLINT: literals mix freely
    constexpr double value() const { return m_value; }

    friend Checked operator+(Checked a, Checked b);
    friend Checked operator-(Checked a, Checked b);
    friend Checked operator*(Checked a, Checked b);
    friend Checked operator/(Checked a, Checked b);
    friend Checked operator-(Checked a) { return Checked(-a.m_value); }
    Checked &operator+=(Checked o) { return *this = *this + o; }
    Checked &operator-=(Checked o) { return *this = *this - o; }
    Checked &operator*=(Checked o) { return *this = *this * o; }
    Checked &operator/=(Checked o) { return *this = *this / o; }

    friend bool operator<(Checked a, Checked b) { return a.m_value < b.m_value; }
    friend bool operator>(Checked a, Checked b) { return a.m_value > b.m_value; }
    friend bool operator<=(Checked a, Checked b) { return a.m_value <= b.m_value; }
    friend bool operator>=(Checked a, Checked b) { return a.m_value >= b.m_value; }
    friend bool operator==(Checked a, Checked b) { return a.m_value == b.m_value; }

private:
    double m_value;
};

Checked sqrt(Checked x);
