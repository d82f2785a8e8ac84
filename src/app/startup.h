#pragma once
#include "app/layer.h"
class QApplication;

// Regional settings, fonts and the application's identity, set before any
// window is created (tests call it too).
namespace app {
void prepareApplication(QApplication &application);
} // namespace app
