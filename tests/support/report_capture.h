#pragma once
// Points reports at a throwaway folder and records what would be handed to
// the spreadsheet application, for the lifetime of the object.

#include "spreadsheet/excel_application.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

class ReportCapture {
public:
    ReportCapture() { install(); }
    // Points reports here again (after a test replaced the launcher).
    void install()
    {
        TExcelApplication::setReportsFolder(reportsFolder());
        TExcelApplication::setLauncher([this](const QString &path) { launched << path; });
    }
    ~ReportCapture()
    {
        TExcelApplication::setLauncher({});
        TExcelApplication::setReportsFolder({});
    }
    ReportCapture(const ReportCapture &) = delete;
    ReportCapture &operator=(const ReportCapture &) = delete;

    QString reportsFolder() const { return root.filePath(QStringLiteral("reports")); }

    // Every entry of the reports folder, hidden ones included.
    QStringList folderEntries() const
    {
        return QDir(reportsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir root;
    QStringList launched; // paths handed over, in order
};
