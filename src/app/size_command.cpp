/*
 * Runs the size command: parses the options, then either prints a blank list template or reads one
 * list file, sizes its heat points into a report and hands that to finishWithWorkbook. Every
 * reason is printed in Russian on standard error, and each usage mistake returns NothingDone
 * before any file is read. The finish is told whether any row failed, and when it has produced
 * something the failed rows are summarised after it.
 */
#include "app/command_line.h"

#include "common/one_line_text.h"
#include "selection/list_file.h"
#include "selection/list_report.h"

#include <QCommandLineParser>
#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace app {

namespace {
// Reasons of rows are listed on standard error up to this many; the table has them all.
constexpr qsizetype kListedRows = 10;

// Prints the reason, then the usage line, so the user sees both what went wrong and how to call
// the command.
int usageError(const QString &text)
{
    printError(text);
    printError(u"использование: podbor size [-o ФАЙЛ.xlsx] СПИСОК.csv | podbor size --template"_s);
    return NothingDone;
}

// Qt words the parser's errors in English; the command speaks Russian.
QString parseErrorText(const QCommandLineParser &parser, const QStringList &arguments)
{
    // An unknown option is named first; parsing fails only with at least one argument, so
    // constLast always has an element to check for a dangling -o.
    if (const QString unknown = unknownOptionText(parser); !unknown.isEmpty())
        return unknown;
    if (arguments.constLast() == u"-o" || arguments.constLast() == u"--output")
        return u"после «" + arguments.constLast() + u"» не указан файл книги"_s;
    return u"у параметра «--template» не бывает значения"_s;
}

// The rows that could not be read or sized, by their lines in the list.
void reportFailedRows(const selection::ListSizingOutcome &outcome)
{
    const QList<qsizetype> &failed = outcome.failedLines;
    if (failed.isEmpty())
        return;
    QStringList lines;
    // With 14 failed rows the first 10 line numbers are listed and the text notes that others
    // exist; with 3, all three are listed.
    for (qsizetype i = 0; i < std::min(failed.size(), kListedRows); ++i)
        lines << QString::number(failed[i]);
    printError(QString::number(failed.size()) + u" из " + QString::number(outcome.heatPoints)
               + u" тепловых пунктов не рассчитаны (строки списка " + lines.join(u", ")
               + (failed.size() > kListedRows ? u" и другие)"_s : u")"_s) + u"; причины — в столбце «Примечание»");
}
} // namespace

int runSizeCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output = outputOption();
    const QCommandLineOption templateOption(u"template"_s, u"вывести образец списка"_s);
    parser.addOption(output);
    parser.addOption(templateOption);
    parser.addPositionalArgument(u"СПИСОК.csv"_s, u"список тепловых пунктов"_s);
    // parse() takes the first argument for the program's name.
    if (!parser.parse(QStringList{u"podbor size"_s} + arguments))
        return usageError(parseErrorText(parser, arguments));

    const QStringList lists = parser.positionalArguments();
    const QStringList outPaths = parser.values(output);
    // The template stands alone: any list or -o alongside it is rejected rather than ignored.
    if (parser.isSet(templateOption)) {
        if (!lists.isEmpty() || !outPaths.isEmpty())
            return usageError(u"«--template» выводит образец списка и не сочетается ни со списком, ни с «-o»"_s);
        printOutput(selection::heatPointListTemplate());
        return Done;
    }
    if (lists.isEmpty())
        return usageError(u"не указан список тепловых пунктов (СПИСОК.csv)"_s);
    if (lists.size() > 1)
        return usageError(u"указано больше одного списка: "_s + QString::number(lists.size()));
    // values() returns one entry per occurrence, which is how a repeated -o is caught.
    if (outPaths.size() > 1)
        return usageError(u"файл книги («-o») указан больше одного раза"_s);
    const QString outPath = outPaths.value(0);
    // No -o leaves outPath empty and lets finishWithWorkbook choose; an explicit empty -o is
    // rejected here instead.
    if (!outPaths.isEmpty() && outPath.isEmpty())
        return usageError(u"после «-o» указано пустое имя файла"_s);

    const QString &listPath = lists.constFirst();
    const selection::ListFile file = selection::readListFile(listPath);
    // An unreadable list stops before sizing; the path goes through oneLineText so the message
    // stays on one line.
    if (!file.error.isEmpty()) {
        printError(oneLineText(listPath) + u": " + file.error);
        return NothingDone;
    }
    const selection::ListSizingOutcome outcome = selection::sizeListIntoReport(file.list, QDateTime::currentDateTime());
    const int code = finishWithWorkbook(outcome.report, outPath, !outcome.failedLines.isEmpty());
    // Failed rows are reported only when something was done, so they follow the workbook's own
    // messages.
    if (code != NothingDone)
        reportFailedRows(outcome);
    return code;
}

} // namespace app
