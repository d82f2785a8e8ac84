// The selection window through its real widgets: layout, the checks of
// "Подобрать" in their order, the variants opened from the hub, closing,
// the regulator lists, and bad input of every kind.

#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "selection/select_rt_form.h"
#include "selection_controls.h"
#include "support/captured_dialogs.h"
#include "support/selection_messages.h"
#include "support/test_main.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace selection_window;

using namespace Qt::StringLiterals;

namespace {
// The four window captions, one per variant; openAs maps each to a hub handler, and
// openingFromTheHub compares the window title against them.
const QString kHydro = u"Регулирующий гидроэлеватор"_s;
const QString kValve = u"Запорно-регулирующий клапан"_s;
const QString kMixing = u"Клапан смесительный трехходовой"_s;
const QString kRegulator = u"Регулятор давления и перепада"_s;

// One description pane per variant, in the order Hydro, Valve, Mixing, Regulator; Memo2 is left
// out because it is the result pane. controls expects these four to start hidden with more than
// 300 characters of text.
const QStringList kDescriptionPanes = {u"Memo1"_s, u"Memo3"_s, u"Memo4"_s, u"Memo5"_s};

using HubHandler = void (TMainForm::*)();
} // namespace
// Registers the pointer type with the meta-type system so QTest::addColumn<HubHandler> can hold
// it. It sits outside the anonymous namespace and after the alias.
Q_DECLARE_METATYPE(HubHandler)

class TestSelectRtForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void windowFrame();

    void unitChecksInOrder_data();
    void unitChecksInOrder();
    void unreadableNumber_data();
    void unreadableNumber();
    void equalTemperatures();
    void mathErrorKeepsTheLinesWritten();
    void paneHoldsOnlyTheLastRun();
    void defaultsUnderEachVariant_data();
    void defaultsUnderEachVariant();
    void badInput_data();
    void badInput();

    void openingFromTheHub_data();
    void openingFromTheHub();
    void closing_data();
    void closing();
    void regulatorLists_data();
    void regulatorLists();
    void regulatorNotChosen();
    void captionOfNoVariant();

private:
    QPlainTextEdit *pane(const QString &name) const { return control<QPlainTextEdit>(name); }
    // Names come back in kDescriptionPanes order, so a single visible pane compares equal to a
    // one-entry list.
    QStringList visibleDescriptionPanes() const
    {
        QStringList visible;
        for (const QString &name : kDescriptionPanes)
            if (pane(name)->isVisible())
                visible << name;
        return visible;
    }
    // Runs the handler on the shared MainForm and waits until SelectRtForm is exposed, so later
    // clicks reach a shown window.
    void open(HubHandler handler) const
    {
        (MainForm->*handler)();
        QVERIFY(QTest::qWaitForWindowExposed(SelectRtForm));
    }
    void openAs(const QString &caption) const
    {
        // Any caption other than the first three falls through to N27Click, the regulator variant,
        // so kRegulator needs no comparison of its own.
        const HubHandler handler = caption == kHydro ? &TMainForm::Image5Click
            : caption == kValve                      ? &TMainForm::Image1Click
            : caption == kMixing                     ? &TMainForm::Image4Click
                                                     : &TMainForm::N27Click;
        open(handler);
    }
    // The default numbers in kgf/cm², Gcal/h and metres of water column.
    void chooseWorkingUnits() const
    {
        // Index 0 of every unit list is the "Выберите…" prompt. By controls_data, ComboBox1 index
        // 1 is "М.в,стб.", ComboBox2 and ComboBox3 index 3 are "кг/см2", and ComboBox4 index 2 is
        // "Гкал/час".
        list(1)->setCurrentIndex(1);
        list(2)->setCurrentIndex(3);
        list(3)->setCurrentIndex(3);
        list(4)->setCurrentIndex(2);
    }
    // Clicks Button1, "Подобрать", which runs the checks and the calculation.
    void press() const { QTest::mouseClick(control<QPushButton>(u"Button1"_s), Qt::LeftButton); }
    // Leaves a full result in the pane, so a later failing run can be seen to empty it. It then
    // drops the captured dialogs, so the following comparisons see only messages from the step
    // under test.
    void fillPane() const
    {
        chooseWorkingUnits();
        press();
        QVERIFY(!resultLines().isEmpty());
        m_fixture.dialogs().clear();
    }

    // Shared by every slot; capture is begun in init and ended in cleanup, so dialogs never carry
    // over from one test to the next.
    WindowFixture m_fixture;
};

