#pragma once
#include <QString>

// An error's text as the program shows it: a full stop added when it does
// not end in one ("Floating point division by zero.").
QString withFullStop(const QString &text);
