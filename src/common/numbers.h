#pragma once
// Reading numbers the user types and formatting numbers the program shows,
// always through the given locale (by default the program's regional settings).

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// A decimal number: blanks around, an optional sign, digits with at most one
// decimal separator, an optional exponent (E or e, optional sign, digits).
// Anything else, and a value too large for a double, gives nullopt.
std::optional<double> readNumber(QStringView text, const QLocale &locale = QLocale());

// A whole number in the range of a 32-bit signed integer: blanks around,
// an optional sign, digits. Anything else gives nullopt.
std::optional<int> readInteger(QStringView text);

// Fixed notation with the given number of decimals and the locale's decimal
// separator, never grouped ("%.2f" and friends).
QString formatFixed(double value, int decimals, const QLocale &locale = QLocale());

// The shortest text with at most 15 significant digits: fixed notation for 0
// and for magnitudes from 0.00001 with at most 15 whole digits, otherwise
// scientific notation such as "1,5E20" or "-1E-6".
QString formatGeneral(double value, const QLocale &locale = QLocale());
