// The questionnaire window through its real widgets: layout and start values,
// presenting the questionnaire named by the caption, the handlers, the
// validation and the workbooks written by the three action buttons.

#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "common/maker_info.h"
#include "questionnaires/opr_list.h"
#include "spreadsheet/excel_application.h"
#include "support/captured_dialogs.h"
#include "support/report_capture.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "support/xlsx_reader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The caption the window shows for each questionnaire; opening() checks that the menu item picked
// sets the matching one as the window title.
const QString kIndividualCaption = QStringLiteral("Опросный лист индивидульного теплового пункта");
const QString kBlockCaption = QStringLiteral("Опросный лист блочного теплового пункта");
const QString kPlateCaption = QStringLiteral("Опросный лист пластинчатого теплообменника");
// The only message the three write buttons give while any list of their panel still shows its
// prompt; validation() expects exactly this text once, with the information icon.
const QString kIncomplete = QStringLiteral("Выбраны не все пункты!");

// Unit lists shared by several drop-downs. Index 0 is always the prompt, so a workbook cell holds
// the entry at the chosen index, for example index 2 of kPressureUnits gives "Мпа".
const QStringList kLoadUnits{QStringLiteral("Выберите величину"), QStringLiteral("МВт"), QStringLiteral("Гкал/час")};
const QStringList kPressureUnits{QStringLiteral("Выберите величину"), QStringLiteral("Бар"), QStringLiteral("Мпа"),
                                 QStringLiteral("кг/см2")};
const QStringList kHeadUnits{QStringLiteral("Выберите величину"), QStringLiteral("М.в,стб.")};

// The expected last filled row of every workbook, built from MakerInfo's fax and email so the
// tests follow whatever those return.
QString footer()
{
    return QStringLiteral("ДАННЫЙ ОПРОСНЫЙ ЛИСТ НАПРАВТЕ ПО ФАКСУ") + MakerInfo::fax()
        + QStringLiteral(" ИЛИ ПО АДРЕСУ ") + MakerInfo::email();
}
} // namespace

// Drives the questionnaire window OprList and the hub MainForm through their real widgets. Dialogs
// are captured by the fixture and written workbooks by ReportCapture, so nothing reaches the
// screen or a spreadsheet program.
class TestOprList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowBeforeFirstOpening();
    void dropDowns_data();
    void dropDowns();
    void edits_data();
    void edits();
    void checkBoxes_data();
    void checkBoxes();
    void groupsAndLabels_data();
    void groupsAndLabels();
    void proposalPrompt();
    void panelsFitTheWindow_data();
    void panelsFitTheWindow();
    void opening_data();
    void opening();
    void entriesKeptBetweenOpenings();
    void everyWayOfClosingEnablesHub_data();
    void everyWayOfClosingEnablesHub();
    void otherFieldsFollowTheirLists();
    void manufacturerFieldsFollowTheirCheckBoxes();
    void validation_data();
    void validation();
    void enterInAFieldWritesNothing();
    void spreadsheetFailureIsReported();
    void busyCursorWhileTheReportIsWritten_data();
    void busyCursorWhileTheReportIsWritten();
    void individualWorkbook();
    void plateWorkbook();
    void blockWorkbook();

private:
    // Looks a control up anywhere under OprList by object name. A missing control gives a warning
    // and nullptr, so the test fails on the next QVERIFY or dereference, with the name in the log.
    template <typename T>
    T *child(const QString &name) const
    {
        auto *w = OprList->findChild<T *>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
    // The three panels are QFrame children of OprList; only the one for the questionnaire opened
    // is visible.
    QFrame *panel(const QString &name) const { return child<QFrame>(name); }
    // Opens a questionnaire the way the user does: triggers the hub's menu action of that object
    // name and waits until OprList is exposed.
    void open(const char *menuItem);
    void chooseAll(const QString &panelName);
    // A real left mouse click, so the button's clicked signal fires as it would for the user.
    void click(const QString &button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // Parses the single workbook the last press produced, or returns an empty object when none or
    // more than one was written.
    QJsonObject writtenSheet();

    // Captures the dialogs a test raises between init() and cleanup().
    WindowFixture m_fixture;
    // Collects the path of each workbook the write buttons hand over, in order.
    ReportCapture m_reports;
};

void TestOprList::initTestCase() { QVERIFY(WindowFixture::createWindows()); }

// Clears the launcher and reports folder set on TExcelApplication before the windows go, so no
// handler set by a test outlives the test case.
void TestOprList::cleanupTestCase()
{
    TExcelApplication::setLauncher({});
    TExcelApplication::setReportsFolder({});
    WindowFixture::destroyWindows();
}

// Each test starts with no captured dialogs and an empty list of written workbooks.
void TestOprList::init()
{
    m_fixture.beginCapture();
    m_reports.launched.clear();
    m_reports.install();
}

// Closing here, then checking that the hub is enabled again, makes every test also prove that its
// way out re-enables MainForm, and that the next test starts from a hidden questionnaire window.
void TestOprList::cleanup()
{
    if (OprList->isVisible())
        OprList->close();
    QVERIFY(!OprList->isVisible());
    QVERIFY(MainForm->isEnabled());
    m_fixture.endCapture();
}

// Each questionnaire has its own menu item on MainForm: N35, N36 and N2. A missing action stops
// the test at the QVERIFY.
void TestOprList::open(const char *menuItem)
{
    auto *action = MainForm->findChild<QAction *>(QLatin1String(menuItem));
    QVERIFY(action);
    action->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(OprList));
}

// Index 1 is the first real entry after the prompt in every list of the panel. That is enough for
// validation, so a following write button press produces a workbook.
void TestOprList::chooseAll(const QString &panelName)
{
    // The first real entry of every list; "Другое" is chosen where a test wants it.
    for (QComboBox *box : panel(panelName)->findChildren<QComboBox *>())
        box->setCurrentIndex(1);
}

// Exactly one workbook must have been written since the last clear of m_reports.launched.
// Otherwise the warning lists the count and the captured errors, and the empty result makes the
// caller's !s.isEmpty() check fail with the errors shown.
QJsonObject TestOprList::writtenSheet()
{
    if (m_reports.launched.size() != 1) {
        qWarning("%lld workbooks written; errors: %s", qint64(m_reports.launched.size()),
                 qPrintable(m_fixture.dialogs().errors.join(u'|')));
        return {};
    }
    return readFirstSheet(m_reports.launched.first());
}

