/*
 * Decides whether the arguments name a command to run without windows and, if so, runs it under a
 * QCoreApplication with the Russian default locale. Help and version are answered here; summary
 * and size go to their own functions. The helpers those commands share print Russian messages,
 * name the first unknown option, and write the finished workbook either to the -o file or through
 * the spreadsheet application, turning the outcome into an exit code.
 */
#include "app/command_line.h"

#include "common/one_line_text.h"
#include "spreadsheet/excel_application.h"
#include "spreadsheet/report_file.h"
#include "spreadsheet/spreadsheet_error.h"
#include "spreadsheet/worksheet.h"
#include "ui/app_info.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace app {

namespace {
const QString programName = QStringLiteral("podbor");

// The help text, printed on stdout for help and on stderr after an unknown command; the exit codes
// it lists are those of ExitCode.
QString usageText()
{
    return QStringLiteral("Использование:\n"
                          "  podbor                                 запустить программу с окнами\n"
                          "  podbor summary [-o ФАЙЛ.xlsx] ЗАГОТОВКА.teo...\n"
                          "                                         сводное ТЭО по заготовкам\n"
                          "  podbor size [-o ФАЙЛ.xlsx] СПИСОК.csv  подбор оборудования по списку тепловых пунктов\n"
                          "  podbor size --template                 вывести образец списка\n"
                          "  podbor --help                          эта справка\n"
                          "  podbor --version                       версия программы\n"
                          "\n"
                          "Без -o книга записывается в папку отчетов, открывается в программе\n"
                          "электронных таблиц, а путь к ней выводится. С -o книга записывается в\n"
                          "указанный файл (прежний файл заменяется целиком) и не открывается.\n"
                          "\n"
                          "Коды завершения: 0 — все выполнено; 1 — книга записана, но в части строк\n"
                          "указана причина, по которой они не рассчитаны; 2 — ошибка в командной строке\n"
                          "или книга не записана (причина выводится в поток ошибок).\n");
}

// Writes in the local 8-bit encoding and flushes at once, so lines sent to stdout and stderr come
// out in the order they were written.
void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Arguments that start with a dash yet still name a command; any other leading dash is left to the
// windows.
bool isCommand(const QString &argument)
{
    return argument == u"summary" || argument == u"size" || argument == u"--help" || argument == u"-h"
        || argument == u"--version" || argument == u"-v" || argument == u"help";
}
} // namespace

void printError(const QString &text) { print(stderr, programName + QStringLiteral(": ") + text + u'\n'); }

void printOutput(const QString &text) { print(stdout, text); }

QCommandLineOption outputOption()
{
    return {{QStringLiteral("o"), QStringLiteral("output")},
            QStringLiteral("записать книгу в этот файл"),
            QStringLiteral("ФАЙЛ.xlsx")};
}

// Only the first unknown name is reported. The parser gives it without dashes, so a single
// character gets one dash and anything longer gets two: "x" gives -x, "foo" gives --foo.
QString unknownOptionText(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return {};
    const QString &name = unknown.constFirst();
    return QStringLiteral("неизвестный параметр «%1%2»")
        .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), oneLineText(name));
}

// Only a SpreadsheetError becomes NothingDone; any other exception leaves this function. Without
// outPath the spreadsheet application writes the report, and the text it returns is printed on its
// own line.
int finishWithWorkbook(const spreadsheet::WorkbookReport &report, const QString &outPath, bool someRowsHaveReasons)
{
    try {
        if (!outPath.isEmpty()) {
            spreadsheet::saveWorkbookAs(spreadsheet::buildWorkbook(report), outPath);
        } else {
            TExcelApplication connection;
            printOutput(connection.writeWorkbookReport(report) + u'\n');
        }
    } catch (const SpreadsheetError &e) {
        printError(e.text());
        return NothingDone;
    }
    return someRowsHaveReasons ? SomeReasons : Done;
}

std::optional<int> runCommandLine(int argc, char *argv[])
{
    if (argc < 2)
        return std::nullopt;
    const QString first = QString::fromLocal8Bit(argv[1]);
    // The toolkit's own options ("-platform offscreen", "-style ...") start the windows.
    if (first.startsWith(u'-') && !isCommand(first))
        return std::nullopt;

    // The core application lives only while the command runs and needs no display.
    QCoreApplication application(argc, argv);
    // The same name as the windows use, so reports land in the same folder.
    QCoreApplication::setApplicationName(ui::AppInfo::title());
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Drops the program path, then takes the command off the list, so each command sees only what
    // follows its name.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString command = arguments.takeFirst();

    if (command == u"--help" || command == u"-h" || command == u"help") {
        print(stdout, usageText());
        return Done;
    }
    if (command == u"--version" || command == u"-v") {
        print(stdout, QStringLiteral("podbor 2.3 (%1)\n").arg(ui::AppInfo::versionMessage()));
        return Done;
    }
    if (command == u"summary")
        return runSummaryCommand(arguments);
    if (command == u"size")
        return runSizeCommand(arguments);
    // A word that names no command, such as podbor foo, gets the error and the usage on stderr and
    // exit code 2.
    printError(QStringLiteral("неизвестная команда «%1»").arg(command));
    print(stderr, usageText());
    return NothingDone;
}

} // namespace app
