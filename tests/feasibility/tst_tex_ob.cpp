// The feasibility window through its real widgets: opening and closing from
// the hub, enabling by the system choice, the order of the checks, the
// calculation in the pane, blank files and the export.

#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "feasibility/teo_blank_file.h"
#include "feasibility/tex_ob.h"
#include "support/captured_dialogs.h"
#include "support/report_capture.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "support/xlsx_reader.h"
#include "teo_fixtures.h"
#include "ui/file_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using namespace feasibility;

using namespace Qt::StringLiterals;

namespace {

// Expected text of the message shown when a number uses a point instead of a comma; the checks
// compare the captured message list against it word for word, spelling included.
const QString commaMessage = u"Неправильный ввод данных. Дробные числа вводяться через запятую!!!"_s;
// Expected message when a chosen system's load unit is still at index 0 of its unit list.
const QString unitMessage = u"Выберите величину измерения нагрузки"_s;
// Start of the combined payback line; the test appends the figure, so "1,16 лет." makes the whole
// last-but-one line.
const QString combinedPaybackStart =
    u" Срок окупаемости комплекса работ  по внедрению регуляторов расхода тепловой энергии: "_s;

// Looks up a child of TexOb by object name, searching nested children too, and stops the whole run
// with qFatal if none of type W exists. A renamed or retyped control then fails loudly instead of
// crashing on a null pointer. W can be any QObject type, so the same helper finds QAction and
// QMenu objects.
template <typename W = QWidget>
W *control(const QString &name)
{
    W *w = TexOb->findChild<W *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// Shorthands for the two control types the tests type into and choose from most.
QLineEdit *edit(const QString &name) { return control<QLineEdit>(name); }
QComboBox *combo(const QString &name) { return control<QComboBox>(name); }

void setText(const QString &name, const QString &text) { edit(name)->setText(text); }
// Sets the system choice; the index matches the systems list below, 0 being the prompt to choose a
// system.
void choose(int choice) { combo(u"ComboBox3"_s)->setCurrentIndex(choice); }
// Sets the heating unit (ComboBox4) and then the hot-water unit (ComboBox1); for both, 0 is the
// prompt, 1 is МВт and 2 is Гкал/час.
void chooseUnits(int heating, int hotWater)
{
    combo(u"ComboBox4"_s)->setCurrentIndex(heating);
    combo(u"ComboBox1"_s)->setCurrentIndex(hotWater);
}
// click() runs the handler before returning, so the pane and captured dialogs can be checked on
// the next line.
void calculate() { control<QPushButton>(u"Button2"_s)->click(); }
// trigger() also runs synchronously, so a save or load has finished when it returns.
void trigger(const QString &action) { control<QAction>(action)->trigger(); }

// The pane's lines with their no-break spaces.
QStringList pane()
{
    // The pane's own document, read block by block so each pane line is one list entry.
    QTextDocument *document = control<QPlainTextEdit>(u"Memo1"_s)->document();
    QStringList lines;
    // A QTextDocument always holds at least one block, so without this check an empty pane would
    // read as one empty line instead of an empty list.
    if (!document->isEmpty())
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            lines << block.text();
    return lines;
}

// The five lines a calculation writes before any input is checked: title, system text, object
// name, price per Gcal and a blank line. The name and price are the start values, so this only
// matches a fresh window.
QStringList header(const QString &system)
{
    return {u"Технико-экономическое обоснование реконструкции ИТП"_s, system, u"г. Город  ул. Улица д. 10"_s,
            u"при стоимости одной Гкал 1606,29"_s, QString()};
}

// Same order as the items of ComboBox3, so systems[choice] is the text the header repeats for that
// choice.
const QStringList systems = {u"Выберите систему для расчета"_s, u"Система отопления"_s,
                             u"Система горячего водоснабжения"_s, u"Система отопления и горячего водоснабжения"_s};

// What the user sees in every input control, for checking what a load changes.
QMap<QString, QString> controlTexts()
{
    // Keyed by object name, so comparing two whole maps shows any control a save, load or summary
    // changed.
    QMap<QString, QString> texts;
    // Only line edits named "Edit…" are taken; any other line edit inside the window is ignored.
    for (QLineEdit *e : TexOb->findChildren<QLineEdit *>())
        if (e->objectName().startsWith(u"Edit"_s))
            texts[e->objectName()] = e->text();
    // Combo boxes are compared by shown text, so a load that sets an index is seen as the item
    // text.
    for (QComboBox *c : TexOb->findChildren<QComboBox *>())
        texts[c->objectName()] = c->currentText();
    // Check states are stored as "1" or "0" so they fit the same string map.
    for (QCheckBox *c : TexOb->findChildren<QCheckBox *>())
        texts[c->objectName()] = c->isChecked() ? u"1"_s : u"0"_s;
    return texts;
}

} // namespace

class TestTexOb : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanupTestCase();

    void opensFromTheHubAndClosesBack_data();
    void opensFromTheHubAndClosesBack();
    void listsAndDefaults();
    void enablingFollowsTheChoice_data();
    void enablingFollowsTheChoice();
    void noSystemChosen();
    void checksInOrderPerChoice_data();
    void checksInOrderPerChoice();
    void inputsOfTheOtherSystemAreNotRead_data();
    void inputsOfTheOtherSystemAreNotRead();
    void combinedPaybackWithTheDefaults();
    void heatingAloneInMegawatts();
    void longObjectName();
    void mathErrorsKeepTheLinesBefore_data();
    void mathErrorsKeepTheLinesBefore();
    void saveAndLoadRoundTrip();
    void saveNeedsEveryInputReadable();
    void saveCancelledWritesNothing();
    void saveFailureIsReported();
    void loadRefusesAShortFile();
    void loadCancelledChangesNothing();
    void exportOfAnEmptyPane();
    void exportWritesThePane();
    void objectNameStaysOneLine_data();
    void objectNameStaysOneLine();

    // The summary over blanks and the export's payback chart.
    void summaryItemInTheFileMenu();
    void summaryOverChosenBlanks_data();
    void summaryOverChosenBlanks();
    void exportChartsTheShownPayback_data();
    void exportChartsTheShownPayback();
};

