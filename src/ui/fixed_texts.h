#pragma once
#include <QString>

namespace ui {

namespace FixedTexts {
QString slogan();
// Text files compiled into the program (":/texts/NAME.txt"), without a final line break.
QString resourceText(const QString &name);
} // namespace FixedTexts

} // namespace ui
