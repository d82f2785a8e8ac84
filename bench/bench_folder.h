#pragma once
// A scratch folder for the benchmarks that write files, and a reports set-up
// that writes workbooks there and hands each one to a launcher that deletes it
// (so every report is written under the same new name, as a user's would be).

#include "spreadsheet/excel_application.h"

#include <QFile>
#include <QTemporaryDir>

class ScratchReports {
public:
    ScratchReports()
    {
        TExcelApplication::setReportsFolder(folder.path());
        TExcelApplication::setLauncher([](const QString &path) { QFile::remove(path); });
    }
    ~ScratchReports()
    {
        TExcelApplication::setLauncher({});
        TExcelApplication::setReportsFolder({});
    }
    ScratchReports(const ScratchReports &) = delete;
    ScratchReports &operator=(const ScratchReports &) = delete;

    QTemporaryDir folder;
};