// Every test starts from fresh windows with their start values.
void TestTexOb::init()
{
    // Each test gets new windows, so enabling, pane text and control values never carry over from
    // the test before.
    QVERIFY(WindowFixture::recreateWindows());
    // TeoBlank is a shared record that load, save and calculation fill; it is reset here because
    // several tests compare its fields afterwards.
    TeoBlank = TTeoBlank();
}

// The windows are destroyed once, after the last test, since init already replaces them before
// each one.
void TestTexOb::cleanupTestCase() { WindowFixture::destroyWindows(); }

void TestTexOb::opensFromTheHubAndClosesBack_data()
{
    QTest::addColumn<bool>("byMenu");
    // Two ways of closing the window: the N5 menu action or the window's close box.
    QTest::newRow("Выход") << true;
    QTest::newRow("close box") << false;
}

void TestTexOb::opensFromTheHubAndClosesBack()
{
    // Opening via N44 must show TexOb and disable the main form; closing either way must hide it
    // and enable the main form again.
    QFETCH(bool, byMenu);
    MainForm->show();
    MainForm->findChild<QAction *>(u"N44"_s)->trigger();
    QVERIFY(TexOb->isVisible());
    QVERIFY(!MainForm->isEnabled());
    QCOMPARE(TexOb->windowTitle(), u"Технико-экономическое обоснование"_s);

    // Typed before closing, to prove below that the window is only hidden, not rebuilt.
    setText(u"Edit2"_s, u"Школа"_s);
    if (byMenu)
        trigger(u"N5"_s);
    else
        TexOb->close();
    QVERIFY(!TexOb->isVisible());
    QVERIFY(MainForm->isEnabled());

    // Reopened through the slot directly; the typed name still being there shows the same window
    // instance came back.
    MainForm->N44Click();
    QCOMPARE(edit(u"Edit2"_s)->text(), u"Школа"_s);
    TexOb->close();
}

void TestTexOb::listsAndDefaults()
{
    // Collects every item text of a combo box in list order.
    auto items = [](const QString &name) {
        QStringList list;
        for (int i = 0; i < combo(name)->count(); ++i)
            list << combo(name)->itemText(i);
        return list;
    };
    QStringList hours;
    // Builds "01" to "23": rightJustified pads one-digit hours with a leading zero, e.g. 5 becomes
    // "05", while 17 stays "17". There is no "00".
    for (int h = 1; h <= 23; ++h)
        hours << QString::number(h).rightJustified(2, u'0');
    const QStringList units = {u"Выберите величину"_s, u"МВт"_s, u"Гкал/час"_s};

    QCOMPARE(items(u"ComboBox3"_s), systems);
    QCOMPARE(items(u"ComboBox4"_s), units);
    QCOMPARE(items(u"ComboBox1"_s), units);
    QCOMPARE(items(u"ComboBox2"_s), hours);
    QCOMPARE(items(u"ComboBox5"_s), hours);
    QCOMPARE(combo(u"ComboBox3"_s)->currentIndex(), 0);
    QCOMPARE(combo(u"ComboBox4"_s)->currentIndex(), 0);
    QCOMPARE(combo(u"ComboBox1"_s)->currentIndex(), 0);
    // Start values of the two hour lists, 17 and 09.
    QCOMPARE(combo(u"ComboBox2"_s)->currentText(), u"17"_s);
    QCOMPARE(combo(u"ComboBox5"_s)->currentText(), u"09"_s);
    QVERIFY(control<QCheckBox>(u"CheckBox1"_s)->isChecked());
    QVERIFY(control<QCheckBox>(u"CheckBox2"_s)->isChecked());
    // The trailing spaces are part of the expected caption and must be kept.
    QCOMPARE(control<QCheckBox>(u"CheckBox2"_s)->text(), u"Снижать температуру    "_s);
    QCOMPARE(edit(u"Edit2"_s)->text(), u"г. Город  ул. Улица д. 10"_s);
    QVERIFY(control<QPlainTextEdit>(u"Memo1"_s)->isReadOnly());
    QCOMPARE(control<QPushButton>(u"Button1"_s)->text(), u"Экспорт в Excel"_s);
    QCOMPARE(control<QPushButton>(u"Button2"_s)->text(), u"Рассчитать ТЭО"_s);
    QCOMPARE(control<QAction>(u"N2"_s)->text(), u"Сохранить заготовку"_s);
    QCOMPARE(control<QAction>(u"N3"_s)->text(), u"Загрузить заготовку"_s);
    // N4 is the separator between the blank actions and N5.
    QVERIFY(control<QAction>(u"N4"_s)->isSeparator());
    QCOMPARE(control<QAction>(u"N5"_s)->text(), u"Выход"_s);
}

void TestTexOb::enablingFollowsTheChoice_data()
{
    QTest::addColumn<int>("choice");
    // Each row lists the expected enabled state in the order given in this column's comment;
    // labels are checked separately against the same entries.
    QTest::addColumn<QList<bool>>("enabled"); // GroupBox1, GroupBox2, Label14/Edit14, Label12/Edit13, Label6/Edit7
    QTest::newRow("0 nothing") << 0 << QList<bool>{false, false, false, false, false};
    QTest::newRow("1 heating") << 1 << QList<bool>{true, false, false, true, false};
    QTest::newRow("2 hot water") << 2 << QList<bool>{false, true, false, false, true};
    QTest::newRow("3 both") << 3 << QList<bool>{true, true, true, false, false};
}

void TestTexOb::enablingFollowsTheChoice()
{
    QFETCH(int, choice);
    QFETCH(QList<bool>, enabled);
    auto state = [] {
        return QList<bool>{control(u"GroupBox1"_s)->isEnabled(), control(u"GroupBox2"_s)->isEnabled(),
                           control(u"Edit14"_s)->isEnabled(), control(u"Edit13"_s)->isEnabled(),
                           control(u"Edit7"_s)->isEnabled()};
    };
    // Before any choice is made every group and edit is disabled, matching row 0.
    QCOMPARE(state(), (QList<bool>{false, false, false, false, false})); // at start
    // Coming from each of the four earlier choices shows the enabling depends only on the final
    // choice and not on the one before. When from equals choice the second call changes nothing,
    // so the first call alone must already set the state.
    for (int from = 0; from <= 3; ++from) {
        choose(from);
        choose(choice);
        QCOMPARE(state(), enabled);
        // Each label must follow the enabled state of the edit next to it.
        QCOMPARE(control(u"Label14"_s)->isEnabled(), enabled[2]);
        QCOMPARE(control(u"Label12"_s)->isEnabled(), enabled[3]);
        QCOMPARE(control(u"Label6"_s)->isEnabled(), enabled[4]);
    }
}

