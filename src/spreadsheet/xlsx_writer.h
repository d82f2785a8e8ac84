#pragma once

#include "spreadsheet/worksheet.h"

#include <QString>

namespace spreadsheet {

// Writes the worksheet as a one-sheet .xlsx workbook at path, creating or
// overwriting the file. Every text is stored as text, whatever it looks like,
// with the code points XML cannot hold replaced (see xml_text.h).
// Throws SpreadsheetError saying what failed; the file may then be missing
// or hold a part.
void writeXlsx(const Worksheet &sheet, const QString &path);
// The same for a whole workbook: its sheets in order (hidden ones hidden) and
// its charts on the first sheet. Numeric cells are numbers with their format.
void writeXlsx(const Workbook &workbook, const QString &path);

} // namespace spreadsheet