// The windows are created once for the whole run; every test works on the same MainForm and
// SelectRtForm.
void TestSelectRtForm::initTestCase() { QVERIFY(WindowFixture::createWindows()); }

void TestSelectRtForm::cleanupTestCase() { WindowFixture::destroyWindows(); }

// Because the window is shared, each test starts from the inputs resetInputs sets, with dialog
// capture already running.
void TestSelectRtForm::init()
{
    m_fixture.beginCapture();
    resetInputs();
}

// Opening the window disables the hub (openingFromTheHub checks this), so after closing, the hub
// must be enabled again or the next test would start from a locked hub.
void TestSelectRtForm::cleanup()
{
    SelectRtForm->close();
    m_fixture.endCapture();
    QVERIFY(MainForm->isEnabled());
}

// One row per widget. A negative geometry width means only the top-left position is compared. Text
// is empty for lists and memos, and items are filled only for lists.
void TestSelectRtForm::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");

    const QStringList pressure = {u"Выберите величину"_s, u"Бар"_s, u"Мпа"_s, u"кг/см2"_s};
    // The exit button spans the whole width of the client area along its bottom.
    QTest::newRow("BitBtn1") << u"BitBtn1"_s << QRect(0, 424, 953, 17) << u"Выход"_s << QStringList();
    QTest::newRow("Edit1") << u"Edit1"_s << QRect(744, 40, 65, 21) << u"4"_s << QStringList();
    QTest::newRow("ComboBox2") << u"ComboBox2"_s << QRect(816, 40, 129, 21) << QString() << pressure;
    QTest::newRow("Edit2") << u"Edit2"_s << QRect(744, 64, 65, 21) << u"3,8"_s << QStringList();
    QTest::newRow("ComboBox3") << u"ComboBox3"_s << QRect(815, 64, 130, 21) << QString() << pressure;
    QTest::newRow("Edit3") << u"Edit3"_s << QRect(744, 88, 89, 21) << u"115"_s << QStringList();
    QTest::newRow("Edit4") << u"Edit4"_s << QRect(856, 88, 81, 21) << u"70"_s << QStringList();
    QTest::newRow("Edit5") << u"Edit5"_s << QRect(744, 112, 65, 21) << u"0,08"_s << QStringList();
    QTest::newRow("ComboBox4") << u"ComboBox4"_s << QRect(816, 112, 129, 21) << QString()
                               << QStringList{u"Выберите величину"_s, u"МВт"_s, u"Гкал/час"_s};
    QTest::newRow("Edit6") << u"Edit6"_s << QRect(744, 136, 65, 21) << u"1"_s << QStringList();
    QTest::newRow("ComboBox1") << u"ComboBox1"_s << QRect(816, 136, 129, 21) << QString()
                               << QStringList{u"Выберите величину"_s, u"М.в,стб."_s};
    QTest::newRow("Button1") << u"Button1"_s << QRect(512, 160, 433, 17) << u"Подобрать"_s << QStringList();
    QTest::newRow("Memo2") << u"Memo2"_s << QRect(512, 184, 433, 209) << QString() << QStringList();
    QTest::newRow("Button2") << u"Button2"_s << QRect(512, 400, 441, 17) << u"Распечатать результат подбора"_s
                             << QStringList();
    // Memo1, Memo3 and Memo4 cover the whole left half, 505×417 from the origin. Memo5 stops at a
    // height of 281, above ComboBox5 at y 296 and ComboBox6 at y 328.
    QTest::newRow("Memo1") << u"Memo1"_s << QRect(0, 0, 505, 417) << QString() << QStringList();
    QTest::newRow("Memo3") << u"Memo3"_s << QRect(0, 0, 505, 417) << QString() << QStringList();
    QTest::newRow("Memo4") << u"Memo4"_s << QRect(0, 0, 505, 417) << QString() << QStringList();
    QTest::newRow("Memo5") << u"Memo5"_s << QRect(0, 0, 505, 281) << QString() << QStringList();
    QTest::newRow("ComboBox5") << u"ComboBox5"_s << QRect(8, 296, 489, 21) << QString()
                               << QStringList{u"Выберите регулятор давления и перепада"_s,
                                              u"РЕГУЛЯТОР ПЕРЕПАДА ДАВЛЕНИЯ ПРЯМОГО ДЕЙСТВИЯ ЖН"_s,
                                              u"РЕГУЛЯТОР ДАВЛЕНИЯ ПРЯМОГО ДЕЙСТВИЯ \"ПОСЛЕ СЕБЯ\" ЛУ-А"_s,
                                              u"РЕГУЛЯТОР ДАВЛЕНИЯ ПРЯМОГО ДЕЙСТВИЯ \"ДО СЕБЯ\" ЛУ-В"_s};
    QTest::newRow("ComboBox6") << u"ComboBox6"_s << QRect(8, 328, 489, 21) << QString()
                               << QStringList{u"Выберите диапазон настройки"_s, u"от 0,04 МПа до 0,16 МПа"_s,
                                              u"от 0,1 МПа до 0,4 МПа"_s, u"от 0,3 МПа до 0,7 МПа"_s};
    // QRect(x, y, -1, -1) has width() == -1, which selects the position-only branch in controls.
    QTest::newRow("Label2") << u"Label2"_s << QRect(624, 8, -1, -1) << u"Введите исходные переметры"_s << QStringList();
    QTest::newRow("Label4") << u"Label4"_s << QRect(512, 40, -1, -1) << u"Давление на входе системы"_s << QStringList();
    QTest::newRow("Label5") << u"Label5"_s << QRect(512, 64, -1, -1) << u"Давление на выходе системы"_s
                            << QStringList();
    QTest::newRow("Label6") << u"Label6"_s << QRect(512, 88, -1, -1) << u"Температурный график"_s << QStringList();
    QTest::newRow("Label7") << u"Label7"_s << QRect(840, 88, -1, -1) << u"/"_s << QStringList();
    QTest::newRow("Label8") << u"Label8"_s << QRect(512, 112, -1, -1) << u"Тепловая нагрузка"_s << QStringList();
    QTest::newRow("Label1") << u"Label1"_s << QRect(512, 136, -1, -1) << u"Сопротивление системы"_s << QStringList();
}