// Checks the state straight after creation, before any menu item is used.
void TestOprList::windowBeforeFirstOpening()
{
    QCOMPARE(OprList->windowTitle(), QStringLiteral("Заполнение опросного листа"));
    QVERIFY(!OprList->isVisible());
    // Equal minimum and maximum sizes make the window fixed at 987 by 441, and no minimize or
    // maximize buttons are offered.
    QCOMPARE(OprList->size(), QSize(987, 441));
    QCOMPARE(OprList->minimumSize(), OprList->maximumSize());
    QVERIFY(!(OprList->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(OprList->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(OprList->font().pointSize(), 8);
    // All three panels occupy the whole client area at the origin; only their visibility tells
    // them apart.
    for (const char *name : {"Panel1", "Panel2", "Panel3"})
        QCOMPARE(panel(QLatin1String(name))->geometry(), QRect(0, 0, 987, 441));
}

// One row per drop-down: its panel, object name and the full list of entries in order, prompt
// first.
void TestOprList::dropDowns_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    const auto add = [](const char *panelName, const char *name, const QStringList &entries) {
        QTest::newRow(name) << QString::fromLatin1(panelName) << QString::fromLatin1(name) << entries;
    };
    add("Panel3", "ComboBox17",
        {QStringLiteral("Выберите вид объекта регулирования"), QStringLiteral("ИТП"), QStringLiteral("ЦТП"),
         QStringLiteral("Технологическое оборудование"), QStringLiteral("Другое")});
    add("Panel3", "ComboBox18",
        {QStringLiteral("Выберите вид теплоносителя"), QStringLiteral("Вода"), QStringLiteral("Пар")});
    add("Panel3", "ComboBox19",
        {QStringLiteral("Выберите тип теплоисточника"), QStringLiteral("ТЭЦ"), QStringLiteral("Котельная"),
         QStringLiteral("ЦТП"), QStringLiteral("Другое")});
    add("Panel3", "ComboBox20", kPressureUnits);
    add("Panel3", "ComboBox21",
        {QStringLiteral("Выберите вид системы отопления"), QStringLiteral("Независимая"),
         QStringLiteral("Зависимая с элеватором"), QStringLiteral("Зависимая без элеватора")});
    add("Panel3", "ComboBox22",
        {QStringLiteral("Выберите вид системы ГВС"), QStringLiteral("Открытая"), QStringLiteral("От ЦТП"),
         QStringLiteral("Параллельная"), QStringLiteral("Двухступенчатая смешанная")});
    add("Panel3", "ComboBox23",
        {QStringLiteral("Выберите наличие циркуляции"), QStringLiteral("Циркуляция есть"),
         QStringLiteral("Циркуляции нет")});
    add("Panel3", "ComboBox24", kPressureUnits);
    add("Panel2", "ComboBox11", kLoadUnits);
    add("Panel2", "ComboBox12", kLoadUnits);
    add("Panel2", "ComboBox13", kHeadUnits);
    add("Panel2", "ComboBox14", kHeadUnits);
    add("Panel2", "ComboBox15",
        {QStringLiteral("Выберите схему присоединения системы ГВС к тепловым сетям."), QStringLiteral("Параллельная"),
         QStringLiteral("Двухступенчатая смешанная"), QStringLiteral("Двухступенчатая последовательная"),
         QStringLiteral("Наличие циркуляционного патрубка для ГВС")});
    add("Panel2", "ComboBox16", kPressureUnits);
    add("Panel1", "ComboBox1", {QStringLiteral("Выберите среду"), QStringLiteral("Вода"), QStringLiteral("Пар")});
    add("Panel1", "ComboBox2", kLoadUnits);
    add("Panel1", "ComboBox3", kPressureUnits);
    add("Panel1", "ComboBox4", kLoadUnits);
    add("Panel1", "ComboBox5", kPressureUnits);
    add("Panel1", "ComboBox6",
        {QStringLiteral("Выберите систему"), QStringLiteral("Независимая"), QStringLiteral("Зависимая")});
    add("Panel1", "ComboBox7",
        {QStringLiteral("Выберите тип системы"), QStringLiteral("С элеваторным узлом"),
         QStringLiteral("С насосами смешения")});
    add("Panel1", "ComboBox8",
        {QStringLiteral("Выберите тип системы"), QStringLiteral("Открытая"), QStringLiteral("Параллельная"),
         QStringLiteral("Двухступенчатая смешанная")});
    add("Panel1", "ComboBox9", kPressureUnits);
    add("Panel1", "ComboBox10", {QStringLiteral("Выберите параметр"), QStringLiteral("Да"), QStringLiteral("Нет")});
}

// Every list is fixed (not editable), holds exactly the entries listed, and starts on index 0,
// whose text begins with "Выберите".
void TestOprList::dropDowns()
{
    QFETCH(QString, panel);
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    auto *box = this->panel(panel)->findChild<QComboBox *>(name);
    QVERIFY(box);
    QVERIFY(!box->isEditable());
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, entries);
    QCOMPARE(box->currentIndex(), 0);
    QVERIFY(box->currentText().startsWith(QStringLiteral("Выберите")));
}

// One row per line edit, with its expected start text and whether it starts enabled. A null
// QString (as opposed to an empty one) means only "some non-blank sample text".
void TestOprList::edits_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // a null text: any non-empty sample entry
    QTest::addColumn<bool>("enabled");
    const auto add = [](const char *panelName, const char *name, const QString &text, bool enabled = true) {
        QTest::newRow(name) << QString::fromLatin1(panelName) << QString::fromLatin1(name) << text << enabled;
    };
    // The customer fields of each panel hold sample text whose exact wording the tests do not fix.
    for (const char *name : {"Edit38", "Edit39", "Edit40", "Edit41", "Edit48", "Edit49"})
        add("Panel3", name, QString());
    add("Panel3", "Edit42", QStringLiteral("100"));
    add("Panel3", "Edit43", QStringLiteral("5"));
    add("Panel3", "Edit44", QStringLiteral("4"));
    // The two "other" fields start disabled, because their lists start on the prompt rather than
    // on "Другое".
    add("Panel3", "Edit45", QStringLiteral("Укажите вид объекта регулирования"), false);
    add("Panel3", "Edit46", QStringLiteral("Альтернативный тип теплоисточника"), false);
    add("Panel3", "Edit47", QStringLiteral("115"));
    add("Panel3", "Edit50", QStringLiteral("70"));
    add("Panel3", "Edit51", QStringLiteral("4"));
    add("Panel3", "Edit52", QStringLiteral("Введите производителя"));
    add("Panel3", "Edit53", QStringLiteral("3"));
    add("Panel3", "Edit54", QStringLiteral("4"));
    add("Panel3", "Edit55", QStringLiteral("2"));
    add("Panel3", "Edit57", QStringLiteral("3"));
    add("Panel3", "Edit56", QStringLiteral("4"));
    add("Panel3", "Edit58", QStringLiteral("1"));
    add("Panel3", "Edit59", QStringLiteral("15"));
    add("Panel3", "Edit60", QStringLiteral("50"));
    add("Panel3", "Edit61", QStringLiteral("55"));
    add("Panel3", "Edit62", QStringLiteral("4"));
    add("Panel3", "Edit63", QStringLiteral("50"));
    for (const char *name : {"Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26"})
        add("Panel2", name, QString());
    add("Panel2", "Edit27", QStringLiteral("0,08"));
    add("Panel2", "Edit28", QStringLiteral("0,08"));
    add("Panel2", "Edit29", QStringLiteral("115"));
    add("Panel2", "Edit30", QStringLiteral("115"));
    add("Panel2", "Edit31", QStringLiteral("0,08"));
    add("Panel2", "Edit34", QStringLiteral("115"));
    add("Panel2", "Edit33", QStringLiteral("115"));
    add("Panel2", "Edit32", QStringLiteral("0,08"));
    add("Panel2", "Edit35", QStringLiteral("4"));
    add("Panel2", "Edit36", QStringLiteral("115"));
    add("Panel2", "Edit37", QStringLiteral("20"));
    for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
        add("Panel1", name, QString());
    add("Panel1", "Edit7", QStringLiteral("0,08"));
    add("Panel1", "Edit8", QStringLiteral("0,08"));
    add("Panel1", "Edit9", QStringLiteral("115"));
    add("Panel1", "Edit10", QStringLiteral("70"));
    add("Panel1", "Edit11", QStringLiteral("4"));
    add("Panel1", "Edit12", QStringLiteral("3,8"));
    add("Panel1", "Edit13", QStringLiteral("55"));
    add("Panel1", "Edit14", QStringLiteral("4"));
    add("Panel1", "Edit15", QStringLiteral("Введите производителя"));
    add("Panel1", "Edit16", QStringLiteral("3"));
    add("Panel1", "Edit17", QStringLiteral("4"));
    add("Panel1", "Edit18", QStringLiteral("2"));
    add("Panel1", "Edit20", QStringLiteral("3"));
    add("Panel1", "Edit19", QStringLiteral("4"));
}

