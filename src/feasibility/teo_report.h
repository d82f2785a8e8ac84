#pragma once
// The feasibility report: the result pane copied into a worksheet, one line per
// row merged over columns A to E, the four header rows centred.

#include "spreadsheet/sheet_report.h"

#include <QStringList>

// The sheet is named "ТЭО" followed by the object name.
sheet::SheetReport teoReport(const QStringList &paneLines, const QString &objectName);