void TestSelectRtForm::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QStringList, items);

    // A window as it is at start-up.
    TSelectRtForm fresh;
    auto *w = fresh.findChild<QWidget *>(name);
    QVERIFY(w);
    // Every checked widget must be a direct child of the central widget, not nested in another
    // container.
    QCOMPARE(w->parentWidget(), fresh.centralWidget());
    if (geometry.width() < 0)
        QCOMPARE(w->pos(), geometry.topLeft());
    else
        QCOMPARE(w->geometry(), geometry);

    if (auto *label = qobject_cast<QLabel *>(w))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QPushButton *>(w))
        QCOMPARE(button->text(), text);
    else if (auto *lineEdit = qobject_cast<QLineEdit *>(w))
        QCOMPARE(lineEdit->text(), text);
    else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStringList actual;
        for (int i = 0; i < combo->count(); ++i)
            actual << combo->itemText(i);
        QCOMPARE(actual, items);
        // Each list starts on its prompt item and cannot be typed into.
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!combo->isEditable());
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
        const bool description = kDescriptionPanes.contains(name);
        // Description panes start hidden and the result pane Memo2 starts shown. Every memo except
        // Memo5 is read-only, whether or not it is a description pane.
        QCOMPARE(memo->isHidden(), description);
        QCOMPARE(memo->isReadOnly(), name != u"Memo5");
        if (description)
            QVERIFY(memo->toPlainText().size() > 300);
        else
            QVERIFY(memo->toPlainText().isEmpty());
    }
}

