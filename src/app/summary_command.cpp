/*
 * Runs the summary command: reads one or more feasibility blanks, studies them into summary rows,
 * prints a reason for each row that has no figures, and writes a report with totals through
 * finishWithWorkbook. Parse and argument mistakes print a reason and the usage line where it
 * helps, and return NothingDone before any blank is read.
 */
#include "app/command_line.h"

#include "common/one_line_text.h"
#include "feasibility/teo_summary.h"
#include "feasibility/teo_summary_report.h"

#include <QCommandLineParser>
#include <QDateTime>

using namespace feasibility;

namespace app {

int runSummaryCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output = outputOption();
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("ЗАГОТОВКА.teo"), QStringLiteral("заготовки ТЭО"),
                                 QStringLiteral("ЗАГОТОВКА.teo..."));
    // The parser's own messages are English: the reasons are worded here.
    if (!parser.parse(QStringList{QStringLiteral("podbor summary")} + arguments)) {
        const QString unknown = unknownOptionText(parser);
        // Any parse failure other than an unknown option is worded as -o lacking its file name.
        printError(unknown.isEmpty() ? QStringLiteral("после -o нужно имя файла книги") : unknown);
        printError(QStringLiteral("использование: podbor summary [-o ФАЙЛ.xlsx] ЗАГОТОВКА.teo..."));
        return NothingDone;
    }
    const QStringList blanks = parser.positionalArguments();
    if (blanks.isEmpty()) {
        printError(QStringLiteral("не указано ни одной заготовки ТЭО"));
        printError(QStringLiteral("использование: podbor summary [-o ФАЙЛ.xlsx] ЗАГОТОВКА.teo..."));
        return NothingDone;
    }
    const QString outPath = parser.value(output);
    // No -o leaves outPath empty and lets finishWithWorkbook choose; an explicit empty -o is
    // rejected.
    if (parser.isSet(output) && outPath.isEmpty()) {
        printError(QStringLiteral("после -o нужно имя файла книги"));
        return NothingDone;
    }

    const QList<SummaryRow> rows = feasibility::studyBlanks(feasibility::readSummarySources(blanks));
    bool someReasons = false;
    for (const SummaryRow &row : rows) {
        // Rows with figures need no reason; row.number counts from 1, so row 1 names blanks[0].
        if (row.figures)
            continue;
        someReasons = true;
        // One reason a line, whatever the file's name holds.
        printError(QStringLiteral("%1: %2").arg(oneLineText(blanks[row.number - 1]), row.note));
    }
    // someReasons tells the finish that some blanks yielded no figures.
    return finishWithWorkbook(
        feasibility::summaryReport(rows, feasibility::summaryTotals(rows), QDateTime::currentDateTime()), outPath,
        someReasons);
}

} // namespace app