// A null text accepts any start text that is not blank after trimming; any other text must match
// exactly. The enabled state is compared in both cases.
void TestOprList::edits()
{
    QFETCH(QString, panel);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    auto *edit = this->panel(panel)->findChild<QLineEdit *>(name);
    QVERIFY(edit);
    if (text.isNull())
        QVERIFY(!edit->text().trimmed().isEmpty());
    else
        QCOMPARE(edit->text(), text);
    QCOMPARE(edit->isEnabled(), enabled);
}

// Every check box has a fixed caption, and checkBoxes() expects each of them to start checked.
void TestOprList::checkBoxes_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("CheckBox6") << u"Panel3"_qs << u"CheckBox6"_qs << u"Установка приборов учета тепловой энергии"_qs;
    QTest::newRow("CheckBox7") << u"Panel3"_qs << u"CheckBox7"_qs
                               << u"Организация контроля систем регулирования с ПК, находящейся на объекте"_qs;
    QTest::newRow("CheckBox1") << u"Panel1"_qs << u"CheckBox1"_qs << u"Установка приборов учета тепловой энергии"_qs;
    QTest::newRow("CheckBox2") << u"Panel1"_qs << u"CheckBox2"_qs
                               << u"Автоматическое регулирование в системе отопления"_qs;
    QTest::newRow("CheckBox3") << u"Panel1"_qs << u"CheckBox3"_qs
                               << u"Автоматическое снижение расхода тепла на отопление в \"нерабочее\" время"_qs;
    QTest::newRow("CheckBox4") << u"Panel1"_qs << u"CheckBox4"_qs
                               << u"Автоматическое поддержание температуры горячей воды"_qs;
    QTest::newRow("CheckBox5") << u"Panel1"_qs << u"CheckBox5"_qs
                               << u"Автоматическое отключение циркуляционных насосов ГВС по времени"_qs;
}

void TestOprList::checkBoxes()
{
    QFETCH(QString, panel);
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto *box = this->panel(panel)->findChild<QCheckBox *>(name);
    QVERIFY(box);
    QCOMPARE(box->text(), text);
    QVERIFY(box->isChecked());
}

// One row per questionnaire: its menu item, its panel, the group-box titles of the left and right
// columns from top to bottom, and label texts that must appear somewhere on the panel.
void TestOprList::groupsAndLabels_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("leftColumn");  // top-down
    QTest::addColumn<QStringList>("rightColumn"); // top-down, above the buttons
    QTest::addColumn<QStringList>("labels");
    // The six customer labels are common to all three panels and are prefixed to each panel's own
    // labels.
    const QStringList customer{
        u"Организация (предприятие)"_qs, u"ФИО руководителя"_qs,     u"ФИО, должность заполнившего опросный лист"_qs,
        u"Контактный телефон, факс"_qs,  u"Наименование объекта"_qs, u"Адрес объекта"_qs};
    QTest::newRow("Panel3") << u"N35"_qs << u"Panel3"_qs
                            << QStringList{u"СВЕДЕНИЯ О ЗАКАЗЧИКЕ"_qs, u"СВЕДЕНИЯ ОБ ОБЪЕКТЕ"_qs,
                                           u"РЕГУЛИРУЮЩАЯ СРЕДА"_qs, u"ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ"_qs}
                            << QStringList{u"СВЕДЕНИЯ О СИСТЕМАХ ТЕПЛОСНАБЖЕНИЯ ОБЪЕКТА"_qs,
                                           u"ПРЕДЛОЖЕНИЕ ЗАКАЗЧИКА ПО СИСТЕМАМ РЕГУЛИРОВАНИЯ"_qs}
                            << customer
            + QStringList{u"Количество квартир"_qs,
                          u"Количество этажей"_qs,
                          u"Количество подъездов"_qs,
                          u"Вид теплоносителя"_qs,
                          u"Тип теплоисточника"_qs,
                          u"Температурный график тепловой сети на вводе в объект"_qs,
                          u"Перепад давления между под. и обр. трубопроводами на вводе"_qs,
                          u"Габариты помещения для установки (Длинна/Ширина/Высота) в метрах"_qs,
                          u"Мин. габариты проемов для доставки к месту установки (ширина/высота) в метрах"_qs,
                          u"Вид системы отопления"_qs,
                          u"Стат. давление системы отопления относительно теплопункта, м.вод.сб."_qs,
                          u"Расчетная температура наружного воздуха для системы отопления, С"_qs,
                          u"Ду трубопроводов в месте монтажа клапанов для системы отопления"_qs,
                          u"Вид системы ГВС"_qs,
                          u"Температура горячей воды, С"_qs,
                          u"Наличие циркуляции в системе ГВС"_qs,
                          u"Давление на вводе водопровода"_qs,
                          u"Ду трубопроводов в месте монтажа клапанов для системы ГВС"_qs,
                          u"/"_qs};
    QTest::newRow("Panel2") << u"N2"_qs << u"Panel2"_qs
                            << QStringList{u"СВЕДЕНИЯ О ЗАКАЗЧИКЕ"_qs, u"ТЕПЛОНОСИТЕЛЬ"_qs, u"ГРЕЮЩАЯ СРЕДА"_qs,
                                           u"НАГРЕВАЕМАЯ СРЕДА"_qs}
                            << QStringList{u"ТРЕБОВАНИЯ К ТЕПЛООБМЕННИКУ"_qs, u"ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ"_qs}
                            << customer
            + QStringList{u"Тепловая нагрузка на отопление"_qs,
                          u"Тепловая нагрузка на горячее водоснабжение"_qs,
                          u"Температура в подающем трубопроводе, С"_qs,
                          u"Температура в обратном трубопроводе, С"_qs,
                          u"Допустимые потери напора в теплообменнике"_qs,
                          u"Начальна температура, С"_qs,
                          u"Конечная температура, С"_qs,
                          u"Максимальное рабочее давление"_qs,
                          u"Максимальная рабочаа температура, С"_qs,
                          u"Запас теплообменника по поверхности, не менее %"_qs};
    QTest::newRow("Panel1") << u"N36"_qs << u"Panel1"_qs
                            << QStringList{u"СВЕДЕНИЯ О ЗАКАЗЧИКЕ"_qs, u"ТЕПЛОВЫЕ НАГРУЗКИ"_qs}
                            << QStringList{u"ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ"_qs, u"ДОПОЛНИТЕЛЬНЫЕ ПАРАМЕТРЫ"_qs}
                            << customer
            + QStringList{
                u"На отопление"_qs,
                u"На горячее водоснабжение"_qs,
                u"Греющая среда"_qs,
                u"Температурный график"_qs,
                u"Давление в подающей линии"_qs,
                u"Давление в обратной линии"_qs,
                u"Система отопления"_qs,
                u"Система горячего водоснабжения"_qs,
                u"Температура горячей воды, С"_qs,
                u"Давление на вводе водопровода"_qs,
                u"Наличие циркуляции в системе ГВС"_qs,
                u"Габариты помещения для установки БТП (Длинна/Ширина/Высота) в метрах"_qs,
                u"Минимальные габариты проемов для доставки БТП к месту установки (ширина/высота) в метрах"_qs,
                u"/"_qs};
}

