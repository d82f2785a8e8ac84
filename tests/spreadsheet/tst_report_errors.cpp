// A report that cannot be written ends in the application-wide error report
// and hands nothing over.

#include "app/startup.h"
#include "spreadsheet/excel_application.h"
#include "support/captured_dialogs.h"
#include "support/report_capture.h"
#include "support/test_main.h"
#include "ui/error_report.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

class TestReportErrors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unwritableWorkbookReachesTheErrorReport()
    {
        CapturedDialogs dialogs;
        ReportCapture capture;
        // A regular file named "file" stands where a folder of the reports path must be, so
        // "file/reports" can never be made, whatever the user's rights, root's included.
        QFile blocker(capture.root.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = capture.root.filePath(QStringLiteral("file/reports"));
        TExcelApplication::setReportsFolder(folder);

        TExcelApplication XLApp;
        bool finished = false;
        // finished is set only if writeReport returns, so its staying false shows the failure left
        // the lambda as an exception, which guarded turned into one error dialog naming the
        // folder.
        ui::ErrorReport::guarded([&] {
            XLApp.writeReport(
                {QStringLiteral("Подбор ЭВ"), {spreadsheet::Op::write(QStringLiteral("A1"), QStringLiteral("x"))}});
            finished = true;
        });

        QVERIFY(!finished);
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors.first().contains(QDir::toNativeSeparators(folder)), qPrintable(dialogs.errors.first()));
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(capture.launched.isEmpty());
    }
};

PODBOR_GUI_TEST_MAIN(TestReportErrors)
#include "tst_report_errors.moc"
