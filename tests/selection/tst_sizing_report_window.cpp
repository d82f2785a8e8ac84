// "Распечатать результат подбора" end to end: the window's inputs and result
// lines reach a real workbook, read back with an independent reader.

#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "selection/select_rt_form.h"
#include "selection_controls.h"
#include "spreadsheet/excel_application.h"
#include "support/captured_dialogs.h"
#include "support/report_capture.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "support/xlsx_reader.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace selection_window;

using namespace Qt::StringLiterals;

// Drives the sizing window through its report button. It then reads back the workbook handed to
// the captured launcher and checks its cells, alignment, merges and widths.
class TestSizingReportWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void emptyPaneIsSizedFirst();
    void unitNotChosenStillWritesTheSheet();
    void changedInputsBesideEarlierLines();
    void mathErrorLinesAreReported();
    void everyVariantNamesTheSheetAlike();

private:
    // Puts every unit list on a chosen entry; index 0 of list(1) is the unchosen one, as
    // unitNotChosenStillWritesTheSheet shows. Here list(2) index 3 yields "кг/см2" and list(1)
    // index 1 yields "М.в,стб.".
    void chooseWorkingUnits() const
    {
        list(1)->setCurrentIndex(1);
        list(2)->setCurrentIndex(3);
        list(3)->setCurrentIndex(3);
        list(4)->setCurrentIndex(2);
    }
    // Presses the report button and reads the one workbook it hands over.
    QJsonObject report()
    {
        // Counting launches around the click tells one handed-over workbook from none. The last
        // launched workbook is the one just made.
        const qsizetype before = m_reports.launched.size();
        QTest::mouseClick(control<QPushButton>(u"Button2"_s), Qt::LeftButton);
        if (m_reports.launched.size() != before + 1) {
            qWarning() << "no workbook handed over; errors:" << m_fixture.dialogs().errors;
            // After the warning prints any captured error dialogs, the empty object makes the
            // caller's isEmpty checks fail.
            return {};
        }
        return readFirstSheet(m_reports.launched.last());
    }
    // Rows from 13 down, as long as they hold text.
    static QStringList resultRows(const QJsonObject &sheet)
    {
        const QJsonObject cells = sheet.value(u"cells"_s).toObject();
        // Starting at 12 makes a sheet with nothing below row 12 give an empty list. Blank rows
        // inside the range still appear, as empty strings.
        int last = 12;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (!it.value().toObject().value(u"value"_s).isNull())
                last = qMax(last, it.key().mid(1).toInt());
        QStringList rows;
        for (int row = 13; row <= last; ++row)
            rows << cellText(sheet, u"A"_s + QString::number(row));
        return rows;
    }
    static QString alignment(const QJsonObject &sheet, const QString &cell)
    {
        return sheet.value(u"cells"_s).toObject().value(cell).toObject().value(u"align"_s).toString();
    }
    static QStringList merged(const QJsonObject &sheet)
    {
        QStringList ranges;
        for (const QJsonValue &v : sheet.value(u"merged"_s).toArray())
            ranges << v.toString();
        return ranges;
    }

    ReportCapture m_reports;
    WindowFixture m_fixture;
};

void TestSizingReportWindow::initTestCase()
{
    // The capture's temporary root must exist before the windows are created.
    QVERIFY(m_reports.root.isValid());
    QVERIFY(WindowFixture::createWindows());
}

void TestSizingReportWindow::cleanupTestCase()
{
    WindowFixture::destroyWindows();
    // Empties the launcher and reports folder set on TExcelApplication for this case.
    TExcelApplication::setLauncher({});
    TExcelApplication::setReportsFolder({});
}

void TestSizingReportWindow::init()
{
    // Each test starts with a fresh capture and reset inputs, then opens the window from the main
    // form and waits until it is shown.
    m_fixture.beginCapture();
    resetInputs();
    MainForm->Image5Click();
    QVERIFY(QTest::qWaitForWindowExposed(SelectRtForm));
}

void TestSizingReportWindow::cleanup()
{
    SelectRtForm->close();
    m_fixture.endCapture();
}

