// The command line through the real program, as a user or a script runs it:
// without a display, with the exit codes and messages a script relies on.

#include "feasibility/teo_blank_file.h"
#include "feasibility/teo_fixtures.h"
#include "selection/heat_point_list.h"
#include "support/test_main.h"
#include "support/xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <sys/stat.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace feasibility;

using namespace Qt::StringLiterals;

#ifndef PODBOR_EXECUTABLE
#error "PODBOR_EXECUTABLE must name the built program"
#endif

namespace {
// exitCode stays -1 for a run that timed out or ended abnormally; on timeout both texts are empty
// too.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program with no display at all: no DISPLAY, no platform plugin
// chosen; extra variables added to the environment.
Run runWith(const QStringList &arguments, const QString &folder, const QProcessEnvironment &extra)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With every display variable and the platform choice removed, each test exercises the
    // program's path without a graphical session.
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    // The extra variables are inserted last, so they override same-named system ones such as PATH.
    env.insert(extra);
    process.setProcessEnvironment(env);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(PODBOR_EXECUTABLE), arguments);
    // A run still going after 60 s yields the default Run, and its -1 matches none of the exit
    // codes the tests expect.
    if (!process.waitForFinished(60000))
        return {};
    // An abnormal end counts as -1, so a crash is never read as exit code 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

Run runProgram(const QStringList &arguments, const QString &workingFolder = QString())
{
    return runWith(arguments, workingFolder, {});
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpAndVersion_data();
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();
    void reasonsStayOneLineEach();

    // podbor size
    void sizeWritesTheTable_data();
    void sizeWritesTheTable();
    void sizeRefuses_data();
    void sizeRefuses();
    void sizeHandsTheWorkbookOver();
    void sizeTemplate();

    // podbor summary
    void summaryCommand_data();
    void summaryCommand();
    void summaryHandedOverWithoutOutput();
};

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");
    QTest::newRow("--help") << QStringList{u"--help"_s} << u"Использование:"_s;
    // Each row checks only a fragment of standard output; this one looks for the summary command's
    // usage line.
    QTest::newRow("-h") << QStringList{u"-h"_s} << u"podbor summary [-o ФАЙЛ.xlsx] ЗАГОТОВКА.teo..."_s;
    QTest::newRow("--version") << QStringList{u"--version"_s} << u"Версия программы 2.03"_s;
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    const Run run = runProgram(arguments);
    // Help and version succeed with code 0 and leave standard error empty.
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(printed), qPrintable(run.out));
    QCOMPARE(run.err, QString());
}

void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // A misspelt command is refused as an unknown command, not read as a file name.
    QTest::newRow("unknown command") << QStringList{u"sumary"_s, u"a.teo"_s} << u"неизвестная команда «sumary»"_s;
}

void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Run in an empty folder, so no file named like an argument can change the outcome.
    const Run run = runProgram(arguments, dir.path());
    // Code 2 marks a usage error: the reason goes to standard error and standard output stays
    // empty.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

// ---- podbor size: sizing over a list ----

namespace {
// Twelve semicolon-separated columns; the data rows match them column for column and use decimal
// commas.
const QString kListHeader = u"Объект;P1;Ед. P1;P2;Ед. P2;T1;T2;Q;Ед. Q;H;Регулятор;Диапазон"_s;
const QString kSizedRow = u"ИТП 1;4;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;ЖН;1"_s;

QString writeList(const QString &folder, const QStringList &rows)
{
    // The file name is fixed, so a second call in the same folder overwrites the first; callers
    // rename the result to keep several lists.
    const QString path = folder + u"/список.csv";
    QFile file(path);
    // Rows are joined by line feeds with a trailing one and written as UTF-8, so the Cyrillic
    // header survives.
    if (file.open(QIODevice::WriteOnly))
        file.write((kListHeader + u'\n' + rows.join(u'\n') + u'\n').toUtf8());
    return path;
}

} // namespace

