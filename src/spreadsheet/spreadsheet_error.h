#pragma once
// The one error the spreadsheet output raises: a report that cannot be built,
// written or handed to the user. Its text is shown by the application-wide
// error report.

#include <QString>
#include <stdexcept>

class SpreadsheetError : public std::runtime_error {
public:
    explicit SpreadsheetError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};