void TestTexOb::noSystemChosen()
{
    CapturedDialogs dialogs;
    // A valid hot-water study with its unit set to Гкал/час fills the pane first, so the test can
    // show that a later refusal leaves those lines alone.
    choose(2);
    chooseUnits(0, 2);
    calculate();
    const QStringList before = pane();
    QVERIFY(before.size() > 10);

    // With nothing chosen the check comes before the header is written: the pane keeps the old
    // study, unlike the other failed checks, which leave only the header.
    choose(0);
    calculate();
    QCOMPARE(dialogs.messages, QStringList{u"Выберите систему для расчета ТЭО."_s});
    QCOMPARE(pane(), before);
}

void TestTexOb::checksInOrderPerChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("heatingUnit");
    QTest::addColumn<int>("hotWaterUnit");
    // A point in place of the decimal comma is what makes an edit unreadable here.
    QTest::addColumn<QString>("spoiled"); // an edit given "0.15", or none
    QTest::addColumn<QString>("message");

    // The defaults alone fail for heating because the unit starts at index 0.
    QTest::newRow("1: defaults lack the unit") << 1 << 0 << 0 << QString() << unitMessage;
    // Heating unit missing and Edit11 bad gives the unit message, so for heating the unit is
    // checked before Edit11 is read.
    QTest::newRow("1: missing unit before a bad number") << 1 << 0 << 2 << u"Edit11"_s << unitMessage;
    QTest::newRow("1: a point instead of the comma") << 1 << 1 << 0 << u"Edit11"_s << commaMessage;
    QTest::newRow("1: days not whole") << 1 << 2 << 0 << u"Edit4"_s << commaMessage;
    // For hot water the hot-water unit is checked before Edit1; the heating unit being set does
    // not help.
    QTest::newRow("2: missing unit before a bad number") << 2 << 2 << 0 << u"Edit1"_s << unitMessage;
    // The heating unit is ignored for hot water alone, so the bad Edit6 is what stops this study.
    QTest::newRow("2: a bad number") << 2 << 0 << 1 << u"Edit6"_s << commaMessage;
    // For both systems a bad Edit16 wins over two missing units, so numbers are read before units
    // there, the opposite of the single-system order.
    QTest::newRow("3: a bad number before a missing unit") << 3 << 0 << 0 << u"Edit16"_s << commaMessage;
    QTest::newRow("3: the total cost is read") << 3 << 0 << 0 << u"Edit14"_s << commaMessage;
    // With both systems each unit is checked on its own; either one missing stops the study.
    QTest::newRow("3: heating unit missing") << 3 << 0 << 2 << QString() << unitMessage;
    QTest::newRow("3: hot-water unit missing") << 3 << 2 << 0 << QString() << unitMessage;
}

void TestTexOb::checksInOrderPerChoice()
{
    QFETCH(int, choice);
    QFETCH(int, heatingUnit);
    QFETCH(int, hotWaterUnit);
    QFETCH(QString, spoiled);
    QFETCH(QString, message);
    CapturedDialogs dialogs;
    choose(choice);
    chooseUnits(heatingUnit, hotWaterUnit);
    // An empty name leaves every edit at its start value.
    if (!spoiled.isEmpty())
        setText(spoiled, u"0.15"_s);
    calculate();
    // Exactly one message per failed study, never a second one.
    QCOMPARE(dialogs.messages, QStringList{message});
    // A refused study still leaves the header for the chosen system, and nothing after it.
    QCOMPARE(pane(), header(systems[choice]));
    // Input mistakes go to messages only, never to the error list.
    QVERIFY(dialogs.errors.isEmpty());
}

void TestTexOb::inputsOfTheOtherSystemAreNotRead_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("spoiled");
    QTest::addColumn<bool>("calculated");
    // Text that is not a number, put into every input of the other system and into the total cost,
    // still lets a single-system study run.
    QTest::newRow("heating ignores hot water and the total")
        << 1 << QStringList{u"Edit12"_s, u"Edit1"_s, u"Edit5"_s, u"Edit6"_s, u"Edit7"_s, u"Edit14"_s} << true;
    QTest::newRow("hot water ignores heating and the total")
        << 2 << QStringList{u"Edit11"_s, u"Edit16"_s, u"Edit17"_s, u"Edit8"_s, u"Edit9"_s,
                            u"Edit10"_s, u"Edit15"_s, u"Edit13"_s, u"Edit14"_s}
        << true;
    // For both systems Edit13 and Edit7 are read even though this choice disables them, so text
    // that is not a number there stops the study.
    QTest::newRow("both read the disabled heating cost") << 3 << QStringList{u"Edit13"_s} << false;
    QTest::newRow("both read the disabled hot-water cost") << 3 << QStringList{u"Edit7"_s} << false;
}

void TestTexOb::inputsOfTheOtherSystemAreNotRead()
{
    QFETCH(int, choice);
    QFETCH(QStringList, spoiled);
    QFETCH(bool, calculated);
    CapturedDialogs dialogs;
    choose(choice);
    // Both units set to Гкал/час, so no row stops at a unit check.
    chooseUnits(2, 2);
    for (const QString &name : spoiled)
        setText(name, u"нет"_s);
    calculate();
    QCOMPARE(dialogs.messages, calculated ? QStringList() : QStringList{commaMessage});
    // More than the five header lines means the study ran past its checks.
    QCOMPARE(pane().size() > 5, calculated);
}