void TestCommandLine::sizeWritesTheTable_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrText");
    QTest::addColumn<QString>("deviceCell"); // G5, the shut-off valve of the first heat point

    // Rows in different pressure and heat units, one with empty regulator columns, must all size
    // with code 0 and a silent standard error.
    QTest::newRow("every row sized") << QStringList{kSizedRow, u"ЦТП;0,6;Мпа;0,45;Мпа;130;70;0,5;МВт;1,5;;"_s} << 0
                                     << QString() << u"ДМН-25/24.5"_s;
    // A low authority still gives a valve choice, here two alternatives in one cell, and code 0.
    QTest::newRow("a low authority is a note, not a failure")
        << QStringList{u"ИТП;4;кг/см2;3,8;кг/см2;115;70;0,05;Гкал/час;1;;"_s} << 0 << QString()
        << u"ДМН-25/17, ДМН-32/16"_s;
    QTest::newRow("a row not read")
        << QStringList{kSizedRow, u"Плохой;четыре;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;"_s} << 1
        << u"1 из 2 тепловых пунктов не рассчитаны (строки списка 3); причины — в столбце «Примечание»"_s
        << u"ДМН-25/24.5"_s;
    // Supply and return temperatures are both 70, the sizing of this row fails, G5 stays empty and
    // the code is 1.
    QTest::newRow("a math error") << QStringList{u"ИТП;4;кг/см2;3,8;кг/см2;70;70;0,08;Гкал/час;1;;"_s} << 1
                                  << u"1 из 1 тепловых пунктов не рассчитаны (строки списка 2)"_s << QString();
}

void TestCommandLine::sizeWritesTheTable()
{
    QFETCH(QStringList, rows);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrText);
    QFETCH(QString, deviceCell);

    QTemporaryDir dir;
    const QString list = writeList(dir.path(), rows);
    const QString out = dir.filePath(u"итог.xlsx"_s);
    {
        // An existing file with other bytes checks that -o replaces the workbook instead of
        // refusing.
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier file, replaced whole");
    }
    // With -o given, standard output stays empty: no path is printed.
    const Run run = runProgram({u"size"_s, u"-o"_s, out, list}, dir.path());
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QString());
    if (stderrText.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.contains(stderrText), qPrintable(run.err));

    // Two sheets are written; only the first, the table, is inspected.
    const QJsonArray sheets = readWorkbook(out).value(u"sheets"_s).toArray();
    QCOMPARE(sheets.size(), 2);
    const QJsonObject table = sheets[0].toObject();
    // Headings sit on row 4 and data starts on row 5, so the last number cell is A(4+n) and holds
    // n; two rows give A6 = 2.
    QCOMPARE(cellText(table, u"A4"_s), u"№"_s);
    QCOMPARE(cellText(table, u"L4"_s), u"Примечание"_s);
    QCOMPARE(cellText(table, u"G5"_s), deviceCell);
    QCOMPARE(table.value(u"cells"_s)
                 .toObject()
                 .value(u"A" + QString::number(4 + rows.size()))
                 .toObject()
                 .value(u"value"_s)
                 .toDouble(),
             double(rows.size()));
    // Only the workbook is left beside the list: nothing half-written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestCommandLine::sizeRefuses_data()
{
    QTest::addColumn<QStringList>("arguments"); // "LIST" stands for a readable list, "FIFO" for a named pipe
    QTest::addColumn<QString>("reason");
    QTest::newRow("no list") << QStringList{u"size"_s} << u"не указан список тепловых пунктов"_s;
    QTest::newRow("two lists") << QStringList{u"size"_s, u"LIST"_s, u"LIST"_s} << u"указано больше одного списка"_s;
    QTest::newRow("unknown option") << QStringList{u"size"_s, u"--out"_s, u"a.xlsx"_s, u"LIST"_s}
                                    << u"неизвестный параметр «--out»"_s;
    QTest::newRow("-o without a file") << QStringList{u"size"_s, u"LIST"_s, u"-o"_s}
                                       << u"после «-o» не указан файл книги"_s;
    QTest::newRow("-o twice") << QStringList{u"size"_s, u"-o"_s, u"a.xlsx"_s, u"-o"_s, u"b.xlsx"_s, u"LIST"_s}
                              << u"файл книги («-o») указан больше одного раза"_s;
    QTest::newRow("--template with a list")
        << QStringList{u"size"_s, u"--template"_s, u"LIST"_s} << u"«--template» выводит образец списка"_s;
    QTest::newRow("missing list") << QStringList{u"size"_s, u"-o"_s, u"a.xlsx"_s, u"нет.csv"_s}
                                  << u"нет.csv: Файл не найден"_s;
    // Opening a FIFO for reading blocks until a writer appears, so this row passes only if the
    // program checks the file type before opening it.
    QTest::newRow("a FIFO, without waiting") << QStringList{u"size"_s, u"-o"_s, u"a.xlsx"_s, u"FIFO"_s}
                                             << u"FIFO: Это не файл, а папка, канал или устройство"_s;
    QTest::newRow("header only") << QStringList{u"size"_s, u"-o"_s, u"a.xlsx"_s, u"HEADER"_s}
                                 << u"HEADER: В списке нет ни одного теплового пункта"_s;
    // BINARY holds NUL and high bytes, so its header yields no columns and the whole list is
    // refused.
    QTest::newRow("refused as a whole") << QStringList{u"size"_s, u"-o"_s, u"a.xlsx"_s, u"BINARY"_s}
                                        << u"BINARY: В заголовке списка нет столбцов"_s;
    // An output folder that does not exist is refused; the quoted path in the reason ends with
    // that folder.
    QTest::newRow("nothing written") << QStringList{u"size"_s, u"-o"_s, u"нет/a.xlsx"_s, u"LIST"_s} << u"/нет»"_s;
}