// Opens the questionnaire first, so the panel is laid out and visible before any geometry is read.
void TestOprList::groupsAndLabels()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, panel);
    QFETCH(QStringList, leftColumn);
    QFETCH(QStringList, rightColumn);
    QFETCH(QStringList, labels);
    open(menuItem.toLatin1().constData());
    QFrame *shown = this->panel(panel);
    // Maps each group-box title to its rectangle in panel coordinates. QMap keeps its keys sorted,
    // so the expected titles are sorted before the compare; a repeated title would collapse into
    // one key and fail it.
    QMap<QString, QRect> groups;
    for (QGroupBox *g : shown->findChildren<QGroupBox *>())
        groups.insert(g->title(), QRect(g->mapTo(shown, QPoint(0, 0)), g->size()));
    QStringList titles = leftColumn + rightColumn;
    titles.sort();
    QCOMPARE(groups.keys(), titles);
    // Within a column every group shares the first group's left edge and starts below the previous
    // one's bottom, which fixes the top-down order given in the data.
    for (const QStringList &column : {leftColumn, rightColumn})
        for (qsizetype i = 1; i < column.size(); ++i) {
            QCOMPARE(groups.value(column.at(i)).left(), groups.value(column.at(0)).left());
            QVERIFY2(groups.value(column.at(i)).top() > groups.value(column.at(i - 1)).bottom(),
                     qPrintable(column.at(i)));
        }
    // The right column lies wholly to the right of the left column.
    QVERIFY(groups.value(rightColumn.first()).left() > groups.value(leftColumn.first()).right());
    // Only the top-left point of the first push button matters, so the rectangle is given an empty
    // size.
    const QRect action(shown->findChildren<QPushButton *>().first()->mapTo(shown, QPoint(0, 0)), QSize());
    QVERIFY(action.top() > groups.value(rightColumn.last()).bottom());
    QStringList labelTexts;
    for (QLabel *l : this->panel(panel)->findChildren<QLabel *>())
        labelTexts << l->text();
    // Labels are only required to be present; extra labels on the panel do not fail the test.
    for (const QString &label : labels)
        QVERIFY2(labelTexts.contains(label), qPrintable(label));
    QStringList buttons;
    for (QPushButton *b : this->panel(panel)->findChildren<QPushButton *>())
        buttons << b->text();
    // The buttons are compared in findChildren order, so both their texts and their creation order
    // are fixed.
    QCOMPARE(buttons, (QStringList{u"Сформировать заявку"_qs, u"Выход"_qs}));
}

// Memo3 holds the editable proposal prompt for the individual questionnaire; Memo1 and Memo2 start
// empty.
void TestOprList::proposalPrompt()
{
    auto *memo = child<QPlainTextEdit>(QStringLiteral("Memo3"));
    QVERIFY(memo);
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const QStringList lines = memo->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 21);
    const QMap<int, QString> written{
        {1, u"1. Атоматическое регулирование систем отопления( если да - вид и количество "_qs},
        {2, u"систем в одном теплопункте."_qs},
        {5, u"2. Необходимость установки контрольных датчиков температуры в "_qs},
        {6, u"помещениях( да/нет)"_qs},
        {9, u"3.Автоматическое регулирование систем ГВС(если да -вид и количество "_qs},
        {10, u"систем в одном теплопункте)"_qs},
        {13, u"4. Необходимость в шкафах управления(уточнить количство - для насосов "_qs},
        {14, u"отопления и ГВС)"_qs},
        {17, u"5. Диспетчиризация систем регулирования(при возможности указать вид "_qs},
        {18, u"связи - радио, GSM, выделенная линия и т.п.)"_qs},
        {21, u"6. дополнительные требования:"_qs},
    };
    for (int i = 1; i <= 21; ++i)
        QCOMPARE(lines.at(i - 1), written.value(i));
    for (const char *name : {"Memo1", "Memo2"}) {
        auto *other = child<QPlainTextEdit>(QLatin1String(name));
        QVERIFY(other);
        QVERIFY(other->toPlainText().isEmpty());
        QCOMPARE(other->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
}

// Reuses opening()'s rows; the caption column is not read here.
void TestOprList::panelsFitTheWindow_data() { opening_data(); }

void TestOprList::panelsFitTheWindow()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, shownPanel);
    open(menuItem.toLatin1().constData());
    QFrame *shown = panel(shownPanel);
    // The layout's minimum size must fit the fixed 987 by 441 window, or Qt would squeeze or clip
    // the controls.
    const QSize needed = shown->layout()->totalMinimumSize();
    QVERIFY2(needed.width() <= 987 && needed.height() <= 441,
             qPrintable(QStringLiteral("%1 x %2").arg(needed.width()).arg(needed.height())));
    const QRect area = shown->rect();
    // Only visible control types are checked; layout helpers and internal child widgets such as
    // scroll bars are skipped.
    for (QWidget *w : shown->findChildren<QWidget *>()) {
        if (!(w->inherits("QLineEdit") || w->inherits("QComboBox") || w->inherits("QAbstractButton")
              || w->inherits("QPlainTextEdit") || w->inherits("QGroupBox") || w->inherits("QLabel")))
            continue;
        const QRect r(w->mapTo(shown, QPoint(0, 0)), w->size());
        QVERIFY2(area.contains(r), qPrintable(w->objectName()));
    }
    // No text is cut off: every label has the room its text needs.
    for (QLabel *label : shown->findChildren<QLabel *>()) {
        // A wrapping label needs the height its text takes at its current width; a single-line
        // label needs its full preferred width. Either shortfall would cut off text.
        const bool roomy = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                             : label->width() >= label->sizeHint().width();
        QVERIFY2(roomy, qPrintable(label->text()));
    }
    for (QCheckBox *box : shown->findChildren<QCheckBox *>())
        QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
}