void TestTexOb::combinedPaybackWithTheDefaults()
{
    CapturedDialogs dialogs;
    choose(3);
    // All start values with both units in Гкал/час: a full combined study, without messages or
    // errors.
    chooseUnits(2, 2);
    calculate();
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(dialogs.errors.isEmpty());

    const QStringList lines = pane();
    QCOMPARE(lines.mid(0, 5), header(systems[3]));
    QCOMPARE(lines[5], u"ИСХОДНЫЕ ПАРАМЕТРЫ ОТОПЛЕНИЯ"_s);
    // The start load is 0,15, printed with a decimal comma.
    QCOMPARE(lines[6], u"Среднечасовой расход тепла за отопительный период 0,15 Гкал/час"_s);
    const qsizetype hotWaterInputs = lines.indexOf(u"ИСХОДНЫЙ ПАРАМЕТРЫ ГОРЯЧЕГО ВОДОСНАБЖЕНИЯ"_s);
    QCOMPARE(hotWaterInputs, 14);
    QCOMPARE(lines[13], QString());
    // For both systems the cost line reports the single total cost, 573,82.
    QCOMPARE(lines[hotWaterInputs + 6],
             u"Стоимость работ по установке системы регулирования ОТОМЛЕНИЯ И ГВС (тыс. руб.)573,82 тыс. руб."_s);
    QCOMPARE(lines[hotWaterInputs + 8], u"РАСЧЕТ ТЭО."_s);
    QCOMPARE(lines[hotWaterInputs + 9], u"ОТОПЛЕНИЕ."_s);
    // The heating section ends with the yearly money saving, 399,61, followed by a blank line and
    // the hot-water section.
    const qsizetype heatingSaving = lines.indexOf(u"    Годовая экономия денежных средств составит:399,61 тыс. руб."_s);
    QVERIFY(heatingSaving > 0);
    QCOMPARE(lines[heatingSaving + 1], QString());
    QCOMPARE(lines[heatingSaving + 2], u"ГОРЯЧЕЕ ВОДОСНАБЖЕНИЕ."_s);
    QVERIFY(lines.contains(u"    Годовая экономия тепловой энергии составит:60,03 Гкал"_s));
    // The study ends with the total heading, the combined payback of 1,16 years and a blank line.
    QCOMPARE(lines.mid(lines.size() - 3),
             (QStringList{u"ОБЩИЙ ИТОГ."_s, combinedPaybackStart + u"1,16 лет."_s, QString()}));
    // With both systems no per-system numbered payback line is written; only the combined one
    // appears.
    for (const QString &line : lines)
        QVERIFY2(!line.startsWith(u"4.     Срок окупаемости"_s), qPrintable(line));
}

void TestTexOb::heatingAloneInMegawatts()
{
    CapturedDialogs dialogs;
    choose(1);
    // Heating unit 1 is МВт. The same 0,15 is shown as 0,13 Гкал/час, the rounded 0,12897 that the
    // load test expects for 0,15 MW.
    chooseUnits(1, 0);
    calculate();
    const QStringList lines = pane();
    QCOMPARE(lines[6], u"Среднечасовой расход тепла за отопительный период 0,13 Гкал/час"_s);
    QCOMPARE(lines[13], u"Стоимость работ по установке системы регулирования отопления (тыс. руб.)573,82 тыс. руб."_s);
    QCOMPARE(lines[14], QString());
    QCOMPARE(lines[15], u"Расчет ТЭО."_s);
    QCOMPARE(lines[16], u"ОТОПЛЕНИЕ."_s);
    // A single-system study does list its own numbered payback, here 1,67 years.
    QVERIFY(lines.contains(u"4.     Срок окупаемости комплекса работ  по внедрению регуляторов расхода тепловой "
                           u"энергии в системе отопления: 1,67 лет."_s));
    QCOMPARE(lines.last(), QString());
    QVERIFY(!lines.contains(u"ГОРЯЧЕЕ ВОДОСНАБЖЕНИЕ."_s));
    QVERIFY(dialogs.errors.isEmpty());
}

void TestTexOb::longObjectName()
{
    CapturedDialogs dialogs;
    // 150 letters: 100 of one letter and 50 of another, so a cut at 100 characters can be seen.
    const QString name = QString(100, u'а') + QString(50, u'б');
    setText(u"Edit2"_s, name);
    choose(2);
    chooseUnits(0, 2);
    calculate();
    const QStringList lines = pane();
    // The header shows the full name as typed.
    QCOMPARE(lines[2], name);
    // Inside the study text and in TeoBlank the name is cut to its first 100 characters.
    QCOMPARE(lines[15],
             u"1.  Экономический эффект от внедрения регуляторов расхода тепловой энергии на горячее "
             u"водоснабжение в жилом доме "_s
                 + QString(100, u'а') + u" имеет следующие составляющие:"_s);
    QCOMPARE(TeoBlank.ObjectName, QString(100, u'а'));
}

void TestTexOb::mathErrorsKeepTheLinesBefore_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("lastLine");

    // Last line written before a heating study fails; the failure comes while the yearly saving is
    // computed.
    const QString step5 = u"3.    Расчет годовой экономии тепловой энергии."_s;
    QTest::newRow("heating: existing equals outdoor")
        << 1 << u"Edit16"_s << u"-4,6"_s << u"Floating point division by zero."_s << step5;
    QTest::newRow("heating: zero load") << 1 << u"Edit11"_s << u"0"_s << u"Invalid floating point operation."_s
                                        << step5;
    QTest::newRow("both: zero price stops the heating payback")
        << 3 << u"Edit3"_s << u"0"_s << u"Floating point division by zero."_s
        << u"    Годовая экономия денежных средств составит:0,00 тыс. руб."_s;
    QTest::newRow("hot water: hot equals winter mains")
        << 2 << u"Edit1"_s << u"5"_s << u"Floating point division by zero."_s
        << u" -\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0 автоматическое снижение температуры горячей воды в ночное время."_s;
}

void TestTexOb::mathErrorsKeepTheLinesBefore()
{
    QFETCH(int, choice);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, lastLine);
    CapturedDialogs dialogs;
    choose(choice);
    // Both units in Гкал/час, so only the spoiled field can stop the study.
    chooseUnits(2, 2);
    setText(field, text);
    calculate();
    // Arithmetic failures give an error entry and no input message.
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(dialogs.errors, QStringList{error});
    // The pane keeps every line written before the fault, ending at lastLine.
    QCOMPARE(pane().last(), lastLine);
    // The window stays enabled after the error, so it can be used again.
    QVERIFY(TexOb->isEnabled());
}

