#pragma once

// Lets a report fall back on the desktop's default application for .xlsx
// files when LibreOffice Calc is not installed. Called once at start-up.
void installDesktopLauncher();