// A fixed client size of 946×445 with equal minimum and maximum sizes, a close box but no minimise
// or maximise box, and the exit action N4 sitting directly in the menu bar with no submenu.
void TestSelectRtForm::windowFrame()
{
    open(&TMainForm::Image5Click);
    QCOMPARE(SelectRtForm->centralWidget()->size(), QSize(946, 445));
    QCOMPARE(SelectRtForm->minimumSize(), SelectRtForm->maximumSize());
    const Qt::WindowFlags flags = SelectRtForm->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    auto *exit = SelectRtForm->menuBar()->findChild<QAction *>(u"N4"_s);
    QVERIFY(exit);
    QCOMPARE(exit->text(), u"Выход"_s);
    QVERIFY(!exit->menu());
    // Centred on the screen (within the width of a frame).
    const QRect screen = SelectRtForm->screen()->availableGeometry();
    // A tolerance of 4 pixels absorbs the frame width when centring is compared.
    QVERIFY(qAbs(SelectRtForm->frameGeometry().center().x() - screen.center().x()) <= 4);
    QVERIFY(qAbs(SelectRtForm->frameGeometry().center().y() - screen.center().y()) <= 4);
}

void TestSelectRtForm::unitChecksInOrder_data()
{
    // The order of the checks shows in the rows. With nothing chosen, the resistance unit is
    // reported first; with resistance chosen and pressures and load missing, pressure is reported
    // before load. For example, {1, 1, 2, 0} has resistance, inlet in bar and outlet in MPa
    // chosen, so only the load unit is missing. Mixed pressure units are accepted.
    QTest::addColumn<QList<int>>("units"); // ComboBox1 to ComboBox4
    QTest::addColumn<QString>("message");
    QTest::newRow("none chosen: resistance first") << QList<int>{0, 0, 0, 0} << kResistanceUnit;
    QTest::newRow("only resistance missing") << QList<int>{0, 3, 3, 2} << kResistanceUnit;
    QTest::newRow("inlet missing") << QList<int>{1, 0, 3, 2} << kPressureUnit;
    QTest::newRow("inlet chosen, outlet missing") << QList<int>{1, 3, 0, 2} << kPressureUnit;
    QTest::newRow("pressures before load") << QList<int>{1, 0, 0, 0} << kPressureUnit;
    QTest::newRow("load missing") << QList<int>{1, 1, 2, 0} << kLoadUnit;
}

void TestSelectRtForm::unitChecksInOrder()
{
    QFETCH(QList<int>, units);
    QFETCH(QString, message);
    open(&TMainForm::Image5Click);
    // The pane is filled first, so the empty result below proves that a failed unit check also
    // clears earlier lines.
    fillPane();
    // The numbers are not read once a unit is missing.
    edit(3)->setText(u"abc"_s);
    for (int n = 1; n <= 4; ++n)
        list(n)->setCurrentIndex(units[n - 1]);
    press();
    QCOMPARE(m_fixture.dialogs().messages, QStringList{message});
    QCOMPARE(resultLines(), QStringList());
}

void TestSelectRtForm::unreadableNumber_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // A decimal comma is required, so a point is unreadable. Values beyond double range, "inf",
    // thousands grouping and a bare exponent are all reported as conversion errors rather than as
    // math errors.
    QTest::newRow("point instead of comma") << 2 << u"3.8"_s;
    QTest::newRow("empty resistance") << 6 << QString();
    QTest::newRow("blanks only") << 3 << u"   "_s;
    QTest::newRow("letters") << 4 << u"семьдесят"_s;
    QTest::newRow("grouping") << 5 << u"1 000"_s;
    QTest::newRow("two commas") << 1 << u"1,2,3"_s;
    QTest::newRow("beyond a double") << 1 << u"1e400"_s;
    QTest::newRow("infinity") << 5 << u"inf"_s;
    QTest::newRow("exponent without digits") << 6 << u"1e"_s;
}

void TestSelectRtForm::unreadableNumber()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    open(&TMainForm::Image1Click);
    fillPane();
    edit(field)->setText(text);
    press();
    QCOMPARE(m_fixture.dialogs().messages, QStringList{kConversion});
    QCOMPARE(resultLines(), QStringList());
    // The rejected text is left in the field unchanged.
    QCOMPARE(edit(field)->text(), text);
}

