#pragma once
// Where a report's workbook is written: a private folder of the user's own,
// one new file per report, never replacing another.

#include "spreadsheet/worksheet.h"

#include <QDateTime>
#include <QString>

namespace spreadsheet {

// The reports folder: "podbor-reports" in XDG_RUNTIME_DIR when that is an
// absolute path to a folder of this user's that nobody else may enter, else
// "reports" in the user's cache location for this program. Empty when
// neither can be told (no home folder, or a cache location that is not an
// absolute path).
QString defaultReportsFolder();

// "<sheet name> <yyyy-MM-dd HH-mm-ss>.xlsx", with " (n)" before the extension
// for the n-th attempt from 2 on; made safe as a file name.
QString reportFileName(const QString &sheetName, const QDateTime &time, int attempt = 1);

// Writes the worksheet into a new file in the folder and returns its path.
// The folder must be an absolute path; it is created when missing (mode 0700,
// as is every missing folder above it) and checked before each use: a real
// folder, not a symbolic link, owned by this user and not writable by group or
// others. The workbook is written under a temporary name through the opened
// folder, then given its report name, which must not exist yet: no file is
// ever replaced, nothing half-written is left under a report's name, and a
// path swapped meanwhile cannot redirect the write. Throws SpreadsheetError
// naming the folder or the file when the folder fails the check or cannot be
// written; nothing is written then.
QString saveReportWorkbook(const Worksheet &sheet, const QString &folder, const QDateTime &time);
// The same for a whole workbook; the file is named after its first sheet.
QString saveReportWorkbook(const Workbook &book, const QString &folder, const QDateTime &time);

// Writes the workbook at a path the user chose, replacing a file there in one
// step: written beside it under a temporary name first, so a failure leaves
// the old file as it was. A link is followed; a folder, FIFO or device of
// that name is refused. Throws SpreadsheetError naming the file.
void saveWorkbookAs(const Workbook &book, const QString &path);

// Removes from the folder the report files (named as reportFileName names
// them) and the leftovers of interrupted writes (".partial-XXXXXX.xlsx")
// last modified more than 30 days before now. Only plain files with those
// names go: never links, folders or other names. Nothing is done when the
// folder is missing or fails the check above. Never throws.
void removeOldReports(const QString &folder, const QDateTime &now) noexcept;

} // namespace spreadsheet