void TestCommandLine::sizeRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString list = writeList(dir.path(), {kSizedRow});
    // Each fixture is renamed to the bare name the rows use, so arguments reach it relative to the
    // working folder.
    QVERIFY(QFile::rename(list, dir.filePath(u"LIST"_s)));
    // mkfifo returns 0 on success; the pipe is readable and writable by its owner only.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"FIFO"_s)).constData(), 0600), 0);
    QVERIFY(QFile::rename(writeList(dir.path(), {}), dir.filePath(u"HEADER"_s)));
    {
        QFile binary(dir.filePath(u"BINARY"_s));
        QVERIFY(binary.open(QIODevice::WriteOnly));
        binary.write(QByteArray("\x00\xff\xfe\x01;;\n\x00", 8));
    }
    // Compared after the run, this listing shows a refusal creates and removes no entry in the
    // folder.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const Run run = runProgram(arguments, dir.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    // Every refusal starts with the "podbor: " prefix.
    QVERIFY2(run.err.startsWith(u"podbor: "), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void TestCommandLine::sizeHandsTheWorkbookOver()
{
    // A stand-in spreadsheet application on the PATH records what it is given.
    QTemporaryDir dir;
    const QString bin = dir.filePath(u"bin"_s);
    QVERIFY(QDir().mkdir(bin));
    const QString given = dir.filePath(u"given.txt"_s);
    {
        // The script writes its arguments one per line to a .part file and renames it, so the test
        // never reads a half-written file.
        QFile soffice(bin + u"/soffice");
        QVERIFY(soffice.open(QIODevice::WriteOnly));
        soffice.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$PODBOR_TEST_GIVEN.part\" && mv "
                      "\"$PODBOR_TEST_GIVEN.part\" \"$PODBOR_TEST_GIVEN\"\n");
        QVERIFY(soffice.setPermissions(soffice.permissions() | QFileDevice::ExeOwner));
    }
    const QString runtime = dir.filePath(u"runtime"_s);
    QVERIFY(QDir().mkdir(runtime));
    // The runtime folder gets owner-only permissions, as a real runtime folder has.
    QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcessEnvironment env;
    // The script's folder comes first on PATH, so this soffice is found before any installed one.
    env.insert(u"PATH"_s, bin + u':' + qEnvironmentVariable("PATH"));
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    env.insert(u"PODBOR_TEST_GIVEN"_s, given);

    // Without -o the workbook goes under XDG_RUNTIME_DIR, and its path is the only thing printed.
    const Run run = runWith({u"size"_s, writeList(dir.path(), {kSizedRow})}, dir.path(), env);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QString path = run.out.trimmed();
    QVERIFY2(path.startsWith(runtime + u"/podbor-reports/Подбор по списку "), qPrintable(run.out));
    QVERIFY(path.endsWith(u".xlsx"));
    QCOMPARE(cellText(readFirstSheet(path), u"B5"_s), u"ИТП 1"_s);
    // The handover may finish after the program exits, so the arguments file is polled for up to
    // 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(given), 10000);
    QFile file(given);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The handover passes exactly three arguments, in this order: --calc, -n and the workbook
    // path.
    QCOMPARE(QString::fromUtf8(file.readAll()), u"--calc\n-n\n" + path + u'\n');
}