void TestOprList::opening_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shownPanel");
    QTest::newRow("N35") << u"N35"_qs << kIndividualCaption << u"Panel3"_qs;
    QTest::newRow("N36") << u"N36"_qs << kBlockCaption << u"Panel1"_qs;
    QTest::newRow("N2") << u"N2"_qs << kPlateCaption << u"Panel2"_qs;
}

// Opens another questionnaire first and leaves it by its exit button. For N35 that is N2 left with
// BitBtn2, for the others N35 left with BitBtn3, so the panel shown really has to switch.
void TestOprList::opening()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, caption);
    QFETCH(QString, shownPanel);
    // Open another questionnaire first, so the panel really has to change.
    open(menuItem == u"N35"_qs ? "N2" : "N35");
    click(menuItem == u"N35"_qs ? u"BitBtn2"_qs : u"BitBtn3"_qs);
    open(menuItem.toLatin1().constData());
    QCOMPARE(OprList->windowTitle(), caption);
    // While a questionnaire is open the hub stays disabled, and exactly one panel is visible.
    QVERIFY(!MainForm->isEnabled());
    for (const char *name : {"Panel1", "Panel2", "Panel3"})
        QCOMPARE(panel(QLatin1String(name))->isVisible(), shownPanel == QLatin1String(name));
}

// Entries survive closing and reopening and switching to other questionnaires, because the window
// is hidden rather than destroyed.
void TestOprList::entriesKeptBetweenOpenings()
{
    open("N35");
    child<QLineEdit>(u"Edit38"_qs)->setText(u"Наша организация"_qs);
    child<QComboBox>(u"ComboBox19"_qs)->setCurrentIndex(4);
    child<QCheckBox>(u"CheckBox7"_qs)->setChecked(false);
    child<QPlainTextEdit>(u"Memo3"_qs)->setPlainText(u"свой текст"_qs);
    click(u"BitBtn3"_qs);
    open("N36");
    child<QLineEdit>(u"Edit1"_qs)->setText(u"Другая организация"_qs);
    click(u"BitBtn1"_qs);
    open("N2");
    click(u"BitBtn2"_qs);
    open("N35");
    QCOMPARE(child<QLineEdit>(u"Edit38"_qs)->text(), u"Наша организация"_qs);
    QCOMPARE(child<QComboBox>(u"ComboBox19"_qs)->currentIndex(), 4);
    // Edit46 is enabled again on reopening because ComboBox19 was left at index 4, "Другое".
    QVERIFY(child<QLineEdit>(u"Edit46"_qs)->isEnabled());
    QVERIFY(!child<QCheckBox>(u"CheckBox7"_qs)->isChecked());
    QCOMPARE(child<QPlainTextEdit>(u"Memo3"_qs)->toPlainText(), u"свой текст"_qs);
    QCOMPARE(child<QLineEdit>(u"Edit1"_qs)->text(), u"Другая организация"_qs);
    // Edit21 still holds its start sample, so opening and leaving the plate questionnaire did not
    // clear it.
    QVERIFY(!child<QLineEdit>(u"Edit21"_qs)->text().isEmpty());
}

// Every exit button, the window's close box and the Escape key must each hide the window and
// re-enable the hub.
void TestOprList::everyWayOfClosingEnablesHub_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("how");
    QTest::newRow("BitBtn3") << u"N35"_qs << u"BitBtn3"_qs;
    QTest::newRow("BitBtn1") << u"N36"_qs << u"BitBtn1"_qs;
    QTest::newRow("BitBtn2") << u"N2"_qs << u"BitBtn2"_qs;
    QTest::newRow("close box") << u"N35"_qs << u"close"_qs;
    QTest::newRow("Escape") << u"N2"_qs << u"Escape"_qs;
}

void TestOprList::everyWayOfClosingEnablesHub()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, how);
    open(menuItem.toLatin1().constData());
    QVERIFY(!MainForm->isEnabled());
    if (how == u"close"_qs)
        OprList->close();
    else if (how == u"Escape"_qs)
        QTest::keyClick(OprList, Qt::Key_Escape);
    else
        click(how);
    QVERIFY(!OprList->isVisible());
    QVERIFY(MainForm->isEnabled());
    // The child controls still exist after closing, which is what lets entries survive between
    // openings.
    QVERIFY(OprList->findChild<QLineEdit *>(u"Edit38"_qs)); // hidden, not destroyed
}

// The "other" field is enabled only while its list shows "Другое" (index 4). Switching away
// disables it but keeps the typed text, for example "своё" stays after moving to index 3.
void TestOprList::otherFieldsFollowTheirLists()
{
    open("N35");
    for (const auto &[list, field] :
         {std::pair{u"ComboBox17"_qs, u"Edit45"_qs}, std::pair{u"ComboBox19"_qs, u"Edit46"_qs}}) {
        auto *box = child<QComboBox>(list);
        auto *edit = child<QLineEdit>(field);
        box->setCurrentIndex(4);
        QCOMPARE(box->currentText(), u"Другое"_qs);
        QVERIFY2(edit->isEnabled(), qPrintable(field));
        edit->setText(u"своё"_qs);
        box->setCurrentIndex(3);
        QVERIFY2(!edit->isEnabled(), qPrintable(field));
        QCOMPARE(edit->text(), u"своё"_qs);
        box->setCurrentIndex(0);
        QVERIFY(!edit->isEnabled());
    }
}