void TestSelectRtForm::equalTemperatures()
{
    // The loop goes through all four variants on the one window, closing it at the end of each
    // pass so openAs opens it afresh.
    for (const QString &caption : {kHydro, kValve, kMixing, kRegulator}) {
        openAs(caption);
        // A regulator type and range are chosen so the regulator pass does not stop at kNotChosen
        // instead of reaching the calculation.
        list(5)->setCurrentIndex(1);
        list(6)->setCurrentIndex(1);
        // The previous pass left this field at 115, so it is set back to 70 for fillPane's
        // successful run.
        edit(4)->setText(u"70"_s);
        fillPane();
        // Both temperatures are now 115; their zero difference gives kMath and an empty pane.
        edit(4)->setText(u"115"_s);
        press();
        QCOMPARE(m_fixture.dialogs().messages, QStringList{kMath});
        QCOMPARE(resultLines(), QStringList());
        m_fixture.dialogs().clear();
        SelectRtForm->close();
    }
}

void TestSelectRtForm::mathErrorKeepsTheLinesWritten()
{
    open(&TMainForm::Image5Click);
    chooseWorkingUnits();
    // With zero resistance, the run gets as far as three lines before the math error; those lines
    // stay in the pane rather than being cleared.
    edit(6)->setText(u"0"_s);
    press();
    QCOMPARE(m_fixture.dialogs().messages, QStringList{kMath});
    QCOMPARE(resultLines(),
             (QStringList{u"Расход сетевой воды на отопление = 1,77 т/час"_s,
                          u"Расчетный коэффициент смешения = 0,80"_s, u"Распологаемый перепад на вводе = 2,00 м"_s}));
}

void TestSelectRtForm::paneHoldsOnlyTheLastRun()
{
    open(&TMainForm::Image4Click);
    chooseWorkingUnits();
    // Pressing twice still gives 6 lines, not 12, so each run replaces the pane.
    press();
    QCOMPARE(resultLines().size(), 6);
    press();
    QCOMPARE(resultLines().size(), 6);
    // The default drop is 4 − 3.8 = 0.20 kgf/cm² minus about 0.10 for 1 m of water column, giving
    // the 0,10 seen in defaults. With equal pressures, 0 − 0.10 = −0.10, and the run stops after
    // two lines with kMath.
    edit(2)->setText(u"4"_s); // no drop left for the valve
    press();
    QCOMPARE(resultLines().size(), 2);
    QCOMPARE(resultLines().at(1), u"Перепад давления на клапане с учетом падения давления = -0,10 кгс/см2"_s);
    list(4)->setCurrentIndex(0);
    press();
    QCOMPARE(resultLines(), QStringList());
    // Dialogs are not cleared inside this test, so both messages accumulate in order.
    QCOMPARE(m_fixture.dialogs().messages, (QStringList{kMath, kLoadUnit}));
}