void TestCommandLine::sizeTemplate()
{
    QTemporaryDir dir;
    const Run run = runProgram({u"size"_s, u"--template"_s}, dir.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // Standard output must equal the template text byte for byte, with nothing added.
    QCOMPARE(run.out, selection::heatPointListTemplate());
    // The template is a list the command sizes whole.
    const QString list = dir.filePath(u"образец.csv"_s);
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(run.out.toUtf8());
    file.close();
    const Run sized = runProgram({u"size"_s, u"-o"_s, dir.filePath(u"a.xlsx"_s), list}, dir.path());
    QCOMPARE(sized.exitCode, 0);
    // The template's own rows size without failures, and row 6, its second data row, holds the
    // expected device.
    QCOMPARE(cellText(readFirstSheet(dir.filePath(u"a.xlsx"_s)), u"F6"_s), u"ЭВ-04"_s);
}

// ---- end of podbor size ----

// podbor summary: the blanks of a folder, named in the arguments by
// placeholders ("@good", "@short", ...; "@out" the workbook to write, which
// exists beforehand with other bytes in it).
namespace {
// Fills a folder with two valid blanks, a 40-byte file too short to read, a folder named like a
// blank, and an older workbook at out().
struct SummaryFolder {
    QTemporaryDir dir;
    QString out() const { return dir.filePath(u"сводное ТЭО.xlsx"_s); }

    SummaryFolder()
    {
        TTeoBlank school = workedExampleBlank();
        school.ObjectName = u"Школа № 3"_s;
        school.GkalPrice = 2100;
        // good.teo is the unchanged worked example, whose address the handover test checks; the
        // school copy differs only in name and price.
        saveBlankFile(dir.filePath(u"good.teo"_s), workedExampleBlank());
        saveBlankFile(dir.filePath(u"школа.teo"_s), school);
        QFile shortFile(dir.filePath(u"short.teo"_s));
        if (shortFile.open(QIODevice::WriteOnly))
            shortFile.write(QByteArray(40, 'x'));
        // A folder with the .teo suffix must be refused as not a regular file instead of being
        // read.
        QDir(dir.path()).mkdir(u"folder.teo"_s);
        QFile old(out());
        if (old.open(QIODevice::WriteOnly))
            old.write("an older file");
    }

    // Placeholders are replaced anywhere inside an argument, so "--output=@out" and
    // "@dir/нет/out.xlsx" also become full paths.
    QStringList resolve(const QStringList &arguments) const
    {
        QStringList resolved;
        for (QString a : arguments) {
            a.replace(u"@out"_s, out());
            a.replace(u"@good"_s, dir.filePath(u"good.teo"_s));
            a.replace(u"@school"_s, dir.filePath(u"школа.teo"_s));
            a.replace(u"@short"_s, dir.filePath(u"short.teo"_s));
            a.replace(u"@missing"_s, dir.filePath(u"нет.teo"_s));
            a.replace(u"@folder"_s, dir.filePath(u"folder.teo"_s));
            a.replace(u"@dir"_s, dir.path());
            resolved << a;
        }
        return resolved;
    }
};

// A file that cannot be opened gives empty bytes, so a missing file compares equal to an empty
// one.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

void TestCommandLine::summaryCommand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("errors"); // what stderr holds; none: it is empty
    QTest::addColumn<int>("rows");           // blank rows in the workbook written to @out; 0: @out untouched

    QTest::newRow("two blanks, -o replaces the file")
        << QStringList{u"summary"_s, u"-o"_s, u"@out"_s, u"@good"_s, u"@school"_s} << 0 << QStringList() << 2;
    // Options may follow file names and --output= is the long form of -o; the short blank and the
    // folder are reported yet still get rows, three with the good one, and code 1.
    QTest::newRow("--output=, a short blank and a folder")
        << QStringList{u"summary"_s, u"@good"_s, u"--output=@out"_s, u"@short"_s, u"@folder"_s} << 1
        << QStringList{u"short.teo: Read beyond end of file."_s, u"folder.teo: Not a regular file."_s} << 3;
    // A missing blank alone still produces a workbook: one row carrying its reason.
    QTest::newRow("only a missing blank: written with its reason")
        << QStringList{u"summary"_s, u"-o"_s, u"@out"_s, u"@missing"_s} << 1
        << QStringList{u"нет.teo: File not found."_s} << 1;
    // Usage errors exit with 2 and leave @out untouched.
    QTest::newRow("no blank") << QStringList{u"summary"_s, u"-o"_s, u"@out"_s} << 2
                              << QStringList{u"не указано ни одной заготовки ТЭО"_s} << 0;
    QTest::newRow("nothing at all") << QStringList{u"summary"_s} << 2
                                    << QStringList{u"не указано ни одной заготовки ТЭО"_s} << 0;
    QTest::newRow("unknown short option")
        << QStringList{u"summary"_s, u"-x"_s, u"@good"_s} << 2 << QStringList{u"неизвестный параметр «-x»"_s} << 0;
    QTest::newRow("unknown long option") << QStringList{u"summary"_s, u"--all"_s, u"-o"_s, u"@out"_s, u"@good"_s} << 2
                                         << QStringList{u"неизвестный параметр «--all»"_s} << 0;
    QTest::newRow("-o without its file") << QStringList{u"summary"_s, u"@good"_s, u"-o"_s} << 2
                                         << QStringList{u"после -o нужно имя файла книги"_s} << 0;
    // Both fragments must appear: the failed folder and the quoted path ending in it.
    QTest::newRow("-o into a missing folder: nothing written")
        << QStringList{u"summary"_s, u"-o"_s, u"@dir/нет/out.xlsx"_s, u"@good"_s} << 2
        << QStringList{u"Не удалось открыть папку"_s, u"/нет»"_s} << 0;
    QTest::newRow("-o naming a folder: nothing written")
        << QStringList{u"summary"_s, u"-o"_s, u"@folder"_s, u"@good"_s} << 2 << QStringList{u"folder.teo"_s} << 0;
}

void TestCommandLine::summaryCommand()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, errors);
    QFETCH(int, rows);
    const SummaryFolder folder;
    const QByteArray before = fileBytes(folder.out());
    const Run run = runProgram(folder.resolve(arguments), folder.dir.path());
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QString()); // nothing handed over, no path printed
    if (errors.isEmpty())
        QCOMPARE(run.err, QString());
    for (const QString &error : errors)
        QVERIFY2(run.err.contains(u"podbor: "_s) && run.err.contains(error), qPrintable(run.err));

    // Zero rows means @out must still hold its older bytes exactly.
    if (rows == 0) {
        QCOMPARE(fileBytes(folder.out()), before);
        return;
    }
    const QJsonObject sheet = readFirstSheet(folder.out());
    QCOMPARE(sheet.value(u"name"_s).toString(), u"Сводное ТЭО"_s);
    QCOMPARE(cellText(sheet, u"D4"_s), u"Экономия на отоплении, Гкал/год"_s);
    // Blank rows start on row 5, so n blanks put the total on row 5+n; two blanks give A7.
    QCOMPARE(cellText(sheet, u"A%1"_s.arg(5 + rows)), u"Итого"_s);
    // The row above the total must be a blank, so no total appears one row early.
    QVERIFY(cellText(sheet, u"A%1"_s.arg(5 + rows - 1)) != u"Итого"_s);
    // Exactly one .xlsx is left in the folder: @out was replaced in place, with no other copy
    // beside it.
    QVERIFY(QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"xlsx"_s).size() == 1);
}

