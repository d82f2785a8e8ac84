// Where a report's workbook goes and how it reaches the user: the reports
// folder, file names that never replace a file, failures that leave nothing
// behind and hand nothing over, and the default hand-off.

#include "support/report_capture.h"
#include "spreadsheet/excel_application.h"
#include "spreadsheet/report_file.h"
#include "spreadsheet/spreadsheet_launcher.h"
#include "spreadsheet/worksheet.h"
#include "support/test_main.h"
#include "support/xlsx_reader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using sheet::Op;

Q_DECLARE_METATYPE(sheet::Op)

namespace {

sheet::SheetReport smallReport()
{
    return {QStringLiteral("Подбор ЭВ"), {Op::write(QStringLiteral("A1"), QStringLiteral("Регулирующий гидроэлеватор"))}};
}

// A report whose workbook is far larger than a few kilobytes.
sheet::SheetReport largeReport()
{
    sheet::SheetReport report{QStringLiteral("Большой"), {}};
    for (int row = 1; row <= 400; ++row) {
        report.ops << Op::write(QStringLiteral("A%1").arg(row), QStringLiteral("Строка отчета номер %1 с пояснением").arg(row));
        report.ops << Op::merge(QStringLiteral("A%1").arg(row), QStringLiteral("C%1").arg(row));
    }
    return report;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an environment variable for the lifetime of the object.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

// Lets files of this process grow to a few kilobytes only, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
};

} // namespace

class TestReportFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workbookGoesToANewFileNamedAfterSheetAndTime()
    {
        ReportCapture capture;
        const QDateTime before = QDateTime::currentDateTime();
        TExcelApplication().writeReport(smallReport());
        const QDateTime after = QDateTime::currentDateTime();

        QCOMPARE(capture.launched.size(), 1);
        const QFileInfo file(capture.launched.first());
        QCOMPARE(file.absolutePath(), QFileInfo(capture.reportsFolder()).absoluteFilePath());
        QCOMPARE(capture.folderEntries(), QStringList{file.fileName()}); // no leftovers beside it

        const auto match = QRegularExpression(QStringLiteral("^Подбор ЭВ (\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d)\\.xlsx$"))
                               .match(file.fileName());
        QVERIFY2(match.hasMatch(), qPrintable(file.fileName()));
        const QDateTime stamped = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH-mm-ss"));
        QVERIFY(stamped.isValid());
        QVERIFY(stamped >= before.addMSecs(-before.time().msec()) && stamped <= after);

        QCOMPARE(cellText(readFirstSheet(file.filePath()), QStringLiteral("A1")), QStringLiteral("Регулирующий гидроэлеватор"));
    }

    void existingFilesAreNeverReplaced()
    {
        QTemporaryDir dir;
        const QDateTime time(QDate(2013, 7, 1), QTime(11, 57, 40));
        const sheet::Worksheet ws = sheet::buildWorksheet(smallReport());
        const QString taken = dir.filePath(sheet::reportFileName(ws.name(), time));
        writeFile(taken, "a file of the user's");

        const QString second = sheet::saveReportWorkbook(ws, dir.path(), time);
        const QString third = sheet::saveReportWorkbook(ws, dir.path(), time);

        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("Подбор ЭВ 2013-07-01 11-57-40 (2).xlsx"));
        QCOMPARE(QFileInfo(third).fileName(), QStringLiteral("Подбор ЭВ 2013-07-01 11-57-40 (3).xlsx"));
        QCOMPARE(contentOf(taken), QByteArray("a file of the user's"));
        QCOMPARE(readFirstSheet(second).value(QStringLiteral("name")).toString(), QStringLiteral("Подбор ЭВ"));
        QCOMPARE(readFirstSheet(third).value(QStringLiteral("name")).toString(), QStringLiteral("Подбор ЭВ"));
    }

    void fileNameIsSafe_data()
    {
        QTest::addColumn<QString>("sheetName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << QStringLiteral("ТЭО Школа №5") << QStringLiteral("ТЭО Школа №5 2013-07-01 11-57-40.xlsx");
        QTest::newRow("leading dot") << QStringLiteral(".Школа") << QStringLiteral("_Школа 2013-07-01 11-57-40.xlsx");
    }
    void fileNameIsSafe()
    {
        QFETCH(QString, sheetName);
        QFETCH(QString, fileName);
        QCOMPARE(sheet::reportFileName(sheetName, QDateTime(QDate(2013, 7, 1), QTime(11, 57, 40))), fileName);
    }

    void defaultFolderIsTheUsersOwnUnderTheTemporaryLocation()
    {
        QTemporaryDir temp;
        const EnvironmentOverride tmpdir("TMPDIR", QFile::encodeName(temp.path()));
        TExcelApplication::setReportsFolder({});
        QString launched;
        TExcelApplication::setLauncher([&](const QString &path) { launched = path; });
        TExcelApplication().writeReport(smallReport());
        TExcelApplication::setLauncher({});

        const QFileInfo folder(QFileInfo(launched).absolutePath());
        QCOMPARE(folder.absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
        QCOMPARE(folder.absoluteFilePath(), QFileInfo(sheet::defaultReportsFolder()).absoluteFilePath());
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        QVERIFY(QFileInfo::exists(launched));
    }

    void unwritableReportsFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder path through a file") << QStringLiteral("through a file");
        QTest::newRow("read-only folder") << QStringLiteral("read-only");
        QTest::newRow("disk full") << QStringLiteral("disk full");
    }
    void unwritableReportsFolder()
    {
        QFETCH(QString, kind);
        ReportCapture capture;
        QString folder = capture.reportsFolder();
        sheet::SheetReport report = smallReport();
        std::optional<FileSizeLimit> limit;

        if (kind == u"through a file") {
            writeFile(capture.root.filePath(QStringLiteral("file")), "x");
            folder = capture.root.filePath(QStringLiteral("file/reports"));
            TExcelApplication::setReportsFolder(folder);
        } else if (kind == u"read-only") {
            QVERIFY(QDir().mkpath(folder));
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            if (QFile probe(folder + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("permissions do not restrict this user");
            }
        } else {
            QVERIFY(QDir().mkpath(folder));
            report = largeReport();
            limit.emplace(4096);
        }

        QString error;
        try {
            TExcelApplication().writeReport(report);
        } catch (const SpreadsheetError &e) {
            error = e.text();
        }
        limit.reset();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY2(!error.isEmpty(), "the failure was not reported");
        QVERIFY2(error.contains(QDir::toNativeSeparators(folder)), qPrintable(error));
        QVERIFY(capture.launched.isEmpty());
        QCOMPARE(capture.folderEntries(), QStringList()); // neither the report nor a part of it
    }

    void refusedReportWritesNothing_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("reason"); // what the message must say, in the user's language
        QTest::newRow("bad cell name") << Op::write(QStringLiteral("A0"), QStringLiteral("x")) << QStringLiteral("A0");
        QTest::newRow("width past 255") << Op::columnWidth(QStringLiteral("A1"), QStringLiteral("A1"), 300) << QStringLiteral("300");
        QTest::newRow("text past a cell's limit") << Op::write(QStringLiteral("A2"), QString(32768, u'ж'))
                                                  << QStringLiteral("текст длиннее 32767 знаков");
    }
    void refusedReportWritesNothing()
    {
        QFETCH(Op, op);
        QFETCH(QString, reason);
        ReportCapture capture;
        sheet::SheetReport report = smallReport();
        report.ops << op;
        QString error;
        try {
            TExcelApplication().writeReport(report);
        } catch (const SpreadsheetError &e) {
            error = e.text();
        }
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(capture.launched.isEmpty());
        QCOMPARE(capture.folderEntries(), QStringList());
    }

    void failingHandOffKeepsTheWorkbook()
    {
        ReportCapture capture;
        QString handed;
        TExcelApplication::setLauncher([&](const QString &path) {
            handed = path;
            throw SpreadsheetError(QStringLiteral("нечем открыть"));
        });
        QVERIFY_THROWS_EXCEPTION(SpreadsheetError, TExcelApplication().writeReport(smallReport()));
        QVERIFY(QFileInfo::exists(handed));
    }

    void handOffStartsCalcWithANewDocument()
    {
        QTemporaryDir bin;
        const QString argsFile = bin.filePath(QStringLiteral("args.txt"));
        const QString script = bin.filePath(QStringLiteral("soffice"));
        writeFile(script, "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$(dirname \"$0\")/args.txt\"\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const EnvironmentOverride path("PATH", QFile::encodeName(bin.path()));
        bool desktopUsed = false;
        spreadsheet::setDesktopOpener([&](const QString &) { return desktopUsed = true; });

        const QString workbook = QStringLiteral("/tmp/отчет с пробелом.xlsx");
        spreadsheet::openInSpreadsheetApplication(workbook);
        spreadsheet::setDesktopOpener({});

        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(argsFile), 10000);
        QCOMPARE(QString::fromUtf8(contentOf(argsFile)), QStringLiteral("--calc\n-n\n") + workbook + u'\n');
        QVERIFY(!desktopUsed);
    }

    void handOffWithoutCalc_data()
    {
        QTest::addColumn<bool>("hasDesktopOpener");
        QTest::addColumn<bool>("desktopOpens");
        QTest::newRow("desktop application opens it") << true << true;
        QTest::newRow("desktop application fails") << true << false;
        QTest::newRow("no desktop") << false << false;
    }
    void handOffWithoutCalc()
    {
        QFETCH(bool, hasDesktopOpener);
        QFETCH(bool, desktopOpens);
        QTemporaryDir emptyBin;
        const EnvironmentOverride path("PATH", QFile::encodeName(emptyBin.path()));
        QVERIFY(QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty());
        QStringList opened;
        if (hasDesktopOpener) {
            spreadsheet::setDesktopOpener([&](const QString &file) {
                opened << file;
                return desktopOpens;
            });
        }
        ReportCapture capture;
        TExcelApplication::setLauncher({}); // the default hand-off

        QString error;
        try {
            TExcelApplication().writeReport(smallReport());
        } catch (const SpreadsheetError &e) {
            error = e.text();
        }
        spreadsheet::setDesktopOpener({});

        const QStringList written = QDir(capture.reportsFolder()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        QCOMPARE(written.size(), 1);
        const QString workbook = QDir(capture.reportsFolder()).filePath(written.first());
        QCOMPARE(opened, hasDesktopOpener ? QStringList{workbook} : QStringList());
        if (desktopOpens) {
            QCOMPARE(error, QString());
        } else {
            // The user is told where the workbook is.
            QVERIFY2(error.contains(QDir::toNativeSeparators(workbook)), qPrintable(error));
        }
    }
};

PODBOR_CORE_TEST_MAIN(TestReportFiles)
#include "tst_report_files.moc"