void TestSelectRtForm::defaultsUnderEachVariant_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");
    // The numbers agree with Kv = flow / √drop: 1.77 / √0.10 ≈ 5.60. The conditional capacity is
    // 5.60 × 1.2 = 6.72. The empty string is the blank line before the choice.
    const QStringList valveHeader = {u"Расход сетевой воды = 1,77 т/час"_s,
                                     u"Перепад давления на клапане с учетом падения давления = 0,10 кгс/см2"_s,
                                     u"Пропускная способность клапана = 5,60 м3/час"_s,
                                     u"Условная пропускная способность клапана = 6,72 м3/час"_s, QString()};
    QTest::newRow("hydro-elevator") << kHydro
                                    << QStringList{u"Расход сетевой воды на отопление = 1,77 т/час"_s,
                                                   u"Расчетный коэффициент смешения = 0,80"_s,
                                                   u"Распологаемый перепад на вводе = 2,00 м"_s,
                                                   u"Диаметр горловины (камеры смешения) = 15,18 мм"_s,
                                                   u"Диаметр сопла (воронки) = 10,75 мм"_s,
                                                   QString(),
                                                   u"Результат подбора:"_s,
                                                   QString(),
                                                   u"Для Ваших параметров регулирующий гидроэлеватор не подходит"_s};
    QTest::newRow("valve") << kValve
                           << valveHeader + QStringList{u"Вам подходит ДМН-25/24.5 Kvy= 8,40 \"авторитет\" =0,31"_s};
    QTest::newRow("mixing valve") << kMixing
                                  << valveHeader
            + QStringList{u"Вам подходит ЛВМ-32/23 Kvy= 8,40 \"авторитет\" =0,31"_s};
    QTest::newRow("regulator") << kRegulator
                               << QStringList{
                                      u"Расход сетевой воды = 1,77 т/час"_s,
                                      u"Перепад давления на регуляторе с учетом падения давления = 0,10 кгс/см2"_s,
                                      u"Пропускная способность регулятора = 5,60 м3/час"_s,
                                      u"Условная пропускная способность регулятора = 6,72 м3/час"_s,
                                      QString(),
                                      u"Вам подходит ЖН-32.10.1.1 Kvy= 10,00"_s};
}

void TestSelectRtForm::defaultsUnderEachVariant()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    openAs(caption);
    chooseWorkingUnits();
    list(5)->setCurrentIndex(1);
    list(6)->setCurrentIndex(1);
    press();
    QCOMPARE(m_fixture.dialogs().messages, QStringList());
    QCOMPARE(resultLines(), lines);

    // The same quantities in bar and MW give the same lines.
    edit(1)->setText(u"3,922660"_s);
    edit(2)->setText(u"3,726527"_s);
    edit(5)->setText(u"0,0930449"_s);
    list(2)->setCurrentIndex(1);
    list(3)->setCurrentIndex(1);
    list(4)->setCurrentIndex(1);
    press();
    QCOMPARE(resultLines(), lines);
}

void TestSelectRtForm::badInput_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // One unit index is applied to both pressure lists. Index 1 is bar, 2 is MPa and 3 is kgf/cm².
    QTest::addColumn<int>("pressureUnit"); // for both pressures
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("lines");

    // The column "lines" counts the result lines left after the run. Overflow in the first step
    // leaves 0. A huge kgf/cm² pressure passes the flow and drop lines and fails at the head,
    // leaving 2. Negative resistance stops the hydro-elevator after 3 lines, yet the valve
    // completes all 6 with no dialog.
    QTest::newRow("huge load overflows the flow") << kHydro << 5 << u"1e308"_s << 3 << kMath << 0;
    QTest::newRow("huge pressure in MPa overflows the conversion") << kValve << 1 << u"1e308"_s << 2 << kMath << 0;
    QTest::newRow("huge pressure in bar overflows the conversion") << kMixing << 2 << u"-1,77e308"_s << 1 << kMath << 0;
    QTest::newRow("huge temperature overflows the flow") << kRegulator << 3 << u"1,7e308"_s << 3 << kMath << 0;
    QTest::newRow("huge opposite temperatures") << kRegulator << 4 << u"-1,7e308"_s << 3 << kMath << 0;
    QTest::newRow("huge pressure overflows the head") << kHydro << 1 << u"1,7e308"_s << 3 << kMath << 2;
    QTest::newRow("negative resistance") << kHydro << 6 << u"-5"_s << 3 << kMath << 3;
    QTest::newRow("negative resistance for a valve") << kValve << 6 << u"-5"_s << 3 << QString() << 6;
    // Zero or negative load raises no dialog. Zero load gives all nine hydro-elevator lines, and a
    // negative load gives five valve lines.
    QTest::newRow("zero load") << kHydro << 5 << u"0"_s << 3 << QString() << 9;
    QTest::newRow("negative load") << kValve << 5 << u"-0,08"_s << 3 << QString() << 5;
    QTest::newRow("tiny load: the smallest size") << kRegulator << 5 << u"1e-300"_s << 3 << QString() << 6;
    // Surrounding blanks, a leading plus sign and an upper-case exponent are all accepted, unlike
    // "   " and "1e" in unreadableNumber.
    QTest::newRow("signs and blanks") << kMixing << 3 << u"  +115  "_s << 3 << QString() << 6;
    QTest::newRow("exponent") << kMixing << 5 << u"8E-2"_s << 3 << QString() << 6;
}