void TestSizingReportWindow::emptyPaneIsSizedFirst()
{
    chooseWorkingUnits();
    // The pane is empty before the click, so the report runs the sizing itself; afterwards the
    // pane holds the nine hydro-elevator lines.
    QVERIFY(resultLines().isEmpty());
    const QJsonObject sheet = report();
    QVERIFY(!sheet.isEmpty());
    QCOMPARE(m_fixture.dialogs().messages, QStringList());
    QCOMPARE(m_fixture.dialogs().errors, QStringList());

    const QStringList lines = resultLines();
    QCOMPARE(lines.size(), 9);
    QCOMPARE(sheet.value(u"name"_s).toString(), u"Подбор ЭВ"_s);
    QCOMPARE(cellText(sheet, u"A1"_s), u"Регулирующий гидроэлеватор"_s);
    // Only the shape of the date line is checked, since it carries the current time.
    const QRegularExpression dateLine(u"^Дата подбора \\d\\d\\.\\d\\d\\.\\d{4} время подбора \\d\\d:\\d\\d:\\d\\d$"_s);
    QVERIFY2(dateLine.match(cellText(sheet, u"A2"_s)).hasMatch(), qPrintable(cellText(sheet, u"A2"_s)));
    QCOMPARE(cellText(sheet, u"A4"_s), u"Исходные параметры: "_s);
    QCOMPARE(cellText(sheet, u"A6"_s), u"Давление на входе системы: "_s);
    QCOMPARE(cellText(sheet, u"B6"_s), u"4"_s);
    QCOMPARE(cellText(sheet, u"C6"_s), u"кг/см2"_s);
    QCOMPARE(cellText(sheet, u"B7"_s), u"3,8"_s);
    QCOMPARE(cellText(sheet, u"B8"_s), u"115/70"_s);
    QCOMPARE(cellText(sheet, u"C8"_s), QString());
    QCOMPARE(cellText(sheet, u"B9"_s), u"0,08"_s);
    QCOMPARE(cellText(sheet, u"C9"_s), u"Гкал/час"_s);
    QCOMPARE(cellText(sheet, u"C10"_s), u"М.в,стб."_s);
    QCOMPARE(cellText(sheet, u"A12"_s), u"Промежуточные расчеты: "_s);
    QCOMPARE(resultRows(sheet), lines);

    QCOMPARE(alignment(sheet, u"A6"_s), u"right"_s);
    QCOMPARE(alignment(sheet, u"B6"_s), u"center"_s);
    QCOMPARE(alignment(sheet, u"C6"_s), u"left"_s);
    QCOMPARE(alignment(sheet, u"A1"_s), u"center"_s);
    QCOMPARE(alignment(sheet, u"A13"_s), u"left"_s);
    QVERIFY(sheet.value(u"cells"_s).toObject().value(u"A13"_s).toObject().value(u"bold"_s).toBool());

    QStringList expectedMerges = {u"A1:C1"_s, u"A2:C2"_s};
    // Nine result rows give merges A13:C13 to A21:C21 besides the caption and date rows. Both
    // lists are sorted because the reader's order is not pinned.
    for (int row = 13; row <= 21; ++row)
        expectedMerges << u"A%1:C%1"_s.arg(row);
    QStringList actualMerges = merged(sheet);
    expectedMerges.sort();
    actualMerges.sort();
    QCOMPARE(actualMerges, expectedMerges);

    const QJsonObject widths = sheet.value(u"widths"_s).toObject();
    QCOMPARE(qRound(widths.value(u"A"_s).toDouble() - 0.5), 31);
    QCOMPARE(qRound(widths.value(u"B"_s).toDouble() - 0.5), 14);
    QCOMPARE(qRound(widths.value(u"C"_s).toDouble() - 0.5), 20);
}

void TestSizingReportWindow::unitNotChosenStillWritesTheSheet()
{
    chooseWorkingUnits();
    // With the resistance unit unchosen, a message appears, yet the sheet is written with the
    // placeholder in C10, no result rows and only the two header merges.
    list(1)->setCurrentIndex(0);
    const QJsonObject sheet = report();
    QCOMPARE(m_fixture.dialogs().messages, QStringList{u"Выберите величину сопротивления системы"_s});
    QVERIFY(!sheet.isEmpty());
    QCOMPARE(cellText(sheet, u"C10"_s), u"Выберите величину"_s);
    QCOMPARE(resultRows(sheet), QStringList());
    QCOMPARE(merged(sheet).size(), 2);
}

void TestSizingReportWindow::changedInputsBesideEarlierLines()
{
    chooseWorkingUnits();
    // Button1 sizes first; the inputs and the unit are then changed without sizing again.
    QTest::mouseClick(control<QPushButton>(u"Button1"_s), Qt::LeftButton);
    const QStringList lines = resultLines();
    edit(1)->setText(u"6"_s);
    list(2)->setCurrentIndex(2);
    // The sheet takes the current inputs (6, Мпа) beside the lines from before the change, and the
    // pane keeps those lines, so no new sizing ran.
    const QJsonObject sheet = report();
    QCOMPARE(cellText(sheet, u"B6"_s), u"6"_s);
    QCOMPARE(cellText(sheet, u"C6"_s), u"Мпа"_s);
    QCOMPARE(resultRows(sheet), lines);
    QCOMPARE(resultLines(), lines);
}

void TestSizingReportWindow::mathErrorLinesAreReported()
{
    chooseWorkingUnits();
    // With this input the sizing fails: the error message shows, and the three lines written
    // before the failure go to the sheet exactly as they stand in the pane.
    edit(6)->setText(u"0"_s);
    const QJsonObject sheet = report();
    QCOMPARE(m_fixture.dialogs().messages, QStringList{u"Неправильный ввод данных.!!!"_s});
    QCOMPARE(resultRows(sheet).size(), 3);
    QCOMPARE(resultRows(sheet), resultLines());
}

void TestSizingReportWindow::everyVariantNamesTheSheetAlike()
{
    // Closes the window opened by init and opens the variant whose caption is "Регулятор давления
    // и перепада".
    SelectRtForm->close();
    MainForm->N27Click();
    chooseWorkingUnits();
    // These indices make the model ЛУ-В with suffix .2.1 for the default inputs.
    list(5)->setCurrentIndex(3);
    list(6)->setCurrentIndex(2);
    const QJsonObject sheet = report();
    QCOMPARE(sheet.value(u"name"_s).toString(), u"Подбор ЭВ"_s);
    QCOMPARE(cellText(sheet, u"A1"_s), u"Регулятор давления и перепада"_s);
    // Row index 5 is the proposal, after the four header lines and the blank.
    QCOMPARE(resultRows(sheet).value(5), u"Вам подходит ЛУ-В-32.10.2.1 Kvy= 10,00"_s);
}

PODBOR_GUI_TEST_MAIN(TestSizingReportWindow)
#include "tst_sizing_report_window.moc"
