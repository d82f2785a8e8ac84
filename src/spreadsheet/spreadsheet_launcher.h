#pragma once
// Hands a written workbook to the user: the spreadsheet application opens it
// as a new, untitled document.

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace spreadsheet {

// Opens a file with the desktop's default application; false when nothing
// could be started. Installed by the windows layer (installDesktopLauncher).
using DesktopOpener = std::function<bool(const QString &path)>;
void setDesktopOpener(DesktopOpener opener);

// LibreOffice Calc when it is on the PATH ("soffice --calc -n FILE", started
// detached: a new document from the file, not bound to it); otherwise the
// desktop's default application. Throws SpreadsheetError saying where the
// workbook was written when nothing can be started, or when the path is not
// absolute (the application must not look for it in its own folder).
void openInSpreadsheetApplication(const QString &xlsxPath);

// Tells the user that the application given a workbook failed. The hand-off
// does not wait for the application, so a failure soon after its start
// (a nonzero exit status or a signal within launchWatchTime()) arrives later,
// on the thread that handed the workbook over, as a message naming the
// workbook's file. Installed by the windows layer; an empty handler (the
// default) lets such failures pass unreported.
using LaunchFailureHandler = std::function<void(const QString &message)>;
void setLaunchFailureHandler(LaunchFailureHandler handler);

// How long a started application is watched for an early failure (5 s);
// after that it is left to run on its own. A zero or negative time restores
// the default.
void setLaunchWatchTime(std::chrono::milliseconds time);
std::chrono::milliseconds launchWatchTime();

// Starts program (an absolute path) with the arguments, detached, so that it
// outlives this program; an early failure goes to the launch failure handler
// with a message naming the workbook. False when it could not be started.
bool startSpreadsheetProgram(const QString &program, const QStringList &arguments, const QString &xlsxPath);

} // namespace spreadsheet