// Unchecking a manufacturer box disables its field without clearing it; checking it again
// re-enables it.
void TestOprList::manufacturerFieldsFollowTheirCheckBoxes()
{
    open("N35");
    for (const auto &[boxName, fieldName] :
         {std::pair{u"CheckBox6"_qs, u"Edit52"_qs}, std::pair{u"CheckBox1"_qs, u"Edit15"_qs}}) {
        auto *box = child<QCheckBox>(boxName);
        auto *field = child<QLineEdit>(fieldName);
        field->setText(u"Завод"_qs);
        box->setChecked(false);
        QVERIFY2(!field->isEnabled(), qPrintable(fieldName));
        QCOMPARE(field->text(), u"Завод"_qs);
        box->setChecked(true);
        QVERIFY2(field->isEnabled(), qPrintable(fieldName));
    }
    // Each box switches only its own field.
    child<QCheckBox>(u"CheckBox6"_qs)->setChecked(false);
    QVERIFY(child<QLineEdit>(u"Edit15"_qs)->isEnabled());
    child<QCheckBox>(u"CheckBox6"_qs)->setChecked(true);
}

// A row with an empty fourth column leaves every list of the panel on its prompt. Otherwise every
// list goes to its last entry and only the named one back to its prompt, so each list on its own
// is shown to block the write.
void TestOprList::validation_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("leftOnPrompt"); // empty: every list of the panel on its prompt
    QTest::newRow("individual, start") << u"N35"_qs << u"Panel3"_qs << u"Button3"_qs << QString();
    QTest::newRow("plate, start") << u"N2"_qs << u"Panel2"_qs << u"Button2"_qs << QString();
    QTest::newRow("block, start") << u"N36"_qs << u"Panel1"_qs << u"Button1"_qs << QString();
    for (int i = 17; i <= 24; ++i)
        QTest::addRow("individual, ComboBox%d", i)
            << u"N35"_qs << u"Panel3"_qs << u"Button3"_qs << u"ComboBox%1"_qs.arg(i);
    for (int i = 11; i <= 16; ++i)
        QTest::addRow("plate, ComboBox%d", i) << u"N2"_qs << u"Panel2"_qs << u"Button2"_qs << u"ComboBox%1"_qs.arg(i);
    for (int i = 1; i <= 10; ++i)
        QTest::addRow("block, ComboBox%d", i) << u"N36"_qs << u"Panel1"_qs << u"Button1"_qs << u"ComboBox%1"_qs.arg(i);
}

void TestOprList::validation()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, panel);
    QFETCH(QString, button);
    QFETCH(QString, leftOnPrompt);
    open(menuItem.toLatin1().constData());
    const QList<QComboBox *> boxes = this->panel(panel)->findChildren<QComboBox *>();
    // count() - 1 is the last entry, which is never the prompt because every list has at least two
    // entries.
    for (QComboBox *box : boxes)
        box->setCurrentIndex(leftOnPrompt.isEmpty() ? 0 : box->count() - 1);
    if (!leftOnPrompt.isEmpty())
        child<QComboBox>(leftOnPrompt)->setCurrentIndex(0);
    // The indexes before the press are recorded so the test can show that refusing changes no
    // choice.
    QList<int> before;
    for (QComboBox *box : boxes)
        before << box->currentIndex();
    click(button);
    QCOMPARE(m_fixture.dialogs().messages, QStringList{kIncomplete});
    QCOMPARE(m_fixture.dialogs().messageIcons, QList<ui::Messages::Icon>{ui::Messages::Icon::Information});
    QVERIFY(m_fixture.dialogs().errors.isEmpty());
    QVERIFY(m_reports.launched.isEmpty());
    QVERIFY(OprList->isVisible());
    QList<int> after;
    for (QComboBox *box : boxes)
        after << box->currentIndex();
    QCOMPARE(after, before);
}

// Return inside a field, with every list chosen, must neither write a workbook nor raise an error;
// only the write button writes.
void TestOprList::enterInAFieldWritesNothing()
{
    open("N2");
    chooseAll(u"Panel2"_qs);
    auto *edit = child<QLineEdit>(u"Edit21"_qs);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(m_reports.launched.isEmpty());
    QVERIFY(m_fixture.dialogs().errors.isEmpty());
    QVERIFY(OprList->isVisible());
}

void TestOprList::spreadsheetFailureIsReported()
{
    // A launcher that throws SpreadsheetError stands for the workbook hand-off failing.
    TExcelApplication::setLauncher([](const QString &) { throw SpreadsheetError(u"Не удалось открыть книгу"_qs); });
    open("N36");
    chooseAll(u"Panel1"_qs);
    click(u"Button1"_qs);
    // The failure is reported once as an error rather than as a message; the window stays open and
    // the choices are kept, ComboBox1 still at index 1 from chooseAll.
    QVERIFY(m_fixture.dialogs().messages.isEmpty());
    QCOMPARE(m_fixture.dialogs().errors.size(), 1);
    QVERIFY(OprList->isVisible());
    QCOMPARE(child<QComboBox>(u"ComboBox1"_qs)->currentIndex(), 1);
}

// Covers the workbook being handed over and the hand-off throwing.
void TestOprList::busyCursorWhileTheReportIsWritten_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("handed over") << false;
    QTest::newRow("hand-off fails") << true;
}

// A long questionnaire takes a moment to write: the user sees the busy
// cursor meanwhile, and the normal one again before any error box.
void TestOprList::busyCursorWhileTheReportIsWritten()
{
    QFETCH(bool, fails);
    // Returns the override cursor's shape, or -1 when no override cursor is set. The value -2 used
    // below marks a hook that never ran.
    const auto cursorShape = [] {
        const QCursor *cursor = QApplication::overrideCursor();
        return cursor ? int(cursor->shape()) : -1;
    };
    int duringHandOff = -2;
    // Records the cursor shown while the workbook is being handed over.
    TExcelApplication::setLauncher([&](const QString &) {
        duringHandOff = cursorShape();
        if (fails)
            throw SpreadsheetError(u"Не удалось открыть книгу"_qs);
    });
    int atErrorBox = -2;
    // Records the cursor at the moment the error report is shown. When the hand-off succeeds no
    // error report appears, so atErrorBox keeps -2.
    ui::ErrorReport::setHandler([&](const QString &) { atErrorBox = cursorShape(); });
    open("N2");
    chooseAll(u"Panel2"_qs);
    click(u"Button2"_qs);
    // WaitCursor during the hand-off in both rows. When it fails, -1 at the error box means the
    // busy cursor was already removed; at the end no override cursor is left either way.
    QCOMPARE(duringHandOff, int(Qt::WaitCursor));
    QCOMPARE(atErrorBox, fails ? -1 : -2);
    QCOMPARE(cursorShape(), -1);
}

