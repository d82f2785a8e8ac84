/*
 * Tests the user-facing services: the error report's message shaping and guarded calls, the file
 * dialogs' filter conversion and quote handling, the Russian regional settings and the program
 * icon. CapturedDialogs collects errors, messages and file requests, so most tests compare what
 * would have been shown. The two file-name tests instead drive the real QFileDialog from a timer
 * that fires inside its modal loop, fills in names, accepts, and records whether the dialog
 * refused by staying visible.
 */
#include "app/startup.h"
#include "common/checked.h"
#include "support/captured_dialogs.h"
#include "support/test_main.h"
#include "ui/error_report.h"
#include "ui/file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <stdexcept>

class TestAppServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullStop_data();
    void fullStop();
    void guardedReportsAndStops();
    void guardedPassesWhenNothingFails();
    void qtFilter();
    void regionalSettings();
    void programIcon();
    void typedNameIsTheFileUsed_data();
    void typedNameIsTheFileUsed();
    void severalFilesAreTheFilesNamed_data();
    void severalFilesAreTheFilesNamed();
};

void TestAppServices::fullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // A missing full stop is added and an existing one kept; an empty text comes out as the stop
    // alone.
    QTest::newRow("added") << u"Floating point division by zero"_qs << u"Floating point division by zero."_qs;
    QTest::newRow("kept") << u"Read beyond end of file."_qs << u"Read beyond end of file."_qs;
    QTest::newRow("empty") << QString() << u"."_qs;
}

void TestAppServices::fullStop()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // Built before the call, so the reported error lands in dialogs.errors for the comparison.
    CapturedDialogs dialogs;
    ui::ErrorReport::show(text);
    QCOMPARE(dialogs.errors, QStringList{shown});
}

void TestAppServices::guardedReportsAndStops()
{
    CapturedDialogs dialogs;
    bool after = false;
    ui::ErrorReport::guarded([&] {
        // Dividing by zero fails inside the guarded call, so after is never set.
        Checked zero = 0.0;
        Checked r = Checked(1.0) / zero;
        after = r.value() > 0;
    });
    // A standard exception's what() text, here Cyrillic, is reported intact with the stop added;
    // the earlier failure did not keep this call from running.
    ui::ErrorReport::guarded([] { throw std::runtime_error("Не удалось открыть файл"); });
    QVERIFY(!after);
    QCOMPARE(dialogs.errors, (QStringList{u"Floating point division by zero."_qs, u"Не удалось открыть файл."_qs}));
    // Failures are reported as errors, not as plain messages.
    QVERIFY(dialogs.messages.isEmpty());
}

void TestAppServices::guardedPassesWhenNothingFails()
{
    CapturedDialogs dialogs;
    int runs = 0;
    ui::ErrorReport::guarded([&] { ++runs; });
    QCOMPARE(runs, 1);
    QVERIFY(dialogs.errors.isEmpty());
}

void TestAppServices::qtFilter()
{
    // Description|pattern pairs become Qt entries "Description (pattern)" joined by ";;".
    QCOMPARE(ui::FileDialogs::toQtFilter(u"Файл ТЭО|*.teo|Все файлы|*.*"_qs), u"Файл ТЭО (*.teo);;Все файлы (*.*)"_qs);
    CapturedDialogs dialogs;
    // One queued answer: the save request takes it, and the open request, finding none, returns an
    // empty string.
    dialogs.fileAnswers << u"/tmp/x.teo"_qs;
    QCOMPARE(ui::FileDialogs::getSaveFileName(nullptr, u"Файл ТЭО|*.teo"_qs, u"teo"_qs), u"/tmp/x.teo"_qs);
    QCOMPARE(ui::FileDialogs::getOpenFileName(nullptr, u"Файл ТЭО|*.teo"_qs, u"teo"_qs), QString());
    // Both requests are recorded in call order with their kind, the unanswered one too.
    QCOMPARE(dialogs.fileRequests.size(), 2);
    QCOMPARE(dialogs.fileRequests[0].kind, ui::FileDialogs::Kind::Save);
    QCOMPARE(dialogs.fileRequests[1].kind, ui::FileDialogs::Kind::Open);
}