void TestSelectRtForm::badInput()
{
    QFETCH(QString, caption);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(int, pressureUnit);
    QFETCH(QString, message);
    QFETCH(int, lines);
    openAs(caption);
    chooseWorkingUnits();
    list(2)->setCurrentIndex(pressureUnit);
    list(3)->setCurrentIndex(pressureUnit);
    // The regulator ЛУ-А and the range from 0,3 to 0,7 MPa are chosen, so regulator rows reach the
    // calculation.
    list(5)->setCurrentIndex(2);
    list(6)->setCurrentIndex(3);
    edit(field)->setText(text);
    press();
    QCOMPARE(m_fixture.dialogs().messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(resultLines().size(), lines);
    // An error message does not close the window.
    QVERIFY(SelectRtForm->isVisible());
}

void TestSelectRtForm::openingFromTheHub_data()
{
    QTest::addColumn<HubHandler>("handler");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("pane");
    // Each variant can be opened both from a hub image and from a menu item, and both open the
    // same caption and pane.
    QTest::newRow("Image5") << &TMainForm::Image5Click << kHydro << u"Memo1"_s;
    QTest::newRow("N12") << &TMainForm::N12Click << kHydro << u"Memo1"_s;
    QTest::newRow("Image1") << &TMainForm::Image1Click << kValve << u"Memo3"_s;
    QTest::newRow("N13") << &TMainForm::N13Click << kValve << u"Memo3"_s;
    QTest::newRow("Image4") << &TMainForm::Image4Click << kMixing << u"Memo4"_s;
    QTest::newRow("N14") << &TMainForm::N14Click << kMixing << u"Memo4"_s;
    QTest::newRow("N27") << &TMainForm::N27Click << kRegulator << u"Memo5"_s;
    QTest::newRow("Image10") << &TMainForm::Image10Click << kRegulator << u"Memo5"_s;
}

void TestSelectRtForm::openingFromTheHub()
{
    QFETCH(HubHandler, handler);
    QFETCH(QString, caption);
    QFETCH(QString, pane);

    // Leave another variant with a result, other inputs and choices.
    for (const QString &other : {kHydro, kRegulator}) {
        openAs(other);
        edit(1)->setText(u"5"_s);
        edit(5)->setText(u"0,1"_s);
        list(5)->setCurrentIndex(2);
        list(6)->setCurrentIndex(3);
        fillPane();
        SelectRtForm->close();
    }

    open(handler);
    QCOMPARE(SelectRtForm->windowTitle(), caption);
    QVERIFY(!MainForm->isEnabled());
    QCOMPARE(visibleDescriptionPanes(), QStringList{pane});
    // Reopening clears the result lines, but the edited fields and list choices carry over between
    // variants. List 4 is still at index 2 from chooseWorkingUnits inside fillPane.
    QCOMPARE(resultLines(), QStringList());
    QCOMPARE(edit(1)->text(), u"5"_s);
    QCOMPARE(edit(5)->text(), u"0,1"_s);
    QCOMPARE(list(4)->currentIndex(), 2);
    QCOMPARE(list(5)->currentIndex(), 2);
    QCOMPARE(list(6)->currentIndex(), 3);
}

void TestSelectRtForm::closing_data()
{
    // The three ways out: the frame's close box, the N4 menu action, and the BitBtn1 button.
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << u"close box"_s;
    QTest::newRow("menu item Выход") << u"N4"_s;
    QTest::newRow("button Выход") << u"BitBtn1"_s;
}

void TestSelectRtForm::closing()
{
    QFETCH(QString, how);
    for (const QString &caption : {kHydro, kRegulator}) {
        openAs(caption);
        QVERIFY(!MainForm->isEnabled());
        // The action is triggered directly rather than through clicks on the menu bar.
        if (how == u"N4")
            SelectRtForm->menuBar()->findChild<QAction *>(u"N4"_s)->trigger();
        else if (how == u"BitBtn1")
            QTest::mouseClick(control<QPushButton>(u"BitBtn1"_s), Qt::LeftButton);
        else
            SelectRtForm->close();
        QVERIFY(!SelectRtForm->isVisible());
        QVERIFY(MainForm->isEnabled());
        // Closing hides every description pane, not only the one that was shown.
        for (const QString &name : kDescriptionPanes)
            QVERIFY2(pane(name)->isHidden(), qPrintable(name));
    }
}

void TestSelectRtForm::regulatorLists_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("usable");
    QTest::newRow("hydro-elevator") << kHydro << false;
    QTest::newRow("valve") << kValve << false;
    QTest::newRow("mixing valve") << kMixing << false;
    QTest::newRow("regulator") << kRegulator << true;
}

