/*
 * Hands a written workbook to a program that opens it: soffice from the PATH if it is found,
 * otherwise the installed desktop opener, and a SpreadsheetError naming the file's location if
 * neither starts or the path is not absolute. The opener, the failure handler and the watch time
 * live in function-local statics that the setters replace and the launch code reads at the moment
 * of use. A failure that arrives during the watch goes to whichever handler is installed then,
 * because the callback looks it up instead of capturing it.
 */
#include "spreadsheet/spreadsheet_launcher.h"

#include "spreadsheet/launch_watch.h"
#include "spreadsheet/spreadsheet_error.h"

#include <QDir>
#include <QStandardPaths>

namespace spreadsheet {

namespace {
// Also what setLaunchWatchTime restores when it is given a zero or negative time.
constexpr std::chrono::milliseconds DefaultWatchTime{5000};

DesktopOpener &desktopOpener()
{
    static DesktopOpener opener;
    return opener;
}

LaunchFailureHandler &failureHandler()
{
    static LaunchFailureHandler handler;
    return handler;
}

std::chrono::milliseconds &watchTime()
{
    static std::chrono::milliseconds time = DefaultWatchTime;
    return time;
}

// False when soffice is not on the PATH, so openInSpreadsheetApplication moves on to the desktop
// opener.
bool startCalc(const QString &xlsxPath)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return false;
    return startSpreadsheetProgram(soffice, {QStringLiteral("--calc"), QStringLiteral("-n"), xlsxPath}, xlsxPath);
}
} // namespace

void setDesktopOpener(DesktopOpener opener) { desktopOpener() = std::move(opener); }

void setLaunchFailureHandler(LaunchFailureHandler handler) { failureHandler() = std::move(handler); }

// For example, 0 ms or -100 ms both leave 5000 ms in force.
void setLaunchWatchTime(std::chrono::milliseconds time) { watchTime() = time.count() > 0 ? time : DefaultWatchTime; }

std::chrono::milliseconds launchWatchTime() { return watchTime(); }

bool startSpreadsheetProgram(const QString &program, const QStringList &arguments, const QString &xlsxPath)
{
    // The path is captured by value, so the message can still name the file when the callback runs
    // after this call has returned.
    return startWatched(program, arguments, watchTime(), [xlsxPath](const QString &how) {
        // The handler in force when the failure arrives is the one told.
        if (const LaunchFailureHandler handler = failureHandler()) {
            handler(
                QStringLiteral("Программа электронных таблиц завершилась с ошибкой (%1). Книга записана в файл «%2»")
                    .arg(how, QDir::toNativeSeparators(xlsxPath)));
        }
    });
}

void openInSpreadsheetApplication(const QString &xlsxPath)
{
    // Checked before anything is started, so a relative path never reaches either program.
    if (!QDir::isAbsolutePath(xlsxPath)) {
        throw SpreadsheetError(QStringLiteral("Книга не передана программе электронных таблиц: путь «%1» не полный")
                                   .arg(QDir::toNativeSeparators(xlsxPath)));
    }
    if (startCalc(xlsxPath))
        return;
    // An empty opener (none installed) counts as a failure here and leads to the throw below.
    if (desktopOpener() && desktopOpener()(xlsxPath))
        return;
    throw SpreadsheetError(QStringLiteral("Не удалось открыть программу электронных таблиц. Книга записана в файл «%1»")
                               .arg(QDir::toNativeSeparators(xlsxPath)));
}

} // namespace spreadsheet
