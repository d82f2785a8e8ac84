// Handing a workbook to the spreadsheet application: it is started apart
// from this program (it outlives it), yet a failure soon after its start
// reaches the user with the workbook's file named, whether the application is
// LibreOffice or the desktop's default one. Stand-in programs first on the
// PATH play the applications.

#include "app/startup.h"
#include "environment_override.h"
#include "spreadsheet/desktop_launcher.h"
#include "spreadsheet/spreadsheet_error.h"
#include "spreadsheet/spreadsheet_launcher.h"
#include "support/test_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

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

// The parent of a process, from /proc; -1 when it is gone.
pid_t parentOf(pid_t pid)
{
    const QByteArray stat = contentOf(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype end = stat.lastIndexOf(')'); // the command name may hold anything
    if (end < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    return fields.size() > 1 ? pid_t(fields.at(1).toInt()) : -1;
}

// A stand-in program: it records its process id and arguments as soon as it
// runs ("<name>.started", first line the id), then does what `then` says.
void addStandIn(const QTemporaryDir &bin, const QString &name, const QByteArray &then,
                const QByteArray &interpreter = "/bin/sh")
{
    const QString script = bin.filePath(name);
    writeFile(script,
              "#!" + interpreter
                  + "\nPATH=/usr/bin:/bin\n"
                    "{ echo $$; printf '%s\\n' \"$@\"; } > \"$0.part\" && mv \"$0.part\" \"$0.started\"\n"
                  + then + '\n');
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The process-wide hand-off settings a test changes, restored afterwards.
class HandOffSettings {
public:
    HandOffSettings()
    {
        spreadsheet::setLaunchFailureHandler([this](const QString &message) { failures << message; });
        spreadsheet::setDesktopOpener([this](const QString &path) {
            desktopOpened << path;
            return true;
        });
    }
    ~HandOffSettings()
    {
        spreadsheet::setLaunchFailureHandler({});
        spreadsheet::setLaunchWatchTime(0ms);
        spreadsheet::setDesktopOpener({});
    }
    HandOffSettings(const HandOffSettings &) = delete;
    HandOffSettings &operator=(const HandOffSettings &) = delete;

    QStringList failures;
    QStringList desktopOpened;
};

} // namespace

class TestSpreadsheetHandOff : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void earlyFailureOfCalcIsReported_data()
    {
        QTest::addColumn<QByteArray>("interpreter");
        QTest::addColumn<QByteArray>("then");  // what the stand-in soffice does once started
        QTest::addColumn<int>("watchMs");      // 0: the program's own watch
        QTest::addColumn<QString>("reported"); // how the failure is told; empty: not reported
        QTest::addColumn<bool>("staysOpen");
        const QByteArray shell = "/bin/sh";
        QTest::newRow("exits with an error at once")
            << shell << QByteArray("exit 1") << 0 << QStringLiteral("код завершения 1") << false;
        QTest::newRow("ended by a signal")
            << shell << QByteArray("kill -9 $$") << 0 << QStringLiteral("сигнал 9") << false;
        QTest::newRow("hands the file over and exits") << shell << QByteArray("exit 0") << 0 << QString() << false;
        QTest::newRow("fails after the watch") << shell << QByteArray("sleep 1.5; exit 1") << 300 << QString() << false;
        QTest::newRow("stays open") << shell << QByteArray("exec sleep 60") << 300 << QString() << true;
    }
    void earlyFailureOfCalcIsReported()
    {
        QFETCH(QByteArray, interpreter);
        QFETCH(QByteArray, then);
        QFETCH(int, watchMs);
        QFETCH(QString, reported);
        QFETCH(bool, staysOpen);
        QTemporaryDir bin;
        addStandIn(bin, QStringLiteral("soffice"), then, interpreter);
        const EnvironmentOverride path("PATH", QFile::encodeName(bin.path()));
        HandOffSettings settings;
        spreadsheet::setLaunchWatchTime(std::chrono::milliseconds(watchMs));
        QTemporaryDir files;
        const QString workbook = files.filePath(QStringLiteral("Подбор ЭВ 2013-07-01 11-57-40.xlsx"));
        writeFile(workbook, "x");

        spreadsheet::openInSpreadsheetApplication(workbook);

        const QString started = bin.filePath(QStringLiteral("soffice.started"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 10000);
        QVERIFY(settings.desktopOpened.isEmpty());
        const pid_t pid = pid_t(contentOf(started).split('\n').first().toInt());
        QVERIFY(pid > 0);
        if (!reported.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(settings.failures.size(), 1, 10000);
            const QString message = settings.failures.first();
            QVERIFY2(message.contains(QDir::toNativeSeparators(workbook)), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("завершилась с ошибкой")), qPrintable(message));
            QVERIFY2(message.contains(reported), qPrintable(message));
            return;
        }
        if (staysOpen) {
            // Nothing ties it to this program: in a session of its own, and
            // once the watch is over neither a child nor a grandchild of it.
            QVERIFY(::getsid(pid) != ::getsid(0));
            QVERIFY(parentOf(pid) != ::getpid());
            QTRY_VERIFY_WITH_TIMEOUT(parentOf(parentOf(pid)) != ::getpid(), 10000);
            QVERIFY(::kill(pid, 0) == 0); // still running
            ::kill(pid, SIGKILL);
        }
        QTest::qWait(2000); // past the watch, and past a late end
        QCOMPARE(settings.failures, QStringList());
    }

    void calcThatCannotBeStartedFallsBackOnTheDesktop()
    {
        QTemporaryDir bin;
        addStandIn(bin, QStringLiteral("soffice"), "exit 0", "/nonexistent/interpreter");
        const EnvironmentOverride path("PATH", QFile::encodeName(bin.path()));
        HandOffSettings settings;
        QTemporaryDir files;
        const QString workbook = files.filePath(QStringLiteral("отчет.xlsx"));
        writeFile(workbook, "x");

        spreadsheet::openInSpreadsheetApplication(workbook);

        QCOMPARE(settings.desktopOpened, QStringList{workbook});
        QTest::qWait(500);
        QCOMPARE(settings.failures, QStringList());
    }

    void earlyFailureOfTheDesktopApplicationIsReported_data()
    {
        QTest::addColumn<QByteArray>("then"); // what the stand-in xdg-open does once started
        QTest::addColumn<QString>("reported");
        QTest::newRow("no application for the file") << QByteArray("exit 4") << QStringLiteral("код завершения 4");
        QTest::newRow("opens the file") << QByteArray("exit 0") << QString();
    }
    void earlyFailureOfTheDesktopApplicationIsReported()
    {
        QFETCH(QByteArray, then);
        QFETCH(QString, reported);
        QTemporaryDir bin; // no soffice in it
        addStandIn(bin, QStringLiteral("xdg-open"), then);
        const EnvironmentOverride path("PATH", QFile::encodeName(bin.path()));
        HandOffSettings settings;
        installDesktopLauncher(); // the one the program installs
        QTemporaryDir files;
        const QString workbook = files.filePath(QStringLiteral("ТЭО Школа 2013-07-01 11-57-40.xlsx"));
        writeFile(workbook, "x");

        spreadsheet::openInSpreadsheetApplication(workbook);

        const QString started = bin.filePath(QStringLiteral("xdg-open.started"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 10000);
        QCOMPARE(QString::fromUtf8(contentOf(started)).section(u'\n', 1), workbook + u'\n');
        if (reported.isEmpty()) {
            QTest::qWait(1000);
            QCOMPARE(settings.failures, QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(settings.failures.size(), 1, 10000);
            QVERIFY2(settings.failures.first().contains(QDir::toNativeSeparators(workbook)),
                     qPrintable(settings.failures.first()));
            QVERIFY2(settings.failures.first().contains(reported), qPrintable(settings.failures.first()));
        }
    }

    void relativePathIsNeverHandedOver()
    {
        QTemporaryDir bin;
        addStandIn(bin, QStringLiteral("soffice"), "exit 0");
        const EnvironmentOverride path("PATH", QFile::encodeName(bin.path()));
        HandOffSettings settings;

        QVERIFY_THROWS_EXCEPTION(SpreadsheetError,
                                 spreadsheet::openInSpreadsheetApplication(QStringLiteral("отчет.xlsx")));

        QTest::qWait(500);
        QVERIFY(!QFileInfo::exists(bin.filePath(QStringLiteral("soffice.started"))));
        QCOMPARE(settings.desktopOpened, QStringList());
    }
};

PODBOR_GUI_TEST_MAIN(TestSpreadsheetHandOff)
#include "tst_spreadsheet_handoff.moc"