// Fills the individual questionnaire with chosen values and checks the workbook's sheet name,
// cells, merged ranges, alignment and column widths.
void TestOprList::individualWorkbook()
{
    open("N35");
    chooseAll(u"Panel3"_qs);
    child<QComboBox>(u"ComboBox17"_qs)->setCurrentIndex(4); // "Другое": the typed kind
    // Index 2 of kPressureUnits is "Мпа" and index 3 of it is "кг/см2"; these show up in C19 and
    // C28.
    child<QComboBox>(u"ComboBox20"_qs)->setCurrentIndex(2);
    child<QComboBox>(u"ComboBox24"_qs)->setCurrentIndex(3);
    // A value that looks like a formula, to show the workbook stores it as typed text.
    child<QLineEdit>(u"Edit38"_qs)->setText(u"=1+2"_qs);
    child<QLineEdit>(u"Edit45"_qs)->setText(u"Жилой квартал"_qs);
    child<QLineEdit>(u"Edit42"_qs)->setText(u"0,5"_qs);
    child<QLineEdit>(u"Edit57"_qs)->setText(u"1,2"_qs);
    child<QLineEdit>(u"Edit56"_qs)->setText(u"2,1"_qs);
    child<QCheckBox>(u"CheckBox6"_qs)->setChecked(true);
    child<QLineEdit>(u"Edit52"_qs)->setText(u"Введите производителя"_qs);
    child<QCheckBox>(u"CheckBox7"_qs)->setChecked(false);
    child<QPlainTextEdit>(u"Memo3"_qs)->setPlainText(u"Первая\n\nТретья"_qs);
    // The date is taken before the press; only the date part of A2 is compared with it, and the
    // regular expression fixes the full date and time format.
    const QDateTime before = QDateTime::currentDateTime();
    click(u"Button3"_qs);
    QVERIFY(m_fixture.dialogs().messages.isEmpty());
    const QJsonObject s = writtenSheet();
    QVERIFY2(!s.isEmpty(), qPrintable(m_fixture.dialogs().errors.join(u'|')));
    QCOMPARE(s.value(u"name"_qs).toString(), u"Опросник ИТП"_qs);
    QCOMPARE(cellText(s, u"A1"_qs), u"Опросный лист индивидуального теплового пункта."_qs);
    QVERIFY(cellText(s, u"A2"_qs)
                .startsWith(u"Дата заполнения "_qs + QLocale().toString(before.date(), u"dd.MM.yyyy"_qs)
                            + u" время заполнения "_qs));
    QVERIFY(QRegularExpression(u"^Дата заполнения \\d\\d\\.\\d\\d\\.\\d{4} время заполнения \\d\\d:\\d\\d:\\d\\d$"_qs)
                .match(cellText(s, u"A2"_qs))
                .hasMatch());
    // A value typed like a formula stays the text typed, and so do numbers.
    QCOMPARE(cellText(s, u"B4"_qs), u"=1+2"_qs);
    const QJsonObject cells = s.value(u"cells"_qs).toObject();
    // The cell type is "s", a string, so "=1+2" is not evaluated.
    QCOMPARE(cells.value(u"B4"_qs).toObject().value(u"type"_qs).toString(), u"s"_qs);
    QCOMPARE(cellText(s, u"B11"_qs), u"0,5"_qs);
    QCOMPARE(cellText(s, u"B14"_qs), u"Жилой квартал"_qs);
    QCOMPARE(cellText(s, u"B16"_qs), u"Вода"_qs);
    QCOMPARE(cellText(s, u"B17"_qs), u"ТЭЦ"_qs);
    // 115 and 70 are the start texts of Edit47 and Edit50, which this test leaves untouched.
    QCOMPARE(cellText(s, u"B18"_qs), u"115 / 70"_qs);
    QCOMPARE(cellText(s, u"C19"_qs), u"Мпа"_qs);
    QCOMPARE(cellText(s, u"C28"_qs), u"кг/см2"_qs);
    QCOMPARE(cellText(s, u"B31"_qs), u"Введите производителя"_qs);
    QCOMPARE(cellText(s, u"A32"_qs), u"Без организации контроля систем регулирования с ПК, находящейся на объекте"_qs);
    // 3, 4 and 2 are the start texts of Edit53, Edit54 and Edit55; the next cell holds the 1,2 and
    // 2,1 typed into Edit57 and Edit56, in that order.
    QCOMPARE(cellText(s, u"C33"_qs), u" 3 / 4 / 2"_qs);
    QCOMPARE(cellText(s, u"C34"_qs), u" 1,2 / 2,1"_qs);
    // Each memo line goes to its own row from A36, the blank second line leaving A37 empty, so the
    // footer lands in A40 after an empty A39.
    QCOMPARE(cellText(s, u"A36"_qs), u"Первая"_qs);
    QCOMPARE(cellText(s, u"A38"_qs), u"Третья"_qs);
    QCOMPARE(cellText(s, u"A39"_qs), QString());
    QCOMPARE(cellText(s, u"A40"_qs), footer());
    const QJsonArray merged = s.value(u"merged"_qs).toArray();
    for (const char *range : {"A1:C1", "A2:C2", "B4:C4", "B14:C14", "A22:B22", "A32:C32", "A36:C36", "A40:C40"})
        QVERIFY2(merged.contains(QLatin1String(range)), range);
    // B11 holds a number beside its unit in C11, so it is not merged with C.
    QVERIFY(!merged.contains(u"B11:C11"_qs));
    QCOMPARE(cells.value(u"A1"_qs).toObject().value(u"align"_qs).toString(), u"center"_qs);
    QCOMPARE(cells.value(u"A4"_qs).toObject().value(u"align"_qs).toString(), u"left"_qs);
    QVERIFY(cells.value(u"A4"_qs).toObject().value(u"bold"_qs).toBool());
    const QJsonObject widths = s.value(u"widths"_qs).toObject();
    // Column widths are compared within one unit: 70, 20 and 31 for A, B and C.
    QVERIFY(qAbs(widths.value(u"A"_qs).toDouble() - 70) < 1);
    QVERIFY(qAbs(widths.value(u"B"_qs).toDouble() - 20) < 1);
    QVERIFY(qAbs(widths.value(u"C"_qs).toDouble() - 31) < 1);

    // A second press gives a second, separate workbook.
    click(u"Button3"_qs);
    QCOMPARE(m_reports.launched.size(), 2);
    QVERIFY(m_reports.launched.at(0) != m_reports.launched.at(1));
    QCOMPARE(cellText(readFirstSheet(m_reports.launched.at(1)), u"A40"_qs), footer());
}

