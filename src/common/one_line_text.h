#pragma once
#include <QString>

// A text that must stay on one line (an object name, a typed number shown in
// a heading): every control character, line and paragraph separator included,
// shows as a space. Other characters, and the length, stay as they are.
QString oneLineText(const QString &text);