void TestTexOb::saveAndLoadRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"дом.teo"_s);
    CapturedDialogs dialogs;
    // Choice and enabling state seen while the save dialog is open.
    struct DuringDialog {
        int choice;
        bool hotWaterEnabled;
        bool totalEnabled;
    };
    QList<DuringDialog> seen;
    // The handler here replaces dialogs.fileAnswers; it logs its own request so the request counts
    // still hold, notes the window's state and always answers the same path.
    ui::FileDialogs::setHandler([&](ui::FileDialogs::Kind kind, const QString &filter, const QString &suffix) {
        dialogs.fileRequests.append({kind, filter, suffix});
        seen.append({combo(u"ComboBox3"_s)->currentIndex(), control(u"GroupBox2"_s)->isEnabled(),
                     control(u"Edit14"_s)->isEnabled()});
        return path;
    });

    choose(1);
    // The name holds a character outside most 8-bit code pages; the load check below expects it
    // back as "?".
    setText(u"Edit2"_s, u"Дом №5 ☃"_s);
    setText(u"Edit11"_s, u"0,150"_s);
    // Index 1 is МВт, so the saved load of 0,150 is in MW.
    combo(u"ComboBox4"_s)->setCurrentIndex(1); // МВт
    setText(u"Edit12"_s, u"0,110"_s);
    combo(u"ComboBox1"_s)->setCurrentIndex(2);
    setText(u"Edit9"_s, u"-4,60"_s);
    // Exponent form is accepted as a number; it comes back as "1500".
    setText(u"Edit7"_s, u"1,5e3"_s);
    control<QCheckBox>(u"CheckBox1"_s)->setChecked(false);
    trigger(u"N2"_s);

    QCOMPARE(dialogs.messages, QStringList());
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QCOMPARE(dialogs.fileRequests[0].kind, ui::FileDialogs::Kind::Save);
    QCOMPARE(dialogs.fileRequests[0].filter, u"Файл ТЭО|*.teo|Все файлы|*.*"_s);
    QCOMPARE(dialogs.fileRequests[0].defaultSuffix, u"teo"_s);
    // Read as both systems, without the enabling of both systems.
    QCOMPARE(seen.size(), 1);
    // While the save dialog is open the choice reads 3, yet the hot-water group and the total cost
    // stay disabled, so the save sets the choice without the enabling that choosing 3 by hand
    // runs.
    QCOMPARE(seen[0].choice, 3);
    QVERIFY(!seen[0].hotWaterEnabled);
    QVERIFY(!seen[0].totalEnabled);
    // After the save the earlier choice and its enabling are back.
    QCOMPARE(combo(u"ComboBox3"_s)->currentIndex(), 1);
    QVERIFY(!control(u"GroupBox2"_s)->isEnabled());
    // A saved blank is 256 bytes; the short-file test below uses one byte fewer.
    QCOMPARE(QFileInfo(path).size(), 256);

    const QMap<QString, QString> saved = controlTexts();
    const QStringList paneBefore = pane();
    // Changes fields that the load puts back and fields it leaves alone, plus the choice, so each
    // kind can be told apart.
    setText(u"Edit2"_s, u"другой"_s);
    setText(u"Edit3"_s, u"1"_s);
    setText(u"Edit11"_s, u"9"_s);
    setText(u"Edit16"_s, u"30"_s);
    setText(u"Edit17"_s, u"21"_s);
    setText(u"Edit8"_s, u"15"_s);
    setText(u"Edit15"_s, u"3"_s);
    combo(u"ComboBox2"_s)->setCurrentIndex(0);
    combo(u"ComboBox4"_s)->setCurrentIndex(0);
    control<QCheckBox>(u"CheckBox1"_s)->setChecked(true);
    choose(2);

    trigger(u"N3"_s);
    QCOMPARE(dialogs.fileRequests.size(), 2);
    QCOMPARE(dialogs.fileRequests[1].kind, ui::FileDialogs::Kind::Open);
    QCOMPARE(dialogs.fileRequests[1].filter, u"Файл ТЭО|*.teo|Все файлы|*.*"_s);
    QCOMPARE(dialogs.errors, QStringList());

    QMap<QString, QString> expected = saved;
    expected[u"Edit2"_s] = u"Дом №5 ?"_s;
    // 0,15 MW loads as 0,12897 Гкал/час and the heating unit turns to Гкал/час, so the MW choice
    // itself is not restored.
    expected[u"Edit11"_s] = u"0,12897"_s; // 0,15 MW in Gcal/h, general format
    expected[u"ComboBox4"_s] = u"Гкал/час"_s;
    // Numbers come back in their shortest form, so trailing zeros are dropped.
    expected[u"Edit12"_s] = u"0,11"_s;
    expected[u"Edit9"_s] = u"-4,6"_s;
    expected[u"Edit7"_s] = u"1500"_s;
    // Not put back: the indoor temperatures, night hours, holidays; nor the choice.
    expected[u"Edit16"_s] = u"30"_s;
    expected[u"Edit17"_s] = u"21"_s;
    expected[u"Edit8"_s] = u"15"_s;
    expected[u"Edit15"_s] = u"3"_s;
    // Index 0 of the night-hour list is "01", the value set before the load.
    expected[u"ComboBox2"_s] = u"01"_s;
    expected[u"ComboBox3"_s] = systems[2];
    // CheckBox1, Edit2 and Edit3 are among the fields restored to the saved values by this map
    // comparison.
    QCOMPARE(controlTexts(), expected);
    // Loading does not run a study, so the pane keeps its lines.
    QCOMPARE(pane(), paneBefore);
    // The enabling is that of choice 2, picked before the load; the load does not change it.
    QVERIFY(control(u"GroupBox2"_s)->isEnabled());
    QVERIFY(!control(u"GroupBox1"_s)->isEnabled());
    // The record takes every value in the file, including fields whose controls the load left as
    // they were.
    QCOMPARE(TeoBlank.TempExist, 26.0); // the record holds the whole file
    QCOMPARE(TeoBlank.NightHours, 16.0);
}

void TestTexOb::saveNeedsEveryInputReadable()
{
    CapturedDialogs dialogs;
    // Choice 0 disables this edit, yet the save still reads it, so a save checks every input
    // whatever the choice.
    setText(u"Edit7"_s, u"1.5"_s); // in the disabled hot-water group
    trigger(u"N2"_s);
    // The comma message comes first, then the save refusal, and no file dialog opens.
    QCOMPARE(dialogs.messages, (QStringList{commaMessage, u"Не удалось сохранить. Неправильный ввод данных."_s}));
    QVERIFY(dialogs.fileRequests.isEmpty());
    // A refused save still puts the choice back and leaves the enabling as it was.
    QCOMPARE(combo(u"ComboBox3"_s)->currentIndex(), 0);
    QCOMPARE(combo(u"ComboBox3"_s)->currentText(), systems[0]);
    QVERIFY(!control(u"GroupBox1"_s)->isEnabled());
}

