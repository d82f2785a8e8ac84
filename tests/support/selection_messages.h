#pragma once
// The fixed messages the selection window shows, word for word as the user
// sees them.

#include <QString>

inline const QString kConversion = QStringLiteral("Неправильный ввод данных. Дробные числа вводяться через запятую!!!");
inline const QString kMath = QStringLiteral("Неправильный ввод данных.!!!");
inline const QString kResistanceUnit = QStringLiteral("Выберите величину сопротивления системы");
inline const QString kPressureUnit = QStringLiteral("Выберите величину измерения давления");
inline const QString kLoadUnit = QStringLiteral("Выберите величину измерения нагрузки");
inline const QString kNotChosen = QStringLiteral("Выбраны не все параметры!");
