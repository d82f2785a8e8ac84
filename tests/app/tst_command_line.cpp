// The command line through the real program, as a user or a script runs it:
// without a display, with the exit codes and messages a script relies on.

#include "support/test_main.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

#ifndef PODBOR_EXECUTABLE
#error "PODBOR_EXECUTABLE must name the built program"
#endif

namespace {
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program with no display at all: no DISPLAY, no platform plugin chosen.
Run runProgram(const QStringList &arguments, const QString &workingFolder = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    process.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(PODBOR_EXECUTABLE), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpAndVersion_data();
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();
};

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");
    QTest::newRow("--help") << QStringList{u"--help"_s} << u"Использование:"_s;
    QTest::newRow("-h") << QStringList{u"-h"_s} << u"podbor summary [-o ФАЙЛ.xlsx] ЗАГОТОВКА.teo..."_s;
    QTest::newRow("--version") << QStringList{u"--version"_s} << u"Версия программы 2.03"_s;
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(printed), qPrintable(run.out));
    QCOMPARE(run.err, QString());
}

void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown command") << QStringList{u"sumary"_s, u"a.teo"_s} << u"неизвестная команда «sumary»"_s;
}

void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const Run run = runProgram(arguments, dir.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

PODBOR_CORE_TEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