void TestTexOb::saveCancelledWritesNothing()
{
    QTemporaryDir dir;
    CapturedDialogs dialogs;
    // An empty answer cancels the file dialog.
    dialogs.fileAnswers << QString();
    choose(2);
    trigger(u"N2"_s);
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(dialogs.errors.isEmpty());
    // Cancelling still puts back the choice the user had made.
    QCOMPARE(combo(u"ComboBox3"_s)->currentIndex(), 2);
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestTexOb::saveFailureIsReported()
{
    QTemporaryDir dir;
    CapturedDialogs dialogs;
    // A folder that does not exist makes the write fail.
    dialogs.fileAnswers << dir.filePath(u"нет/a.teo"_s);
    choose(1);
    trigger(u"N2"_s);
    // The failed write is reported as an error, not as a message.
    QCOMPARE(dialogs.errors, QStringList{u"Path not found."_s});
    // The choice is put back after a failed save too.
    QCOMPARE(combo(u"ComboBox3"_s)->currentIndex(), 1);
}

void TestTexOb::loadRefusesAShortFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"short.teo"_s);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 255 bytes, one short of a saved blank, so reading stops at the last byte.
        QByteArray bytes(255, '\0');
        bytes[0] = 3;
        bytes[1] = 'a';
        f.write(bytes);
    }
    CapturedDialogs dialogs;
    dialogs.fileAnswers << path;
    // A value set just before loading, to show a failed load does not touch the record.
    TeoBlank.ObjectName = u"прежнее"_s;
    const QMap<QString, QString> before = controlTexts();
    trigger(u"N3"_s);
    // The whole file is read before anything is applied: controls and record stay as they were.
    QCOMPARE(dialogs.errors, QStringList{u"Read beyond end of file."_s});
    QCOMPARE(controlTexts(), before);
    QCOMPARE(TeoBlank.ObjectName, u"прежнее"_s);
}

void TestTexOb::loadCancelledChangesNothing()
{
    CapturedDialogs dialogs;
    // An empty answer cancels the open dialog.
    dialogs.fileAnswers << QString();
    const QMap<QString, QString> before = controlTexts();
    trigger(u"N3"_s);
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QCOMPARE(controlTexts(), before);
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(dialogs.errors.isEmpty());
}

void TestTexOb::exportOfAnEmptyPane()
{
    CapturedDialogs dialogs;
    ReportCapture reports;
    control<QPushButton>(u"Button1"_s)->click();
    // With nothing in the pane the export only asks for a study first.
    QCOMPARE(dialogs.messages, QStringList{u"Расчитайте ТЭО."_s});
    // No workbook is opened and the report folder stays empty.
    QVERIFY(reports.launched.isEmpty());
    QVERIFY(reports.folderEntries().isEmpty());
}

void TestTexOb::exportWritesThePane()
{
    CapturedDialogs dialogs;
    choose(3);
    chooseUnits(2, 2);
    calculate();
    const QStringList lines = pane();
    // Changed after the study; the sheet name below must still carry the name the study read.
    setText(u"Edit2"_s, u"ещё не прочитано"_s); // the sheet keeps the name as last read

    ReportCapture reports;
    control<QPushButton>(u"Button1"_s)->click();
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(reports.launched.size(), 1);

    const QJsonObject sheet = readFirstSheet(reports.launched[0]);
    // The sheet name is "ТЭО" followed by the object name from the last study.
    QCOMPARE(sheet.value(u"name"_s).toString(), u"ТЭОг. Город  ул. Улица д. 10"_s);
    const QJsonObject cells = sheet.value(u"cells"_s).toObject();
    QStringList merged;
    for (const QJsonValue &range : sheet.value(u"merged"_s).toArray())
        merged << range.toString();
    // Pane line i goes to cell A(i+1), merged across to column E; the four header lines with text
    // are centered and the rest left-aligned, the blank fifth line included.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString row = QString::number(i + 1);
        const QString a = u"A"_s + row;
        QVERIFY2(cellText(sheet, a) == lines[i], qPrintable(a));
        QVERIFY2(merged.contains(a + u":E"_s + row), qPrintable(a));
        const QString align = cells.value(a).toObject().value(u"align"_s).toString();
        QCOMPARE(align, i < 4 ? u"center"_s : u"left"_s);
    }
    // One merged range per pane line and no others.
    QCOMPARE(merged.size(), lines.size());
    // The heading "ГОРЯЧЕЕ ВОДОСНАБЖЕНИЕ." sits at row index+1, so index+3 is the second line
    // after it; it must keep its no-break spaces in the cell.
    QVERIFY(cellText(sheet, u"A%1"_s.arg(lines.indexOf(u"ГОРЯЧЕЕ ВОДОСНАБЖЕНИЕ."_s) + 3)).startsWith(u" -\u00A0"_s));
}

// A pasted line break or a NUL in the one-line name, typed or from a blank's
// name bytes, must neither split the pane's name line nor shift the report's
// rows; the name shows its control characters as spaces everywhere.
void TestTexOb::objectNameStaysOneLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fromBlank");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed line break") << u"Дом\nНомер 5"_s << false << u"Дом Номер 5"_s;
    // Each control character becomes its own space: CR and LF give two spaces, the tab one.
    QTest::newRow("typed CR LF and tab") << u"Дом\r\nНомер\t5"_s << false << u"Дом  Номер 5"_s;
    // A NUL inside a typed name becomes a space as well.
    QTest::newRow("typed NUL") << u"Дом"_s + QChar(0) + u"5"_s << false << u"Дом 5"_s;
    QTest::newRow("typed paragraph separator") << u"Дом\u20295"_s << false << u"Дом 5"_s;
    // Loaded from a file, the line break and the NUL also give two spaces.
    QTest::newRow("blank with line break and NUL") << u"Дом\n"_s + QChar(0) + u"5"_s << true << u"Дом  5"_s;
}

