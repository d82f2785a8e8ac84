// Sizing over a list from the hub's menu, through the real hub: the list is
// named in the file dialog, sized and handed over as a workbook while the hub
// stays as it is; a cancelled dialog does nothing, and a file that is no list
// gives one error report.

#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "selection/list_file.h"
#include "support/report_capture.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "support/xlsx_reader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {
// Header row of a sizing list, with columns separated by semicolons. Tests put it at the top of
// every list they write, and the header-only case writes it alone.
const QString kHeader = u"Объект;P1;Ед. P1;P2;Ед. P2;T1;T2;Q;Ед. Q;H;Регулятор;Диапазон"_s;

// Finds the hub's menu named N3 and returns its last action, the list-sizing item. Returns null
// when that menu is absent or has no actions, so a test that checks the pointer fails instead of
// crashing.
QAction *listItem()
{
    auto *menu = MainForm->findChild<QMenu *>(u"N3"_s);
    return menu && !menu->actions().isEmpty() ? menu->actions().constLast() : nullptr;
}

// True when some top-level widget is still shown that is neither the hub nor a popup menu, that
// is, when a task window or dialog was left open.
bool anyTaskWindowVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != MainForm && w->isVisible() && !w->inherits("QMenu"))
            return true;
    return false;
}
} // namespace

class TestListSizingWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // createWindows builds the program's windows once for the whole class, and every test triggers
    // items on this same hub.
    void initTestCase() { QVERIFY(WindowFixture::createWindows()); }
    void cleanupTestCase() { WindowFixture::destroyWindows(); }
    // Capture starts before each test, so file dialogs, errors and messages go to the fixture's
    // records instead of the screen.
    void init() { m_fixture.beginCapture(); }
    // Whatever path a test took, the hub must end up enabled again, with no other window showing
    // and no busy cursor left set.
    void cleanup()
    {
        m_fixture.endCapture();
        QVERIFY(MainForm->isEnabled());
        QVERIFY(!anyTaskWindowVisible());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void lastItemOfTheSelectionMenu();
    void listSizedAndHandedOver();
    void cancelDoesNothing();
    void fileThatIsNoList_data();
    void fileThatIsNoList();

private:
    WindowFixture m_fixture;
};

void TestListSizingWindow::lastItemOfTheSelectionMenu()
{
    QAction *item = listItem();
    QVERIFY(item);
    QCOMPARE(item->objectName(), u"N45"_s);
    QCOMPARE(item->text(), u"Подбор по списку…"_s);
    QVERIFY(item->shortcut().isEmpty());
    QVERIFY(item->isEnabled());
}

void TestListSizingWindow::listSizedAndHandedOver()
{
    QTemporaryDir dir;
    const QString list = dir.filePath(u"список.csv"_s);
    {
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two rows. The first is complete. The second leaves P1 and the regulator empty; it still
        // appears in the table as row 6, with a note in column L rather than a refusal of the
        // whole list.
        file.write((kHeader
                    + u"\nИТП 1;4;кг/см2;3,8;кг/см2;115;70;0,05;Гкал/час;1;ЖН;1\n"
                      u"Плохой;;кг/см2;3,8;кг/см2;115;70;0,08;Гкал/час;1;;\n")
                       .toUtf8());
    }
    // Records the workbooks the program hands over for opening.
    ReportCapture reports;
    CapturedDialogs &dialogs = m_fixture.dialogs();
    // Queued answer for the next file dialog, as if the user had picked the list.
    dialogs.fileAnswers << list;

    listItem()->trigger();

    // Exactly one Open dialog was requested, filtered to csv files, and nothing reached the error
    // or message boxes.
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QCOMPARE(dialogs.fileRequests[0].kind, ui::FileDialogs::Kind::Open);
    QCOMPARE(dialogs.fileRequests[0].filter, u"Список|*.csv"_s);
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(dialogs.messages, QStringList());
    QCOMPARE(reports.launched.size(), 1);
    QVERIFY(MainForm->isEnabled());

    // Two sheets: the sizing table and a results sheet. In the table, row 4 holds the column heads
    // and rows 5 and 6 hold the two list rows. Column L carries notes, such as "P1: не указано"
    // for the row whose P1 is empty.
    const QJsonArray sheets = readWorkbook(reports.launched[0]).value(u"sheets"_s).toArray();
    QCOMPARE(sheets.size(), 2);
    const QJsonObject table = sheets[0].toObject();
    QCOMPARE(table.value(u"name"_s).toString(), u"Подбор по списку"_s);
    QCOMPARE(cellText(table, u"G4"_s), u"Запорно-регулирующий клапан"_s);
    QCOMPARE(cellText(table, u"B5"_s), u"ИТП 1"_s);
    QCOMPARE(cellText(table, u"G5"_s), u"ДМН-25/17, ДМН-32/16"_s);
    QCOMPARE(cellText(table, u"K5"_s), u"ЖН-32.6,3.1.1"_s);
    QVERIFY(cellText(table, u"L5"_s).endsWith(u"низкий авторитет ДМН: 0,24"));
    QCOMPARE(cellText(table, u"L6"_s), u"P1: не указано"_s);
    const QJsonObject results = sheets[1].toObject();
    QCOMPARE(cellText(results, u"A1"_s), u"1. ИТП 1"_s);
    QCOMPARE(cellText(results, u"A2"_s), u"Регулирующий гидроэлеватор"_s);
}

