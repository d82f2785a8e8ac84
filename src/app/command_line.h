#pragma once
#include "app/layer.h"
// The program's command line. Without arguments (or with only the toolkit's
// own options) the program starts its windows; a command runs without a
// display and ends with its exit code:
//   podbor summary [-o OUT.xlsx] BLANK.teo...
//   podbor size [-o OUT.xlsx] LIST.csv
//   podbor size --template
//   podbor --help, podbor --version

#include "spreadsheet/sheet_report.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// Exit codes of the commands.
enum ExitCode {
    Done = 0,        // every blank studied, every row sized
    SomeReasons = 1, // the workbook was written, but some rows carry a reason
    NothingDone = 2, // a usage error, or nothing written; the reason on stderr
};

// The exit code when the arguments name a command; nullopt when the windows
// are to start.
std::optional<int> runCommandLine(int argc, char *argv[]);

// What a command shares: the Russian messages on standard error, and the
// workbook written where -o says (replacing a file there in one step) or, as
// every report, into the reports folder and handed to the spreadsheet
// application, its path printed. Returns the command's exit code: NothingDone
// when the workbook could not be written, else SomeReasons or Done.
void printError(const QString &text);
void printOutput(const QString &text);
// The option every command takes: -o/--output ФАЙЛ.xlsx.
QCommandLineOption outputOption();
// The reason for an unknown option, in Russian (Qt words its own in
// English); empty when the parser met none.
QString unknownOptionText(const QCommandLineParser &parser);
int finishWithWorkbook(const spreadsheet::WorkbookReport &report, const QString &outPath, bool someRowsHaveReasons);

// The commands, each given its arguments after the command's name.
int runSummaryCommand(const QStringList &arguments);
int runSizeCommand(const QStringList &arguments);

} // namespace app
