// Where a report's workbook goes and how it reaches the user: the reports
// folder (private to the user, checked before each use, tidied of old
// reports), file names that never replace a file, failures that leave nothing
// behind and hand nothing over, and the default hand-off.

#include "environment_override.h"
#include "spreadsheet/excel_application.h"
#include "spreadsheet/report_file.h"
#include "spreadsheet/spreadsheet_launcher.h"
#include "spreadsheet/worksheet.h"
#include "support/report_capture.h"
#include "support/test_main.h"
#include "support/xlsx_reader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using spreadsheet::Op;

// Lets Op sit in a QTest data column, so refusedReportWritesNothing can QFETCH it by value.
Q_DECLARE_METATYPE(spreadsheet::Op)

namespace {

spreadsheet::SheetReport smallReport()
{
    // One valid text cell on a sheet named "Подбор ЭВ"; tests match the file name and the first
    // sheet's name against this name.
    return {QStringLiteral("Подбор ЭВ"),
            {Op::write(QStringLiteral("A1"), QStringLiteral("Регулирующий гидроэлеватор"))}};
}

// A report whose workbook is far larger than a few kilobytes.
spreadsheet::SheetReport largeReport()
{
    // 400 rows, each a write and a merge of A to C, make 800 operations, so the workbook cannot
    // fit under the 4096-byte FileSizeLimit of the disk-full case.
    spreadsheet::SheetReport report{QStringLiteral("Большой"), {}};
    for (int row = 1; row <= 400; ++row) {
        report.ops << Op::write(QStringLiteral("A%1").arg(row),
                                QStringLiteral("Строка отчета номер %1 с пояснением").arg(row));
        report.ops << Op::merge(QStringLiteral("A%1").arg(row), QStringLiteral("C%1").arg(row));
    }
    return report;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A failing QVERIFY here returns from this helper only, and the calling test goes on; the file
    // is flushed and closed when it goes out of scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, so a comparison with expected content
    // fails instead of crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another user's id ("nobody"): this user is often root, who may write into
// anything, so ownership is told by the owner's id, not by a failing write.
constexpr uid_t OtherUser = 65534;

// The permission bits of the path itself (a link is not followed).
mode_t modeOf(const QString &path)
{
    struct stat st {};
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so a folder made rwx for its owner alone compares equal to mode_t(0700); a
    // failed lstat gives mode_t(-1), which no check expects.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

uid_t ownerOf(const QString &path)
{
    struct stat st {};
    // A failed lstat gives uid_t(-1), which never equals the effective user id compared against
    // it.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

// Whether the path itself exists, a dangling link included.
bool existsItself(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

void setModified(const QString &path, const QDateTime &time)
{
    // Sets the access time (first) and the modification time (second) to the same whole second.
    const timespec times[2] = {{time_t(time.toSecsSinceEpoch()), 0}, {time_t(time.toSecsSinceEpoch()), 0}};
    // AT_SYMLINK_NOFOLLOW dates a link itself and leaves its target alone, so oldReportsAreRemoved
    // can give the link and its target their own times.
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0);
}

// Every entry of a folder, hidden ones included.
QStringList entriesOf(const QString &folder)
{
    // Folders, files, hidden and system entries are all counted, so a leftover of any kind, such
    // as a dot-named partial file, makes the list non-empty.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Makes a folder the current one for the lifetime of the object.
class CurrentFolder {
public:
    // Relative names given to the code under test resolve against this folder; the destructor
    // restores the old one so later tests resolve as before.
    explicit CurrentFolder(const QString &folder) : m_old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(m_old); }
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    QString m_old;
};

// Lets files of this process grow to a few kilobytes only, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        // Only the soft limit is lowered; the old pair is kept whole so the destructor can put it
        // back.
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

// Tests of report files, each run against a temporary folder; tests that change the static
// launcher or reports folder of TExcelApplication set them back before their checks.
class TestReportFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workbookGoesToANewFileNamedAfterSheetAndTime()
    {
        ReportCapture capture;
        // The stamp in the name has whole seconds, so the lower bound drops before's milliseconds:
        // a start at 11:57:40.600 becomes 11:57:40.000, and a stamp of 11:57:40 still passes.
        const QDateTime before = QDateTime::currentDateTime();
        TExcelApplication().writeReport(smallReport());
        const QDateTime after = QDateTime::currentDateTime();

        QCOMPARE(capture.launched.size(), 1);
        const QFileInfo file(capture.launched.first());
        QCOMPARE(file.absolutePath(), QFileInfo(capture.reportsFolder()).absoluteFilePath());
        QCOMPARE(capture.folderEntries(), QStringList{file.fileName()}); // no leftovers beside it

        // The expected name is the sheet name, date and time with hyphens, then .xlsx, for example
        // "Подбор ЭВ 2013-07-01 11-57-40.xlsx".
        const auto match =
            QRegularExpression(QStringLiteral("^Подбор ЭВ (\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d)\\.xlsx$"))
                .match(file.fileName());
        QVERIFY2(match.hasMatch(), qPrintable(file.fileName()));
        const QDateTime stamped = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH-mm-ss"));
        QVERIFY(stamped.isValid());
        QVERIFY(stamped >= before.addMSecs(-before.time().msec()) && stamped <= after);

        QCOMPARE(cellText(readFirstSheet(file.filePath()), QStringLiteral("A1")),
                 QStringLiteral("Регулирующий гидроэлеватор"));
    }

    // A file of the user's takes the unnumbered name for 11:57:40; two saves with that same time
    // must get "(2)" and then "(3)", each holding a sheet named "Подбор ЭВ", while the user's
    // bytes stay as they were.
    void existingFilesAreNeverReplaced()
    {
        QTemporaryDir dir;
        const QDateTime time(QDate(2013, 7, 1), QTime(11, 57, 40));
        const spreadsheet::Worksheet ws = spreadsheet::buildWorksheet(smallReport());
        // reportFileName gives the name a save tries first, so the file written here blocks
        // exactly that name.
        const QString taken = dir.filePath(spreadsheet::reportFileName(ws.name(), time));
        writeFile(taken, "a file of the user's");

        const QString second = spreadsheet::saveReportWorkbook(ws, dir.path(), time);
        const QString third = spreadsheet::saveReportWorkbook(ws, dir.path(), time);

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
        QTest::newRow("plain") << QStringLiteral("ТЭО Школа №5")
                               << QStringLiteral("ТЭО Школа №5 2013-07-01 11-57-40.xlsx");
        // A leading dot becomes an underscore, so the report is not a hidden file; the "hidden
        // name" row of oldReportsAreRemoved shows dot-named reports are never tidied.
        QTest::newRow("leading dot") << QStringLiteral(".Школа") << QStringLiteral("_Школа 2013-07-01 11-57-40.xlsx");
    }
    void fileNameIsSafe()
    {
        QFETCH(QString, sheetName);
        QFETCH(QString, fileName);
        QCOMPARE(spreadsheet::reportFileName(sheetName, QDateTime(QDate(2013, 7, 1), QTime(11, 57, 40))), fileName);
    }

    void defaultFolderIsPrivateToTheUser_data()
    {
        QTest::addColumn<QString>("runtime"); // what XDG_RUNTIME_DIR names
        QTest::addColumn<bool>("runtimeUsed");
        QTest::newRow("runtime folder of the user's own") << QStringLiteral("private") << true;
        QTest::newRow("no runtime folder") << QStringLiteral("unset") << false;
        QTest::newRow("runtime folder not an absolute path") << QStringLiteral("relative") << false;
        QTest::newRow("runtime folder missing") << QStringLiteral("missing") << false;
        QTest::newRow("runtime folder others may enter") << QStringLiteral("open") << false;
        QTest::newRow("runtime folder of another user") << QStringLiteral("other user") << false;
        QTest::newRow("runtime folder a symbolic link") << QStringLiteral("link") << false;
    }
    // A private runtime folder (0700, owned by this user) is made, then each row spoils it or how
    // XDG_RUNTIME_DIR names it; the report must go to runtimeDir/podbor-reports only for the first
    // row, else to the cache location, which XDG_CACHE_HOME puts under root.
    void defaultFolderIsPrivateToTheUser()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, runtimeUsed);
        QTemporaryDir root;
        const QString runtimeDir = root.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtimeDir));
        QVERIFY(::chmod(QFile::encodeName(runtimeDir).constData(), 0700) == 0);
        std::optional<QByteArray> runtimeValue = QFile::encodeName(runtimeDir);
        // With root as the current folder, the relative name "runtime" would reach the real
        // runtimeDir, so that row passes only if relative names are refused.
        const CurrentFolder current(root.path()); // a relative name would resolve here
        if (runtime == u"unset") {
            runtimeValue.reset();
        } else if (runtime == u"relative") {
            runtimeValue = "runtime";
        } else if (runtime == u"missing") {
            runtimeValue = QFile::encodeName(root.filePath(QStringLiteral("no runtime")));
        } else if (runtime == u"open") {
            QVERIFY(::chmod(QFile::encodeName(runtimeDir).constData(), 0755) == 0);
        } else if (runtime == u"other user") {
            // chown to another user succeeds only with root's rights; without them this row fails
            // here.
            QVERIFY(::chown(QFile::encodeName(runtimeDir).constData(), OtherUser, OtherUser) == 0);
        } else if (runtime == u"link") {
            const QString link = root.filePath(QStringLiteral("runtime-link"));
            // The link leads to a folder that would pass every other check, so only refusing to
            // follow links keeps it unused.
            QVERIFY(QFile::link(runtimeDir, link));
            runtimeValue = QFile::encodeName(link);
        }
        const EnvironmentOverride xdgRuntime("XDG_RUNTIME_DIR", runtimeValue);
        const EnvironmentOverride xdgCache("XDG_CACHE_HOME", QFile::encodeName(root.filePath(QStringLiteral("cache"))));
        // A temporary location that does not exist plays no part.
        const EnvironmentOverride tmpdir("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("no such folder"))));

        // An empty reports folder selects the default location; the launcher records the path
        // instead of opening anything.
        TExcelApplication::setReportsFolder({});
        QStringList launched;
        TExcelApplication::setLauncher([&](const QString &path) { launched << path; });
        QString error;
        try {
            TExcelApplication().writeReport(smallReport());
        } catch (const SpreadsheetError &e) {
            error = e.text();
        }
        // Reset before any check: a failing QVERIFY returns from this function and would leave
        // installed a launcher that refers to the local list launched.
        TExcelApplication::setLauncher({});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QCOMPARE(launched.size(), 1);
        const QString path = launched.first();
        QVERIFY2(QDir::isAbsolutePath(path), qPrintable(path));
        const QString expected = runtimeUsed
            ? QDir(runtimeDir).filePath(QStringLiteral("podbor-reports"))
            : QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("reports"));
        // Ensures the expected folder lies under the temporary root, so the test never checks or
        // writes the real runtime or cache folders.
        QVERIFY(expected.startsWith(root.path() + u'/'));
        QCOMPARE(QFileInfo(path).absolutePath(), expected);
        // The chosen folder must end up 0700 and owned by the effective user, whichever source
        // named it.
        QCOMPARE(modeOf(expected), mode_t(0700));
        QCOMPARE(ownerOf(expected), ::geteuid());
        QCOMPARE(readFirstSheet(path).value(QStringLiteral("name")).toString(), QStringLiteral("Подбор ЭВ"));
        // A runtime folder that was refused must not have received a subfolder or file.
        if (!runtimeUsed)
            QCOMPARE(entriesOf(runtimeDir), QStringList()); // nothing in a runtime folder that is not private
    }

    void noAbsoluteFolderMeansNoReport_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cache location not an absolute path") << QStringLiteral("relative cache");
        QTest::newRow("no home folder") << QStringLiteral("no home");
        QTest::newRow("reports folder not an absolute path") << QStringLiteral("relative reports");
    }
    // Runtime folder unset and TMPDIR missing, each row then takes away the one remaining absolute
    // source: a relative XDG_CACHE_HOME, an unset HOME, or a relative reports folder; the write
    // must fail with a message about the folder and leave the current folder empty.
    void noAbsoluteFolderMeansNoReport()
    {
        QFETCH(QString, kind);
        QTemporaryDir root;
        const CurrentFolder current(root.path());
        const EnvironmentOverride xdgRuntime("XDG_RUNTIME_DIR", std::nullopt);
        const EnvironmentOverride tmpdir("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("no such folder"))));
        const EnvironmentOverride xdgCache(
            "XDG_CACHE_HOME", kind == u"relative cache" ? std::optional<QByteArray>("cache") : std::nullopt);
        // Keeps the HOME of the test run except in the "no home" row, where it is unset.
        const EnvironmentOverride home("HOME", kind == u"no home" ? std::nullopt : std::optional(qgetenv("HOME")));
        TExcelApplication::setReportsFolder(kind == u"relative reports" ? QStringLiteral("reports") : QString());
        QStringList launched;
        TExcelApplication::setLauncher([&](const QString &path) { launched << path; });

        QString error;
        try {
            TExcelApplication().writeReport(smallReport());
        } catch (const SpreadsheetError &e) {
            error = e.text();
        }
        TExcelApplication::setLauncher({});
        // Both statics go back to their defaults before any check, for the same reason as the
        // launcher reset above.
        TExcelApplication::setReportsFolder({});

        QVERIFY2(!error.isEmpty(), "a report was written to a relative folder");
        // "папк" is the common stem of the forms of the Russian word for folder the message may
        // use.
        QVERIFY2(error.contains(QStringLiteral("папк"), Qt::CaseInsensitive), qPrintable(error)); // names the folder
        QVERIFY(launched.isEmpty());
        QCOMPARE(entriesOf(root.path()), QStringList()); // nothing where the program was started
    }

    void unsafeReportsFolderIsNeverWrittenThrough_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symbolic link to a folder") << QStringLiteral("link");
        QTest::newRow("symbolic link to nowhere") << QStringLiteral("dangling link");
        QTest::newRow("open to everyone") << QStringLiteral("0777");
        QTest::newRow("open to everyone, sticky") << QStringLiteral("1777");
        QTest::newRow("writable by its group") << QStringLiteral("0770");
        QTest::newRow("owned by another user") << QStringLiteral("other user");
    }
    // Each row gives the reports folder an unsafe shape; the write must be refused with the
    // folder's native path in the message, nothing launched and nothing created either in the
    // folder or through the link.
    void unsafeReportsFolderIsNeverWrittenThrough()
    {
        QFETCH(QString, kind);
        ReportCapture capture;
        const QString folder = capture.reportsFolder();
        const QString elsewhere = capture.root.filePath(QStringLiteral("elsewhere"));
        if (kind == u"link" || kind == u"dangling link") {
            if (kind == u"link")
                QVERIFY(QDir().mkdir(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            // The reports folder becomes a link to elsewhere; in the dangling row elsewhere does
            // not exist yet.
            QVERIFY(QFile::link(elsewhere, folder));
        } else {
            QVERIFY(QDir().mkdir(folder));
            if (kind == u"other user")
                QVERIFY(::chown(QFile::encodeName(folder).constData(), OtherUser, OtherUser) == 0);
            else
                QVERIFY(::chmod(QFile::encodeName(folder).constData(), kind.toUInt(nullptr, 8)) == 0);
        }

        QString error;
        try {
            TExcelApplication().writeReport(smallReport());
        } catch (const SpreadsheetError &e) {
            error = e.text();
        }

        QVERIFY2(!error.isEmpty(), "the workbook was written");
        QVERIFY2(error.contains(QDir::toNativeSeparators(folder)), qPrintable(error));
        QVERIFY(capture.launched.isEmpty());
        // Following the dangling link would make elsewhere, so it must still be absent.
        if (kind == u"dangling link")
            QVERIFY(!QFileInfo::exists(elsewhere));
        else
            QCOMPARE(entriesOf(kind == u"link" ? elsewhere : folder), QStringList());
    }

    void missingFoldersAreMadeForTheUserAlone()
    {
        ReportCapture capture;
        const QString folder = capture.root.filePath(QStringLiteral("a/b/reports"));
        TExcelApplication::setReportsFolder(folder);
        // With a zero mask nothing trims the modes the code asks for, so a made folder reads 0700
        // only if the code gives it 0700 itself, and likewise 0600 for the workbook.
        const mode_t oldMask = ::umask(0); // the modes must not depend on the user's mask
        QString error;
        try {
            TExcelApplication().writeReport(smallReport());
        } catch (const SpreadsheetError &e) {
            error = e.text();
        }
        ::umask(oldMask);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // Every folder the write made on the way, not only the last one, must be private to the
        // user.
        for (const QString &made :
             {capture.root.filePath(QStringLiteral("a")), capture.root.filePath(QStringLiteral("a/b")), folder})
            QCOMPARE(modeOf(made), mode_t(0700));
        QCOMPARE(capture.launched.size(), 1);
        QCOMPARE(modeOf(capture.launched.first()), mode_t(0600));
    }

    // Reports and dot-named partial leftovers older than 30 days go; names without sheet, date,
    // time and .xlsx stay whatever their age, and so do links and folders named as reports.
    void oldReportsAreRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // file, link or folder
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("removed");
        const QString report = QStringLiteral("Подбор ЭВ 2013-07-01 11-57-40.xlsx");
        const QString file = QStringLiteral("file");
        QTest::newRow("report older than 30 days") << report << file << 31 << true;
        // The name's 2013 date is older than any limit, so keeping this row shows age is taken
        // from the modification time, not from the name.
        QTest::newRow("report of 29 days") << report << file << 29 << false;
        QTest::newRow("numbered report") << QStringLiteral("ТЭО Школа №5 2013-07-01 11-57-40 (2).xlsx") << file << 31
                                         << true;
        QTest::newRow("leftover of an interrupted write")
            << QStringLiteral(".partial-a1B2c3.xlsx") << file << 31 << true;
        QTest::newRow("recent leftover") << QStringLiteral(".partial-a1B2c3.xlsx") << file << 1 << false;
        QTest::newRow("another workbook") << QStringLiteral("Смета.xlsx") << file << 365 << false;
        QTest::newRow("date without a time") << QStringLiteral("Подбор ЭВ 2013-07-01.xlsx") << file << 365 << false;
        QTest::newRow("another extension")
            << QStringLiteral("Подбор ЭВ 2013-07-01 11-57-40.ods") << file << 365 << false;
        QTest::newRow("hidden name") << QStringLiteral(".Подбор ЭВ 2013-07-01 11-57-40.xlsx") << file << 365 << false;
        QTest::newRow("symbolic link named as a report") << report << QStringLiteral("link") << 365 << false;
        QTest::newRow("folder named as a report") << report << QStringLiteral("folder") << 365 << false;
    }
    void oldReportsAreRemoved()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, ageDays);
        QFETCH(bool, removed);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("reports"));
        QVERIFY(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // A fixed now makes ages exact: 31 days before 2024-03-10 12:00 is 2024-02-08 12:00, past
        // the limit, while 29 days is not.
        const QDateTime now(QDate(2024, 3, 10), QTime(12, 0));
        const QDateTime modified = now.addDays(-ageDays);
        const QString entry = QDir(folder).filePath(name);
        const QString target = root.filePath(QStringLiteral("target.xlsx"));
        if (kind == u"file") {
            writeFile(entry, "x");
        } else if (kind == u"link") {
            writeFile(target, "x");
            // The link's target is dated as old as the link, so the target's age gives no reason
            // to keep the link either.
            setModified(target, modified);
            QVERIFY(QFile::link(target, entry));
        } else {
            QVERIFY(QDir().mkdir(entry));
        }
        // In the link row this dates the link itself, because setModified does not follow links.
        setModified(entry, modified);
        // Written with the real clock's time, which is later than now, so it must survive every
        // row.
        const QString kept = QDir(folder).filePath(QStringLiteral("Подбор ЭВ 2024-03-10 11-00-00.xlsx"));
        writeFile(kept, "x"); // this morning's report

        spreadsheet::removeOldReports(folder, now);

        // lstat-based existence counts a link as present even when its target is gone, so a kept
        // link is still seen.
        QCOMPARE(existsItself(entry), !removed);
        QVERIFY(QFileInfo::exists(kept));
        // Removal never reaches through a link to the file it names.
        if (kind == u"link")
            QVERIFY(QFileInfo::exists(target));
    }

    void oldReportsStayInAFolderThatFailsTheCheck_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("open to everyone") << QStringLiteral("open");
        QTest::newRow("owned by another user") << QStringLiteral("other user");
        QTest::newRow("symbolic link to the folder") << QStringLiteral("link");
        QTest::newRow("not an absolute path") << QStringLiteral("relative");
        QTest::newRow("missing") << QStringLiteral("missing");
    }
    // The folder holds a year-old report that removeOldReports would take from a folder passing
    // the check; each row gives a path that fails it, so the report must remain, and a missing
    // folder must not be made.
    void oldReportsStayInAFolderThatFailsTheCheck()
    {
        QFETCH(QString, kind);
        QTemporaryDir root;
        // A relative "reports" would resolve to the real folder here, so the report survives only
        // if relative names are refused.
        const CurrentFolder current(root.path());
        const QString folder = root.filePath(QStringLiteral("reports"));
        QVERIFY(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QDateTime now(QDate(2024, 3, 10), QTime(12, 0));
        const QString report = QDir(folder).filePath(QStringLiteral("Подбор ЭВ 2013-07-01 11-57-40.xlsx"));
        writeFile(report, "x");
        setModified(report, now.addDays(-365));

        QString given = folder;
        if (kind == u"open") {
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        } else if (kind == u"other user") {
            QVERIFY(::chown(QFile::encodeName(folder).constData(), OtherUser, OtherUser) == 0);
        } else if (kind == u"link") {
            given = root.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(folder, given));
        } else if (kind == u"relative") {
            given = QStringLiteral("reports");
        } else {
            given = root.filePath(QStringLiteral("missing"));
        }

        spreadsheet::removeOldReports(given, now);

        QVERIFY(QFileInfo::exists(report));
        if (kind == u"missing")
            QVERIFY(!QFileInfo::exists(given)); // not made either
    }

    void unwritableReportsFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder path through a file") << QStringLiteral("through a file");
        QTest::newRow("read-only folder") << QStringLiteral("read-only");
        QTest::newRow("disk full") << QStringLiteral("disk full");
    }
    // Each row makes the write fail at a different step: making the folder (a file on its path),
    // creating the workbook (a read-only folder) or filling it (a 4096-byte file size limit);
    // every one must name the folder, launch nothing and leave the folder empty.
    void unwritableReportsFolder()
    {
        QFETCH(QString, kind);
        ReportCapture capture;
        QString folder = capture.reportsFolder();
        spreadsheet::SheetReport report = smallReport();
        std::optional<FileSizeLimit> limit;

        if (kind == u"through a file") {
            writeFile(capture.root.filePath(QStringLiteral("file")), "x");
            folder = capture.root.filePath(QStringLiteral("file/reports"));
            TExcelApplication::setReportsFolder(folder);
        } else if (kind == u"read-only") {
            QVERIFY(QDir().mkpath(folder));
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            // Root ignores permission bits; a probe file that opens shows the row cannot be
            // tested, so it is removed and the row skipped.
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
        // The limit and the owner's rights come back before the checks, so later file writes are
        // not cut short and the temporary folder can be removed even if a check fails.
        limit.reset();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY2(!error.isEmpty(), "the failure was not reported");
        QVERIFY2(error.contains(QDir::toNativeSeparators(folder)), qPrintable(error));
        QVERIFY(capture.launched.isEmpty());
        // In the through-a-file row the folder cannot exist, so the listing is empty as well.
        QCOMPARE(capture.folderEntries(), QStringList()); // neither the report nor a part of it
    }

    void refusedReportWritesNothing_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("reason"); // what the message must say, in the user's language
        // A0 is refused because the row number is zero; 300 passes the 255 width limit; 32768
        // characters are one more than the 32767 the message names.
        QTest::newRow("bad cell name") << Op::write(QStringLiteral("A0"), QStringLiteral("x")) << QStringLiteral("A0");
        QTest::newRow("width past 255") << Op::columnWidth(QStringLiteral("A1"), QStringLiteral("A1"), 300)
                                        << QStringLiteral("300");
        QTest::newRow("text past a cell's limit")
            << Op::write(QStringLiteral("A2"), QString(32768, u'ж')) << QStringLiteral("текст длиннее 32767 знаков");
    }
    // The refused operation follows a valid write, so an empty folder shows the report is checked
    // whole before anything is saved.
    void refusedReportWritesNothing()
    {
        QFETCH(Op, op);
        QFETCH(QString, reason);
        ReportCapture capture;
        spreadsheet::SheetReport report = smallReport();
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
        // The launcher's exception reaches the caller, yet the workbook it was handed must stay on
        // disk for the user to find.
        QVERIFY_THROWS_EXCEPTION(SpreadsheetError, TExcelApplication().writeReport(smallReport()));
        QVERIFY(QFileInfo::exists(handed));
    }

    // A fake soffice, the only program on PATH, writes its arguments to a ".part" file and renames
    // it, so args.txt appears only when complete; the workbook path has spaces and Cyrillic to
    // show it is passed as one argument.
    void handOffStartsCalcWithANewDocument()
    {
        QTemporaryDir bin;
        const QString argsFile = bin.filePath(QStringLiteral("args.txt"));
        const QString script = bin.filePath(QStringLiteral("soffice"));
        writeFile(script,
                  "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$(dirname "
                  "\"$0\")/args.txt\"\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const EnvironmentOverride path("PATH", QFile::encodeName(bin.path()));
        bool desktopUsed = false;
        // Records any use of the desktop opener; with soffice found it must stay unused.
        spreadsheet::setDesktopOpener([&](const QString &) { return desktopUsed = true; });

        const QString workbook = QStringLiteral("/tmp/отчет с пробелом.xlsx");
        spreadsheet::openInSpreadsheetApplication(workbook);
        spreadsheet::setDesktopOpener({});

        // The wait of up to 10 seconds lets the hand-off return before the started program has
        // written its arguments.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(argsFile), 10000);
        // One argument per line: "--calc", "-n", then the workbook path.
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
    // With PATH naming only an empty folder, soffice cannot be found, so the default hand-off
    // falls to the desktop opener; the workbook is written once in every row, and the error names
    // its path unless the desktop opener succeeds.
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
        // An empty launcher restores the default hand-off, which the rows above steer through PATH
        // and the desktop opener.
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