void TestTexOb::objectNameStaysOneLine()
{
    QFETCH(QString, name);
    QFETCH(bool, fromBlank);
    QFETCH(QString, shown);
    CapturedDialogs dialogs;
    if (fromBlank) {
        // Writes a blank with the given name and loads it through the N3 action, answering the
        // open dialog with that file.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"name.teo"_s);
        TTeoBlank blank = workedExampleBlank();
        blank.ObjectName = name;
        saveBlankFile(path, blank);
        ui::FileDialogs::setHandler([&](ui::FileDialogs::Kind, const QString &, const QString &) { return path; });
        trigger(u"N3"_s);
        QCOMPARE(dialogs.errors, QStringList());
    } else {
        setText(u"Edit2"_s, name);
    }
    // The edit already shows the cleaned name, whether typed or loaded.
    QCOMPARE(edit(u"Edit2"_s)->text(), shown);
    choose(3);
    chooseUnits(2, 2);
    calculate();
    QCOMPARE(dialogs.errors, QStringList());
    QStringList expected = header(systems[3]);
    expected[2] = shown;
    if (fromBlank)
        expected[3] = u"при стоимости одной Гкал 1606,29"_s;
    QCOMPARE(pane().mid(0, 5), expected);
    // The record stores the cleaned name, so the later export starts from it.
    QCOMPARE(TeoBlank.ObjectName, shown);

    ReportCapture reports;
    control<QPushButton>(u"Button1"_s)->click();
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(reports.launched.size(), 1);
    const QJsonObject sheet = readFirstSheet(reports.launched[0]);
    // In the sheet name and in A3 the cleaned name appears on one line.
    QCOMPARE(sheet.value(u"name"_s).toString(), u"ТЭО"_s + shown);
    QCOMPARE(cellText(sheet, u"A3"_s), shown);
    // A4 must hold the price line, proving the name did not push rows down, and stay centered as a
    // header row.
    QCOMPARE(cellText(sheet, u"A4"_s), expected[3]);
    QCOMPARE(sheet.value(u"cells"_s).toObject().value(u"A4"_s).toObject().value(u"align"_s).toString(), u"center"_s);
}

void TestTexOb::summaryItemInTheFileMenu()
{
    // The File menu, whose actions are listed in the order they appear.
    const QMenu *file = control<QMenu>(u"N1"_s);
    QStringList order;
    for (const QAction *action : file->actions())
        order << action->objectName();
    // The summary action N6 comes after the load action and before the separator and the exit
    // action.
    QCOMPARE(order, (QStringList{u"N2"_s, u"N3"_s, u"N6"_s, u"N4"_s, u"N5"_s}));
    QCOMPARE(control<QAction>(u"N6"_s)->text(), u"Сводное ТЭО по заготовкам…"_s);
    QVERIFY(control<QAction>(u"N6"_s)->isEnabled());
}

// Blanks written into a folder, chosen by name ("" cancels the dialog).
void TestTexOb::summaryOverChosenBlanks_data()
{
    QTest::addColumn<QStringList>("chosen");
    // One note per chosen file, in the same order; an empty note means the row holds figures.
    QTest::addColumn<QStringList>("notes"); // per row; empty: figures
    // An empty choice stands for a cancelled dialog.
    QTest::newRow("cancel") << QStringList() << QStringList();
    QTest::newRow("two blanks") << QStringList{u"дом.teo"_s, u"школа.teo"_s} << QStringList{QString(), QString()};
    // A file that is too short and a folder with the .teo suffix each give a note, and they do not
    // stop the files around them.
    QTest::newRow("a short file and a folder among them")
        << QStringList{u"школа.teo"_s, u"short.teo"_s, u"дом.teo"_s, u"папка.teo"_s}
        << QStringList{QString(), u"Read beyond end of file."_s, QString(), u"Not a regular file."_s};
    QTest::newRow("only a missing one") << QStringList{u"нет.teo"_s} << QStringList{u"File not found."_s};
}

void TestTexOb::summaryOverChosenBlanks()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, notes);
    QTemporaryDir dir;
    TTeoBlank school = workedExampleBlank();
    school.ObjectName = u"Школа № 3"_s;
    // A second blank with its own name and price, so its row can be told apart from the worked
    // example's.
    school.GkalPrice = 2100;
    saveBlankFile(dir.filePath(u"дом.teo"_s), workedExampleBlank());
    saveBlankFile(dir.filePath(u"школа.teo"_s), school);
    {
        QFile f(dir.filePath(u"short.teo"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Ten bytes, far short of the 256 a saved blank holds.
        f.write(QByteArray(10, 'x'));
    }
    // A folder named like a blank, to give the "Not a regular file." note.
    QVERIFY(QDir(dir.path()).mkdir(u"папка.teo"_s));

    CapturedDialogs dialogs;
    ReportCapture reports;
    QStringList paths;
    for (const QString &name : chosen)
        paths << dir.filePath(name);
    // The multi-select dialog answers with these paths; the empty list in the cancel row means no
    // file was picked.
    dialogs.fileListAnswers << paths;
    choose(3);
    chooseUnits(2, 2);
    // A study is run first so the window has pane lines and a filled record that the summary must
    // not change.
    calculate();
    const QMap<QString, QString> controlsBefore = controlTexts();
    const QStringList paneBefore = pane();
    const TTeoBlank blankBefore = TeoBlank;

    trigger(u"N6"_s);
    QCOMPARE(dialogs.fileRequests.size(), 1);
    // The summary asks for several files at once with the usual blank filter and suffix.
    QCOMPARE(dialogs.fileRequests[0].kind, ui::FileDialogs::Kind::OpenSeveral);
    QCOMPARE(dialogs.fileRequests[0].filter, u"Файл ТЭО|*.teo|Все файлы|*.*"_s);
    QCOMPARE(dialogs.fileRequests[0].defaultSuffix, u"teo"_s);
    QCOMPARE(dialogs.messages, QStringList());
    QCOMPARE(dialogs.errors, QStringList());
    // The window keeps what it showed.
    QCOMPARE(controlTexts(), controlsBefore);
    QCOMPARE(pane(), paneBefore);
    QCOMPARE(TeoBlank.ObjectName, blankBefore.ObjectName);
    QVERIFY(TexOb->isEnabled());
    // A cancelled choice opens no workbook and writes nothing to the report folder.
    if (chosen.isEmpty()) {
        QVERIFY(reports.launched.isEmpty());
        QVERIFY(reports.folderEntries().isEmpty());
        return;
    }

    QCOMPARE(reports.launched.size(), 1);
    const QJsonObject book = readWorkbook(reports.launched[0]);
    const QJsonArray sheets = book.value(u"sheets"_s).toArray();
    QVERIFY(!sheets.isEmpty());
    const QJsonObject sheet = sheets[0].toObject();
    QCOMPARE(sheet.value(u"name"_s).toString(), u"Сводное ТЭО"_s);
    QCOMPARE(cellText(sheet, u"B4"_s), u"Объект"_s);
    const QJsonObject cells = sheet.value(u"cells"_s).toObject();
    bool someFigures = false;
    // Rows start at 5 in chosen order: the file name in C and the note in K; the payback in J is a
    // number exactly when there is no note.
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        const QString row = QString::number(5 + i);
        QCOMPARE(cellText(sheet, u"C"_s + row), chosen[i]);
        QCOMPARE(cellText(sheet, u"K"_s + row), notes[i]);
        const QJsonObject payback = cells.value(u"J"_s + row).toObject();
        QCOMPARE(payback.value(u"type"_s).toString() == u"n"_s, notes[i].isEmpty());
        if (chosen[i] == u"дом.teo"_s)
            QCOMPARE(QString::number(payback.value(u"value"_s).toDouble(), 'f', 2), u"1.16"_s); // as the pane shows
        if (chosen[i] == u"школа.teo"_s)
            QCOMPARE(cellText(sheet, u"B"_s + row), u"Школа № 3"_s);
        someFigures = someFigures || notes[i].isEmpty();
    }
    // The total row follows straight after the last file's row.
    QCOMPARE(cellText(sheet, u"A%1"_s.arg(5 + chosen.size())), u"Итого"_s);
    // A chart is added only when at least one row holds figures, so a summary of failed files has
    // none.
    QCOMPARE(book.value(u"charts"_s).toObject().contains(u"xl/charts/chart1.xml"_s), someFigures);
}

