#pragma once
// Where a report's workbook is written: a folder of the user's own under the
// temporary location, one new file per report, never replacing another.

#include "spreadsheet/worksheet.h"

#include <QDateTime>
#include <QString>

namespace sheet {

// The reports folder under the user's temporary location.
QString defaultReportsFolder();

// "<sheet name> <yyyy-MM-dd HH-mm-ss>.xlsx", with " (n)" before the extension
// for the n-th attempt from 2 on; made safe as a file name.
QString reportFileName(const QString &sheetName, const QDateTime &time, int attempt = 1);

// Writes the worksheet into a new file in the folder (created when missing)
// and returns its path. The workbook is written under a temporary name first
// and then given its report name, which must not exist yet: no file is ever
// replaced and nothing half-written is left under a report's name. Throws
// SpreadsheetError when the folder or the file cannot be written.
QString saveReportWorkbook(const Worksheet &sheet, const QString &folder, const QDateTime &time);

} // namespace sheet