void TestListSizingWindow::cancelDoesNothing()
{
    ReportCapture reports;
    CapturedDialogs &dialogs = m_fixture.dialogs();
    // An empty answer stands for a cancelled dialog.
    dialogs.fileAnswers << QString();
    listItem()->trigger();
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(dialogs.messages, QStringList());
    // No workbook was launched and no file was written to the report folder.
    QCOMPARE(reports.launched, QStringList());
    QCOMPARE(reports.folderEntries(), QStringList());
}

void TestListSizingWindow::fileThatIsNoList_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    // Each row names how the chosen path is made and a fragment that the single error must
    // contain.
    QTest::newRow("missing") << u"missing"_s << u"Файл не найден."_s;
    QTest::newRow("folder") << u"folder"_s << u"Это не файл, а папка, канал или устройство."_s;
    // Opening a FIFO for reading can block until a writer appears; the row expects a refusal
    // without that wait.
    QTest::newRow("FIFO, without waiting for a writer")
        << u"fifo"_s << u"Это не файл, а папка, канал или устройство."_s;
    QTest::newRow("too big") << u"big"_s << u"Файл больше 16 МБ — это не список тепловых пунктов."_s;
    QTest::newRow("header only") << u"header"_s << u"В списке нет ни одного теплового пункта."_s;
    QTest::newRow("binary: refused as a whole") << u"binary"_s << u"В заголовке списка нет столбцов"_s;
}

void TestListSizingWindow::fileThatIsNoList()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // The file name contains a newline. The error must show it with a blank in its place, so the
    // name stays on one line, as checked below.
    const QString path = dir.filePath(u"list\n.csv"_s);
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"fifo") {
        // mkfifo returns 0 on success, and mode 0600 gives read and write to the owner only.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind != u"missing") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing to one byte above selection::maxListFileBytes trips the size limit without
        // writing any content.
        if (kind == u"big")
            QVERIFY(file.resize(selection::maxListFileBytes + 1));
        else if (kind == u"header")
            file.write((kHeader + u'\n').toUtf8());
        else
            file.write(QByteArray("\x00\xff\xfe\x01;;\n\x00\x1a", 9));
    }
    ReportCapture reports;
    CapturedDialogs &dialogs = m_fixture.dialogs();
    dialogs.fileAnswers << path;
    listItem()->trigger();

    QCOMPARE(dialogs.errors.size(), 1);
    // The file named on one line, then why.
    QVERIFY2(dialogs.errors[0].startsWith(dir.filePath(u"list .csv: "_s)), qPrintable(dialogs.errors[0]));
    QVERIFY2(dialogs.errors[0].contains(error), qPrintable(dialogs.errors[0]));
    QCOMPARE(dialogs.messages, QStringList());
    QCOMPARE(reports.launched, QStringList());
    QCOMPARE(reports.folderEntries(), QStringList());
}

PODBOR_GUI_TEST_MAIN(TestListSizingWindow)
#include "tst_list_sizing_window.moc"