// The export's chart follows the study in the pane: its system's cost and
// money, none when the shown study found no payback.
void TestTexOb::exportChartsTheShownPayback_data()
{
    QTest::addColumn<int>("choice");
    // "0" in Edit3 gives a zero price and leaves the second study without a payback.
    QTest::addColumn<QString>("spoiled"); // an edit given "0" before the last study, or none
    QTest::addColumn<bool>("unitsMissing");
    // 400 and 300 are the costs typed below; 573.82 is the start total cost that a study of both
    // systems uses.
    QTest::addColumn<double>("cost"); // 0: no chart
    QTest::newRow("heating: its own cost") << 1 << QString() << false << 400.0;
    QTest::newRow("hot water: its own cost") << 2 << QString() << false << 300.0;
    QTest::newRow("both: the total cost") << 3 << QString() << false << 573.82;
    QTest::newRow("both, zero price: no payback") << 3 << u"Edit3"_s << false << 0.0;
    QTest::newRow("a later study stopped for its unit") << 1 << QString() << true << 0.0;
}

void TestTexOb::exportChartsTheShownPayback()
{
    QFETCH(int, choice);
    QFETCH(QString, spoiled);
    QFETCH(bool, unitsMissing);
    QFETCH(double, cost);
    CapturedDialogs dialogs;
    // Sets the heating and hot-water costs apart from each other, so the chart's cost shows which
    // one was used.
    setText(u"Edit13"_s, u"400"_s);
    setText(u"Edit7"_s, u"300"_s);
    choose(choice);
    chooseUnits(2, 2);
    calculate();
    if (!spoiled.isEmpty()) {
        setText(spoiled, u"0"_s);
        // The second study replaces the pane; the chart must follow this one and not the first.
        calculate();
    }
    if (unitsMissing) {
        chooseUnits(0, 0);
        // A later study that stops at its unit check leaves only the header, so no payback is
        // shown and no chart is drawn.
        calculate();
    }
    const QStringList lines = pane();

    ReportCapture reports;
    control<QPushButton>(u"Button1"_s)->click();
    QCOMPARE(reports.launched.size(), 1);
    const QJsonObject book = readWorkbook(reports.launched[0]);
    const QJsonArray sheets = book.value(u"sheets"_s).toArray();
    QVERIFY(!sheets.isEmpty());
    // The last pane line lands in the row numbered by the pane's line count.
    QCOMPARE(cellText(sheets[0].toObject(), u"A%1"_s.arg(lines.size())), lines.last());
    const bool charted = book.value(u"charts"_s).toObject().contains(u"xl/charts/chart1.xml"_s);
    QCOMPARE(charted, cost > 0);
    // A charted export adds a second sheet holding the chart's data.
    QCOMPARE(sheets.size(), cost > 0 ? 2 : 1);
    if (cost == 0)
        return;

    // The data: years in A, money saved so far in B, the cost in C, from row 2.
    const QJsonObject data = sheets[1].toObject();
    // The data sheet is hidden, so only the report sheet shows.
    QCOMPARE(data.value(u"state"_s).toString(), u"hidden"_s);
    const QJsonObject cells = data.value(u"cells"_s).toObject();
    auto number = [&cells](const QString &cell) { return cells.value(cell).toObject().value(u"value"_s).toDouble(); };
    // Row 2 is year 0: the cost line starts at the full cost and the saved money starts at 0.
    QCOMPARE(number(u"C2"_s), cost);
    QCOMPARE(number(u"B2"_s), 0.0);
    // Where the lines cross is the payback the pane lists.
    const double payback = cost / number(u"B3"_s);
    // The default locale is used so the figure gets the same decimal comma as the pane.
    const QString shown = QLocale().toString(payback, 'f', 2) + u" лет."_s;
    QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.endsWith(shown); }),
             qPrintable(shown));
    // The last year is twice the payback, rounded up and kept between 5 and 15: 1.16 gives
    // ceil(2.32) = 3, raised to 5. Rows run from year 0 in row 2, so A7 is the last filled row and
    // A8 must be empty.
    const int lastYear = std::clamp(int(std::ceil(2 * payback)), 5, 15);
    QVERIFY(cells.contains(u"A%1"_s.arg(lastYear + 2)));
    QVERIFY(!cells.contains(u"A%1"_s.arg(lastYear + 3)));
}

PODBOR_GUI_TEST_MAIN(TestTexOb)
#include "tst_tex_ob.moc"