void TestAppServices::regionalSettings()
{
    // Whatever LANG says, the program works under Russian settings.
    QCOMPARE(QLocale().decimalPoint(), u","_qs);
    // The short date format gives day.month.year with leading zeros: 1 July 2013 becomes
    // 01.07.2013.
    QCOMPARE(QLocale().toString(QDate(2013, 7, 1), QLocale::ShortFormat), u"01.07.2013"_qs);
    // Qt's own dialogs speak Russian as well.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), u"Сохранить как"_qs);
}

void TestAppServices::programIcon()
{
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(64, 64)));
}

// The real dialog: a typed name with a double quote must never come back as
// another file (Qt reads quotes as separators of several names).
void TestAppServices::typedNameIsTheFileUsed_data()
{
    QTest::addColumn<ui::FileDialogs::Kind>("kind");
    QTest::addColumn<QString>("typed"); // relative to a folder holding both files below
    QTest::addColumn<bool>("refused");
    // Refused rows expect the dialog to stay open and one message; a quoted or quote-holding name
    // is refused even though the file exists.
    QTest::newRow("open: quote in the name") << ui::FileDialogs::Kind::Open << u"quo'te\"s.teo"_qs << true;
    QTest::newRow("open: quoted name") << ui::FileDialogs::Kind::Open << u"\"s.teo\""_qs << true;
    QTest::newRow("open: plain name") << ui::FileDialogs::Kind::Open << u"s.teo"_qs << false;
    QTest::newRow("save: quote in the name") << ui::FileDialogs::Kind::Save << u"new\"s.teo"_qs << true;
    QTest::newRow("save: plain new name") << ui::FileDialogs::Kind::Save << u"new.teo"_qs << false;
}

void TestAppServices::typedNameIsTheFileUsed()
{
    QFETCH(ui::FileDialogs::Kind, kind);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    // Both files exist, so a refusal cannot come from a missing file.
    QTemporaryDir dir;
    for (const QString &name : {u"quo'te\"s.teo"_qs, u"s.teo"_qs}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    CapturedDialogs dialogs;
    ui::FileDialogs::setHandler({}); // the real dialog, answered below

    bool stayedOpen = false;
    QTimer answer;
    // Polling is needed because the dialog appears only inside the blocking call below; ticks
    // before then find no modal widget and return.
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped first so no later tick answers the dialog a second time.
        answer.stop();
        // The full path goes into the dialog's name field, found by object name, so no folder has
        // to be navigated.
        dialog->findChild<QLineEdit *>(u"fileNameEdit"_qs)->setText(dir.filePath(typed));
        static_cast<QDialog *>(dialog)->accept(); // as the dialog's own button does
        // A refused name leaves the dialog visible after accept(); reject() then ends the modal
        // loop so the blocking call returns.
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            dialog->reject();
    });
    answer.start();
    const QString chosen = kind == ui::FileDialogs::Kind::Open
        ? ui::FileDialogs::getOpenFileName(nullptr, u"Файл ТЭО|*.teo"_qs, u"teo"_qs)
        : ui::FileDialogs::getSaveFileName(nullptr, u"Файл ТЭО|*.teo"_qs, u"teo"_qs);
    QCOMPARE(stayedOpen, refused);
    if (refused) {
        // A refusal returns an empty name and shows exactly one message holding the stem "кавычк".
        QCOMPARE(chosen, QString());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(u"кавычк"_qs));
    } else {
        QCOMPARE(chosen, dir.filePath(typed));
        QCOMPARE(dialogs.messages, QStringList());
    }
}