// Without -o the workbook goes to the reports folder and to the spreadsheet
// application (here a stand-in that notes what it was given); its path is printed.
void TestCommandLine::summaryHandedOverWithoutOutput()
{
    const SummaryFolder folder;
    QTemporaryDir runtime; // private, as a runtime folder is
    QTemporaryDir bin;
    const QString handed = bin.filePath(u"handed"_s);
    const QString standIn = bin.filePath(u"soffice"_s);
    {
        QFile script(standIn);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // This script writes its arguments straight to the file, so the test waits until the file
        // is non-empty.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + QFile::encodeName(handed) + "\"\n");
    }
    QFile::setPermissions(standIn, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    // PATH holds only the script's folder and the system binaries, so no other soffice can answer.
    env.insert(u"PATH"_s, bin.path() + u":/usr/bin:/bin"_s);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PODBOR_EXECUTABLE), folder.resolve({u"summary"_s, u"@good"_s, u"@school"_s}));
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QString printed = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    QVERIFY2(printed.startsWith(runtime.filePath(u"podbor-reports/"_s)) && printed.endsWith(u".xlsx"_s),
             qPrintable(printed));
    QCOMPARE(cellText(readFirstSheet(printed), u"B5"_s), u"г. Город  ул. Улица д. 10"_s);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(handed) && !fileBytes(handed).isEmpty(), 10000);
    // Empty parts are skipped, so the trailing line feed from printf adds no element.
    QCOMPARE(QString::fromUtf8(fileBytes(handed)).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{u"--calc"_s, u"-n"_s, printed}));
    // Without -o, the workbook already in the folder keeps its older bytes.
    QCOMPARE(fileBytes(folder.out()), QByteArray("an older file"));
}

// A blank whose name holds a line break, and a FIFO: each reason is one line
// of standard error, and the FIFO is refused without waiting.
void TestCommandLine::reasonsStayOneLineEach()
{
    QTemporaryDir dir;
    // A line break in a file name would split its reason over two lines; the expected reason shows
    // it replaced by a space.
    const QString broken = dir.filePath(u"a\nb.teo"_s);
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("short");
    file.close();
    const QString fifo = dir.filePath(u"pipe.teo"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Run run = runProgram({u"summary"_s, u"-o"_s, dir.filePath(u"out.xlsx"_s), broken, fifo}, dir.path());
    // Both failures are reasons for single blanks, so the code is 1, not the usage error 2.
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    // Exactly two lines of standard error: one per failing blank.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].endsWith(u"a b.teo: Read beyond end of file."_s), qPrintable(lines[0]));
    QVERIFY2(lines[1].endsWith(u"pipe.teo: Not a regular file."_s), qPrintable(lines[1]));
}

// The core test main is enough here, since the test itself only starts child processes and shows
// no widget.
PODBOR_CORE_TEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
