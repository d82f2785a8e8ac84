/*
 * Two fixed Russian messages about typed input, returned as string literals.
 */
#include "common/input_messages.h"

QString conversionMessage()
{
    return QStringLiteral("Неправильный ввод данных. Дробные числа вводяться через запятую!!!");
}

QString loadUnitMessage() { return QStringLiteral("Выберите величину измерения нагрузки"); }