// The real dialog for several files: what comes back is exactly the files
// typed or picked, never fewer, more or others.
void TestAppServices::severalFilesAreTheFilesNamed_data()
{
    QTest::addColumn<QStringList>("picked"); // selected in the list first
    QTest::addColumn<QString>("typed");      // then typed, when not empty
    QTest::addColumn<QStringList>("chosen"); // empty: refused, the dialog stays open
    QTest::addColumn<QString>("message");    // part of the message when refused
    // Bare names such as "a" and "s" come back with .teo added.
    QTest::newRow("two quoted names") << QStringList() << u"\"a.teo\" \"s.teo\""_qs
                                      << QStringList{u"a.teo"_qs, u"s.teo"_qs} << QString();
    QTest::newRow("names without their suffix")
        << QStringList() << u"\"a\" \"s\""_qs << QStringList{u"a.teo"_qs, u"s.teo"_qs} << QString();
    QTest::newRow("one plain name") << QStringList() << u"s.teo"_qs << QStringList{u"s.teo"_qs} << QString();
    // Names picked in the list are not typed, so a quote in a picked name is accepted.
    QTest::newRow("picked in the list, a quote in a name")
        << QStringList{u"quo'te\"s.teo"_qs, u"s.teo"_qs} << QString() << QStringList{u"quo'te\"s.teo"_qs, u"s.teo"_qs}
        << QString();
    QTest::newRow("typed name with a quote") << QStringList() << u"quo'te\"s.teo"_qs << QStringList() << u"кавычк"_qs;
    QTest::newRow("quotes unbalanced") << QStringList() << u"\"a.teo\" \"s.teo"_qs << QStringList() << u"кавычк"_qs;
    QTest::newRow("text between the names")
        << QStringList() << u"\"a.teo\" и \"s.teo\""_qs << QStringList() << u"кавычк"_qs;
    QTest::newRow("a name not found") << QStringList() << u"\"a.teo\" \"нет.teo\""_qs << QStringList()
                                      << u"«нет.teo» не найден"_qs;
}

void TestAppServices::severalFilesAreTheFilesNamed()
{
    QFETCH(QStringList, picked);
    QFETCH(QString, typed);
    QFETCH(QStringList, chosen);
    QFETCH(QString, message);
    QTemporaryDir dir;
    for (const QString &name : {u"quo'te\"s.teo"_qs, u"s.teo"_qs, u"a.teo"_qs}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    CapturedDialogs dialogs;
    ui::FileDialogs::setHandler({}); // the real dialog, answered below
    ui::FileDialogs::setSeveralHandler({});

    bool stayedOpen = false;
    // True from the start when nothing is typed, since the name field then need not take focus.
    bool focused = typed.isEmpty();
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        dialog->setDirectory(dir.path());
        // The dialog becomes the active window so setFocus on its children takes effect.
        QApplication::setActiveWindow(dialog);
        auto *list = dialog->findChild<QListView *>(u"listView"_qs);
        auto *model = qobject_cast<QFileSystemModel *>(list->model());
        // As a person does it: the list clicked, or the name field typed into.
        list->setFocus();
        for (const QString &name : picked)
            list->selectionModel()->select(model->index(dir.filePath(name)),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!typed.isEmpty()) {
            auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_qs);
            edit->setFocus();
            // Recorded so a focus change that did not happen is reported as such, not as a wrong
            // result.
            focused = edit->hasFocus();
            edit->setText(typed);
        }
        static_cast<QDialog *>(dialog)->accept(); // as the dialog's own button does
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            dialog->reject();
    });
    answer.start();
    QStringList got = ui::FileDialogs::getOpenFileNames(nullptr, u"Файл ТЭО|*.teo|Все файлы|*.*"_qs, u"teo"_qs);
    QVERIFY2(focused, "the name field did not take the focus");
    // An empty expected list means refusal, so the dialog must have stayed visible exactly then.
    QCOMPARE(stayedOpen, chosen.isEmpty());
    if (chosen.isEmpty()) {
        QCOMPARE(got, QStringList());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(message), qPrintable(dialogs.messages[0]));
        return;
    }
    QStringList expected;
    for (const QString &name : chosen)
        expected << dir.filePath(name);
    // Both lists are sorted, so the order the dialog returns files in is not checked.
    got.sort();
    expected.sort();
    QCOMPARE(got, expected);
    QCOMPARE(dialogs.messages, QStringList());
}

// The GUI test main is used here, while the command-line tests use the core one.
PODBOR_GUI_TEST_MAIN(TestAppServices)
#include "tst_app_services.moc"