// The plate questionnaire with a cleared address and an empty memo. The chosen indexes show as C12
// "Гкал/час" (index 2 of kLoadUnits), B22 the fourth scheme, and C23 "кг/см2".
void TestOprList::plateWorkbook()
{
    open("N2");
    chooseAll(u"Panel2"_qs);
    child<QComboBox>(u"ComboBox12"_qs)->setCurrentIndex(2);
    child<QComboBox>(u"ComboBox15"_qs)->setCurrentIndex(4);
    child<QComboBox>(u"ComboBox16"_qs)->setCurrentIndex(3);
    child<QLineEdit>(u"Edit34"_qs)->setText(u"5"_qs);
    child<QLineEdit>(u"Edit33"_qs)->setText(u"60"_qs);
    child<QLineEdit>(u"Edit26"_qs)->clear();
    child<QPlainTextEdit>(u"Memo2"_qs)->clear();
    click(u"Button2"_qs);
    const QJsonObject s = writtenSheet();
    QVERIFY2(!s.isEmpty(), qPrintable(m_fixture.dialogs().errors.join(u'|')));
    QCOMPARE(s.value(u"name"_qs).toString(), u"Опросник теплообменник"_qs);
    QCOMPARE(cellText(s, u"A1"_qs), u"Опросный лист пластинчатого теплообменника."_qs);
    QCOMPARE(cellText(s, u"A9"_qs), u"Адрес объекта"_qs);
    // The cleared Edit26 leaves B9 empty, yet B9:C9 is still merged below.
    QCOMPARE(cellText(s, u"B9"_qs), QString());
    QCOMPARE(cellText(s, u"B11"_qs), u"0,08"_qs);
    QCOMPARE(cellText(s, u"C11"_qs), u"МВт"_qs);
    QCOMPARE(cellText(s, u"C12"_qs), u"Гкал/час"_qs);
    QCOMPARE(cellText(s, u"C16"_qs), u"М.в,стб."_qs);
    QCOMPARE(cellText(s, u"B18"_qs), u"5"_qs);
    QCOMPARE(cellText(s, u"B19"_qs), u"60"_qs);
    QCOMPARE(cellText(s, u"A22"_qs), u"Схема присодинения ГВС к тепловым сетям"_qs);
    QCOMPARE(cellText(s, u"B22"_qs), u"Наличие циркуляционного патрубка для ГВС"_qs);
    QCOMPARE(cellText(s, u"B23"_qs), u"4"_qs);
    QCOMPARE(cellText(s, u"C23"_qs), u"кг/см2"_qs);
    QCOMPARE(cellText(s, u"B25"_qs), u"20"_qs);
    QCOMPARE(cellText(s, u"A26"_qs), u"ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ"_qs);
    // An empty Memo2 leaves A28 and A29 empty, and neither of them is merged, before the footer in
    // A30.
    QCOMPARE(cellText(s, u"A28"_qs), QString());
    QCOMPARE(cellText(s, u"A29"_qs), QString());
    QCOMPARE(cellText(s, u"A30"_qs), footer());
    const QJsonArray merged = s.value(u"merged"_qs).toArray();
    for (const char *range : {"A3:C3", "B9:C9", "A26:C26", "A30:C30"})
        QVERIFY2(merged.contains(QLatin1String(range)), range);
    for (const char *range : {"A27:C27", "A28:C28", "B22:C22"})
        QVERIFY2(!merged.contains(QLatin1String(range)), range);
}

// The block questionnaire written twice: first with the meter box checked and a manufacturer
// typed, then with the box unchecked.
void TestOprList::blockWorkbook()
{
    open("N36");
    chooseAll(u"Panel1"_qs);
    child<QComboBox>(u"ComboBox7"_qs)->setCurrentIndex(2);
    child<QLineEdit>(u"Edit15"_qs)->setText(u"Завод приборов"_qs);
    child<QCheckBox>(u"CheckBox3"_qs)->setChecked(false);
    child<QPlainTextEdit>(u"Memo1"_qs)->setPlainText(u"Требование к шкафу\n"_qs);
    click(u"Button1"_qs);
    QJsonObject s = writtenSheet();
    QVERIFY2(!s.isEmpty(), qPrintable(m_fixture.dialogs().errors.join(u'|')));
    QCOMPARE(s.value(u"name"_qs).toString(), u"Опросник БТП"_qs);
    QCOMPARE(cellText(s, u"A1"_qs), u"Опросный лист блочного теплового пункта."_qs);
    QCOMPARE(cellText(s, u"C11"_qs), u"МВт"_qs);
    // The leading space and the values 115 and 70 match the start texts of Edit9 and Edit10 as
    // joined for this cell.
    QCOMPARE(cellText(s, u"B14"_qs), u" 115 / 70"_qs);
    QCOMPARE(cellText(s, u"B16"_qs), u"3,8"_qs);
    QCOMPARE(cellText(s, u"B17"_qs), u"Независимая"_qs);
    // ComboBox6 at index 1 gives "Независимая" in B17, and ComboBox7 at index 2 gives "С насосами
    // смешения" beside it.
    QCOMPARE(cellText(s, u"C17"_qs), u"С насосами смешения"_qs);
    QCOMPARE(cellText(s, u"A18"_qs), u"Система горячего водонабжения"_qs);
    QCOMPARE(cellText(s, u"A23"_qs), u"Прибор учета произодства"_qs);
    QCOMPARE(cellText(s, u"B23"_qs), u"Завод приборов"_qs);
    QCOMPARE(cellText(s, u"A24"_qs), u"С автоматической системой регулирования в системе отопления."_qs);
    QCOMPARE(cellText(s, u"A25"_qs),
             u"Без автоматического снижения расхода тепла на отопление в \"нерабочее\" время."_qs);
    // 3, 4 and 2 are the start texts of Edit16, Edit17 and Edit18; the next row joins Edit20's 3
    // and Edit19's 4.
    QCOMPARE(cellText(s, u"C28"_qs), u" 3 / 4 / 2"_qs);
    QCOMPARE(cellText(s, u"C29"_qs), u" 3 / 4"_qs);
    // The trailing newline of Memo1 adds no text row, so A32 is empty and the footer follows in
    // A33.
    QCOMPARE(cellText(s, u"A31"_qs), u"Требование к шкафу"_qs);
    QCOMPARE(cellText(s, u"A32"_qs), QString());
    QCOMPARE(cellText(s, u"A33"_qs), footer());
    QJsonArray merged = s.value(u"merged"_qs).toArray();
    QVERIFY(merged.contains(u"B23:C23"_qs));
    QVERIFY(merged.contains(u"A28:B28"_qs));

    // The meter box unchecked: row 23 becomes one full-width text, the field unread.
    child<QCheckBox>(u"CheckBox1"_qs)->setChecked(false);
    // Clearing the captured list lets writtenSheet() see exactly the one workbook from the second
    // press.
    m_reports.launched.clear();
    click(u"Button1"_qs);
    s = writtenSheet();
    QVERIFY2(!s.isEmpty(), qPrintable(m_fixture.dialogs().errors.join(u'|')));
    QCOMPARE(cellText(s, u"A23"_qs), u"Без приборов учета."_qs);
    QCOMPARE(cellText(s, u"B23"_qs), QString());
    merged = s.value(u"merged"_qs).toArray();
    QVERIFY(merged.contains(u"A23:C23"_qs));
    QVERIFY(!merged.contains(u"B23:C23"_qs));
}

PODBOR_GUI_TEST_MAIN(TestOprList)
#include "tst_opr_list.moc"