// Under the other variants, the 505×417 description pane lies over both regulator lists. Under the
// regulator variant, the shorter Memo5 leaves them uncovered, so childAt at a list's centre finds
// the list only there.
void TestSelectRtForm::regulatorLists()
{
    QFETCH(QString, caption);
    QFETCH(bool, usable);
    openAs(caption);
    QWidget *client = SelectRtForm->centralWidget();
    for (QComboBox *regulatorList : {list(5), list(6)}) {
        QWidget *atList = client->childAt(regulatorList->geometry().center());
        // A hit on a child of the combo box, such as its inner parts, also counts as the list
        // being on top.
        const bool listOnTop = atList == regulatorList || regulatorList->isAncestorOf(atList);
        QCOMPARE(listOnTop, usable);
        QCOMPARE(regulatorList->isEnabled(), usable);
        // The keyboard reaches the list only where it can be seen.
        const int before = regulatorList->currentIndex();
        regulatorList->setFocus();
        QTest::keyClick(regulatorList, Qt::Key_Down);
        // Down changes the index only on an enabled list. The old index is restored afterwards, so
        // the next list and later checks start unchanged.
        QCOMPARE(regulatorList->currentIndex() != before, usable);
        regulatorList->setCurrentIndex(before);
    }
}

void TestSelectRtForm::regulatorNotChosen()
{
    open(&TMainForm::N27Click);
    list(5)->setCurrentIndex(1);
    list(6)->setCurrentIndex(1);
    fillPane();
    // Neither chosen, type only, and range only all give kNotChosen with an empty pane.
    for (const auto &[type, range] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 3}}) {
        list(5)->setCurrentIndex(type);
        list(6)->setCurrentIndex(range);
        press();
        QCOMPARE(m_fixture.dialogs().messages, QStringList{kNotChosen});
        QCOMPARE(resultLines(), QStringList());
        m_fixture.dialogs().clear();
    }
    // A missing unit or an unreadable number is reported first.
    edit(6)->setText(u"1.5"_s);
    press();
    QCOMPARE(m_fixture.dialogs().messages, QStringList{kConversion});
}

void TestSelectRtForm::captionOfNoVariant()
{
    open(&TMainForm::Image5Click);
    fillPane();
    SelectRtForm->close();
    // This caption differs from kHydro in its first letter's case, so it matches no variant.
    MainForm->openTaskWindow(SelectRtForm, u"регулирующий гидроэлеватор"_s);
    QVERIFY(QTest::qWaitForWindowExposed(SelectRtForm));
    // With no variant, no description pane shows and the regulator list stays enabled.
    QCOMPARE(visibleDescriptionPanes(), QStringList());
    QVERIFY(list(5)->isEnabled());

    // A run under no variant raises no dialog and writes no lines, though the numbers are still
    // parsed: "3.8" below gives kConversion.
    press();
    QCOMPARE(m_fixture.dialogs().messages, QStringList());
    QCOMPARE(resultLines(), QStringList());
    edit(2)->setText(u"3.8"_s);
    press();
    QCOMPARE(m_fixture.dialogs().messages, QStringList{kConversion});
}

PODBOR_GUI_TEST_MAIN(TestSelectRtForm)
#include "tst_select_rt_form.moc"
