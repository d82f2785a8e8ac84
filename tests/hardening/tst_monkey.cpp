// A seeded monkey at the real selection and feasibility windows: thousands of
// random and hostile texts in the edit boxes, random list choices, a press of
// the action button each time. Every press must end in result lines or in one
// of the window's fixed messages (the feasibility window may also end in a
// math error report), and the outcome must be the one the inputs call for.
// The report buttons then get hostile texts too. Set PODBOR_MONKEY_SEED to
// replay another run.

#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "feasibility/tex_ob.h"
#include "hostile_texts.h"
#include "number_grammar.h"
#include "selection/select_rt_form.h"
#include "support/captured_dialogs.h"
#include "support/find_control.h"
#include "support/report_capture.h"
#include "support/selection_messages.h"
#include "support/test_main.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

using namespace feasibility;

using namespace Qt::StringLiterals;

namespace {

// Used when PODBOR_MONKEY_SEED is unset or not a number, so a plain run repeats exactly.
constexpr quint32 kDefaultSeed = 20240611;
constexpr int kSelectionPresses = 1500; // random presses after the sweep of the fixed texts
constexpr int kFeasibilityPresses = 1000;
// Every block of this many presses closes the selection window and opens the next variant, so the
// sweep and the random presses span several openings.
constexpr int kPressesPerOpening = 250; // the selection window is closed and opened again after these

quint32 monkeySeed()
{
    bool ok = false;
    // toUInt fails on empty or non-numeric text, so an unset variable falls back to the default; 0
    // is accepted as a seed.
    const quint32 seed = qEnvironmentVariable("PODBOR_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

// The feasibility window's fixed message and the math-error reports; the
// selection window's messages come from support/selection_messages.h.
const QString kNoSystem = u"Выберите систему для расчета ТЭО."_s;
// Any of these error reports may end a feasibility press once its checks passed; each is counted,
// not failed.
const QStringList kMathErrorReports = {u"Floating point division by zero."_s, u"Invalid floating point operation."_s,
                                       u"Floating point overflow."_s};

// Caption of the variant that needs a regulator type and range; compared with windowTitle to
// choose which rules apply.
const QString kRegulator = u"Регулятор давления и перепада"_s;

QStringList paneLines(const QPlainTextEdit *pane)
{
    // A document always has at least one block, so without the isEmpty check an empty pane would
    // give one empty line instead of none.
    QStringList lines;
    if (!pane->document()->isEmpty())
        for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next())
            lines << block.text();
    return lines;
}

// A computed line never shows a value that is not a finite number.
bool showsNonFinite(const QStringList &lines)
{
    return std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        // Case-insensitive, so "Inf", "NAN" and "Infinity" all count, as does any line containing
        // those letters.
        return line.contains(u"inf"_s, Qt::CaseInsensitive) || line.contains(u"nan"_s, Qt::CaseInsensitive);
    });
}

// The message the checks and readings of "Подобрать" must give before any
// sizing, or nothing when the inputs reach the sizing. The numbers come in
// reading order (T1, T2, Q, P1, P2, H) with the factor each is converted by.
QString expectedSelectionOutcome(const QList<std::pair<QString, double>> &numbers, int resistanceUnit, int inletUnit,
                                 int outletUnit, int loadUnit)
{
    // Unit checks come before any reading, in this order: resistance, pressures, load. Index 0 of
    // each list is its prompt.
    if (resistanceUnit == 0)
        return kResistanceUnit;
    if (inletUnit == 0 || outletUnit == 0)
        return kPressureUnit;
    if (loadUnit == 0)
        return kLoadUnit;
    // Numbers are judged in reading order, so the first unreadable text or overflowing conversion
    // decides the message; e.g. an unreadable T1 gives kConversion even if P1 would overflow.
    for (const auto &[text, factor] : numbers) {
        const std::optional<double> value = grammar::numberValue(text);
        if (!value)
            return kConversion;
        // A value that is finite as read can still overflow once scaled: "1,7976931348623157e308"
        // times 10.19716 is infinite but passes times 1. Values too small read as zero and pass.
        if (!std::isfinite(*value * factor)) // the conversion overflows
            return kMath;
    }
    // Empty means the inputs reach the sizing, whose outcome is judged separately.
    return {};
}

// One press as it was set up, for the failure report.
struct PressRecord {
    // Kept as name=value strings in the order they were set, so the report shows the press as it
    // was built.
    QStringList settings;
    void add(const QString &name, const QString &value) { settings << name + u'=' + value; }
    QString describe(quint32 seed, int press) const
    {
        return u"seed %1, press %2: "_s.arg(seed).arg(press) + settings.join(u", "_s);
    }
};

} // namespace

// Qt Test runs the slots in declaration order, so all three tests share the windows made in
// initTestCase.
class TestMonkey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void selectionWindow();
    void feasibilityWindow();
    void reportsOfHostileInput();

private:
    // Replaced in initTestCase; each test seeds its own generator from it.
    quint32 m_seed = kDefaultSeed;
};

void TestMonkey::initTestCase()
{
    m_seed = monkeySeed();
    qInfo("monkey seed %u (set PODBOR_MONKEY_SEED to change it)", m_seed);
    // A failure in initTestCase skips every test, since none can run without the windows.
    QVERIFY(WindowFixture::createWindows());
}

void TestMonkey::cleanupTestCase() { WindowFixture::destroyWindows(); }

void TestMonkey::selectionWindow()
{
    CapturedDialogs dialogs;
    HostileTexts random(m_seed);
    const QWidget *form = SelectRtForm;
    // The order matters: usual[] below and the numbers given to expectedSelectionOutcome line up
    // with it.
    const char *edits[] = {"Edit3", "Edit4", "Edit5", "Edit1", "Edit2", "Edit6"}; // reading order T1 T2 Q P1 P2 H
    // Ordinary values with comma decimals, meant to reach a sizing.
    const QString usual[] = {u"115"_s, u"70"_s, u"0,08"_s, u"4"_s, u"3,8"_s, u"1"_s};
    auto *resistanceUnit = findControl<QComboBox>(form, u"ComboBox1"_s);
    auto *inletUnit = findControl<QComboBox>(form, u"ComboBox2"_s);
    auto *outletUnit = findControl<QComboBox>(form, u"ComboBox3"_s);
    auto *loadUnit = findControl<QComboBox>(form, u"ComboBox4"_s);
    auto *regulatorType = findControl<QComboBox>(form, u"ComboBox5"_s);
    auto *regulatorRange = findControl<QComboBox>(form, u"ComboBox6"_s);
    auto *pick = findControl<QPushButton>(form, u"Button1"_s);
    auto *pane = findControl<QPlainTextEdit>(form, u"Memo2"_s);

    // Each variant in turn, opened from the hub and closed again one of the three ways.
    const std::function<void()> openings[] = {[] { MainForm->Image5Click(); }, [] { MainForm->Image1Click(); },
                                              [] { MainForm->Image4Click(); }, [] { MainForm->N27Click(); }};
    // Block b opens with openings[b % 4] and is closed by way b % 3, so over the blocks each
    // opening meets different closing ways.
    const std::function<void()> closings[] = {[form] { findControl<QPushButton>(form, u"BitBtn1"_s)->click(); },
                                              [form] { findControl<QAction>(form, u"N4"_s)->trigger(); },
                                              [] { SelectRtForm->close(); }};
    // True when, after the chosen closing way, the window is hidden and the main form is enabled
    // again.
    const auto closeAndCheck = [&closings](int way) {
        closings[way % 3]();
        return !SelectRtForm->isVisible() && MainForm->isEnabled();
    };

    // First every fixed hostile text in every box, the rest as usual; then random presses.
    const QStringList &samples = hostileSamples();
    // While sweeping, press p puts sample p / 6 into box p % 6 and the usual text into the others,
    // so every sample meets every box once; e.g. press 13 puts sample 2 into Edit4 (T2).
    const int sweep = 6 * static_cast<int>(samples.size());
    const int presses = sweep + kSelectionPresses;
    int completed = 0;
    for (int press = 0; press < presses; ++press) {
        // Press 0 opens the first variant; press 250 closes it by way 0 and opens openings[1], and
        // so on.
        const int block = press / kPressesPerOpening;
        if (press % kPressesPerOpening == 0) {
            if (press > 0)
                QVERIFY2(closeAndCheck(block - 1), "the hub is not back after closing");
            openings[block % 4]();
        }
        // Read on every press, since the caption depends on the variant opened.
        const bool regulator = SelectRtForm->windowTitle() == kRegulator;
        const bool sweeping = press < sweep;

        PressRecord record;
        record.add(u"caption"_s, SelectRtForm->windowTitle());
        QStringList texts;
        const double hostility = random.pressHostility();
        for (int i = 0; i < 6; ++i) {
            auto *edit = findControl<QLineEdit>(form, QString::fromLatin1(edits[i]));
            if (sweeping)
                edit->setText(press % 6 == i ? samples[press / 6] : usual[i]);
            else
                edit->setText(random.forField(usual[i], hostility));
            texts << edit->text(); // what the box holds, after its own length limit
            record.add(QString::fromLatin1(edits[i]), printable(texts.last()));
        }
        for (QComboBox *list : {resistanceUnit, inletUnit, outletUnit, loadUnit, regulatorType, regulatorRange}) {
            // Sweep presses never pick a prompt: 1 + press % (count - 1) cycles through the real
            // items, e.g. 1, 2, 3, 1 for a list of 4. Random presses pick the prompt one time in
            // ten.
            list->setCurrentIndex(sweeping ? 1 + press % (list->count() - 1) : random.listIndex(list->count()));
            record.add(list->objectName(), QString::number(list->currentIndex()));
        }
        // Indexed by the current unit item. Factor 0 belongs to the prompt and is never applied,
        // since the unit checks return first. Temperatures and H are not converted.
        const double pressureFactors[] = {0, 1.019716, 10.19716, 1};
        const double loadFactors[] = {0, 0.8598, 1};
        const QList<std::pair<QString, double>> numbers = {{texts[0], 1},
                                                           {texts[1], 1},
                                                           {texts[2], loadFactors[loadUnit->currentIndex()]},
                                                           {texts[3], pressureFactors[inletUnit->currentIndex()]},
                                                           {texts[4], pressureFactors[outletUnit->currentIndex()]},
                                                           {texts[5], 1}};
        // Cleared right before the press so only this press's dialogs are judged.
        dialogs.clear();

        pick->click();

        const QStringList lines = paneLines(pane);
        const QString what = record.describe(m_seed, press);
        // An error report is never acceptable in this window, only messages.
        QVERIFY2(dialogs.errors.isEmpty(), qPrintable(what + u" | error report: "_s + dialogs.errors.join(u"; "_s)));
        QVERIFY2(dialogs.messages.size() <= 1, qPrintable(what + u" | messages: "_s + dialogs.messages.join(u"; "_s)));
        // value(0) gives an empty string when no message came.
        const QString message = dialogs.messages.value(0);
        const QString expected =
            expectedSelectionOutcome(numbers, resistanceUnit->currentIndex(), inletUnit->currentIndex(),
                                     outletUnit->currentIndex(), loadUnit->currentIndex());
        if (!expected.isEmpty()) {
            QVERIFY2(message == expected,
                     qPrintable(what + u" | expected \""_s + expected + u"\", got \""_s + message + u'"'));
            // A failed check must stop before anything reaches the pane.
            QVERIFY2(lines.isEmpty(), qPrintable(what + u" | pane not empty after a check failed"_s));
            continue;
        }
        // From here the sizing ran: it ends with result lines, the not-chosen message, or the math
        // message.
        QVERIFY2(!showsNonFinite(lines), qPrintable(what + u" | "_s + lines.join(u" / "_s)));
        // Index 0 of either regulator list is its prompt, so both must be past it.
        const bool chosen = regulatorType->currentIndex() != 0 && regulatorRange->currentIndex() != 0;
        if (message.isEmpty()) {
            QVERIFY2(!lines.isEmpty(), qPrintable(what + u" | no message and no result lines"_s));
            QVERIFY2(!regulator || chosen, qPrintable(what + u" | regulator sized without a type or range"_s));
            ++completed;
        } else if (message == kNotChosen) {
            // The not-chosen message belongs only to the regulator variant with a type or range
            // missing.
            QVERIFY2(regulator && !chosen, qPrintable(what + u" | regulator message out of place"_s));
            QVERIFY2(lines.isEmpty(), qPrintable(what + u" | pane not empty"_s));
        } else {
            // Any other message must be the math one, since a sizing can overflow even when every
            // reading was finite.
            QVERIFY2(message == kMath, qPrintable(what + u" | unexpected message \""_s + message + u'"'));
        }
    }
    // Closes the last block, (presses - 1) / 250, by its own way, so the main form is left usable
    // for the next test.
    QVERIFY2(closeAndCheck((presses - 1) / kPressesPerOpening), "the hub is not back after closing");
    // The monkey is only worth something when many presses reach a sizing.
    QVERIFY2(completed > presses / 5, qPrintable(u"only %1 of %2 sizings completed"_s.arg(completed).arg(presses)));
}

void TestMonkey::feasibilityWindow()
{
    CapturedDialogs dialogs;
    // The XOR gives this test its own random sequence while still following PODBOR_MONKEY_SEED.
    HostileTexts random(m_seed ^ 0x5EA51B1E);
    const QWidget *form = TexOb;

    struct Field {
        const char *name;
        QString usual;
        enum Kind { Name, Number, Integer } kind;
        enum ReadFor { Always, HeatingRead, HotWaterRead, BothOnly } readFor;
        // Choices 1 and 3 read HeatingRead boxes, 2 and 3 read HotWaterRead boxes, and only 3
        // reads BothOnly boxes.
        bool readUnder(int choice) const
        {
            switch (readFor) {
            case Always:
                return true;
            case HeatingRead:
                return choice == 1 || choice == 3;
            case HotWaterRead:
                return choice == 2 || choice == 3;
            case BothOnly:
                return choice == 3;
            }
            return false;
        }
    };
    const Field fields[] = {
        {"Edit2", u"г. Город  ул. Улица д. 10"_s, Field::Name, Field::Always},
        {"Edit3", u"1606,29"_s, Field::Number, Field::Always},
        {"Edit4", u"220"_s, Field::Integer, Field::Always},
        {"Edit14", u"573,82"_s, Field::Number, Field::BothOnly},
        {"Edit11", u"0,15"_s, Field::Number, Field::HeatingRead},
        {"Edit16", u"26"_s, Field::Number, Field::HeatingRead},
        {"Edit17", u"22"_s, Field::Number, Field::HeatingRead},
        {"Edit8", u"16"_s, Field::Number, Field::HeatingRead},
        {"Edit9", u"-4,6"_s, Field::Number, Field::HeatingRead},
        {"Edit10", u"-27"_s, Field::Number, Field::HeatingRead},
        {"Edit15", u"16"_s, Field::Number, Field::HeatingRead},
        {"Edit13", u"573,82"_s, Field::Number, Field::HeatingRead},
        {"Edit12", u"0,11"_s, Field::Number, Field::HotWaterRead},
        {"Edit1", u"55"_s, Field::Number, Field::HotWaterRead},
        {"Edit5", u"15"_s, Field::Number, Field::HotWaterRead},
        {"Edit6", u"5"_s, Field::Number, Field::HotWaterRead},
        {"Edit7", u"573,82"_s, Field::Number, Field::HotWaterRead},
    };
    auto *system = findControl<QComboBox>(form, u"ComboBox3"_s);
    auto *heatingUnit = findControl<QComboBox>(form, u"ComboBox4"_s);
    auto *hotWaterUnit = findControl<QComboBox>(form, u"ComboBox1"_s);
    auto *nightFrom = findControl<QComboBox>(form, u"ComboBox2"_s);
    auto *nightTo = findControl<QComboBox>(form, u"ComboBox5"_s);
    auto *heatingSetback = findControl<QCheckBox>(form, u"CheckBox2"_s);
    auto *hotWaterSetback = findControl<QCheckBox>(form, u"CheckBox1"_s);
    auto *calculate = findControl<QPushButton>(form, u"Button2"_s);
    auto *pane = findControl<QPlainTextEdit>(form, u"Memo1"_s);

    // First every fixed hostile text in every box under both systems, which
    // read them all, the rest as usual; then random presses.
    const QStringList &samples = hostileSamples();
    const int fieldCount = static_cast<int>(std::size(fields));
    // One sweep press per sample and box: press p puts sample p / 17 into box p % 17.
    const int sweep = fieldCount * static_cast<int>(samples.size());
    const int presses = sweep + kFeasibilityPresses;
    // Opens the feasibility window once; every press below uses it without reopening.
    MainForm->N44Click();
    int completed = 0;
    int mathErrors = 0;
    for (int press = 0; press < presses; ++press) {
        const bool sweeping = press < sweep;
        PressRecord record;
        // Sweep presses always use choice 3, which reads every box. Random presses pick the prompt
        // one time in twenty, otherwise 1 to 3 evenly.
        const int choice = sweeping ? 3 : random.chance(0.05) ? 0 : 1 + random.below(3);
        system->setCurrentIndex(choice);
        record.add(u"ComboBox3"_s, QString::number(choice));
        for (QComboBox *list : {heatingUnit, hotWaterUnit}) {
            // Sweep presses alternate items 1 and 2; random presses pick the prompt one time in
            // ten.
            list->setCurrentIndex(sweeping ? 1 + press % 2 : random.chance(0.1) ? 0 : 1 + random.below(2));
            record.add(list->objectName(), QString::number(list->currentIndex()));
        }
        // Night hours and setback boxes are drawn only to vary the press; the expectation does not
        // depend on them.
        nightFrom->setCurrentIndex(random.below(nightFrom->count()));
        nightTo->setCurrentIndex(random.below(nightTo->count()));
        heatingSetback->setChecked(random.chance(0.5));
        hotWaterSetback->setChecked(random.chance(0.5));

        bool allReadable = true;
        bool typedNonFinite = false;    // a typed spelling of inf or nan is listed as typed
        const qsizetype headerSize = 5; // one line each, whatever line breaks the typed texts hold
        const double hostility = random.pressHostility();
        for (int f = 0; f < fieldCount; ++f) {
            const Field &field = fields[f];
            auto *edit = findControl<QLineEdit>(form, QString::fromLatin1(field.name));
            if (sweeping)
                edit->setText(press % fieldCount == f ? samples[press / fieldCount] : field.usual);
            else
                edit->setText(random.forField(field.usual, hostility));
            const QString text = edit->text();
            record.add(QString::fromLatin1(field.name), printable(text));
            // Only the name box and Edit3 are checked for typed inf or nan spellings; in the other
            // boxes such text is judged by the grammar.
            if (field.kind == Field::Name || field.name == QByteArrayView("Edit3")) {
                typedNonFinite = typedNonFinite || showsNonFinite({text});
            }
            // Boxes the chosen system does not read leave allReadable alone, so anything typed
            // there must not change the expected message.
            if (field.kind == Field::Name || !field.readUnder(choice))
                continue;
            const bool readable =
                field.kind == Field::Integer ? grammar::isReadableInteger(text) : grammar::isReadableNumber(text);
            allReadable = allReadable && readable;
        }
        // Taken before the press to show that the prompt case leaves the pane untouched.
        const QStringList before = paneLines(pane);
        dialogs.clear();

        calculate->click();

        const QStringList lines = paneLines(pane);
        const QString what = record.describe(m_seed, press);
        // Messages and error reports together: at most one per press.
        QVERIFY2(dialogs.messages.size() + dialogs.errors.size() <= 1,
                 qPrintable(what + u" | "_s + (dialogs.messages + dialogs.errors).join(u"; "_s)));
        const QString message = dialogs.messages.value(0);
        const QString error = dialogs.errors.value(0);
        // With the system prompt chosen, only the fixed message comes, and the pane stays as it
        // was.
        if (choice == 0) {
            QVERIFY2(message == kNoSystem, qPrintable(what + u" | got \""_s + message + u'"'));
            QVERIFY2(lines == before, qPrintable(what + u" | the pane changed"_s));
            continue;
        }
        // Every other choice writes a header whose second line is the chosen system's text.
        QVERIFY2(lines.value(0) == u"Технико-экономическое обоснование реконструкции ИТП"_s
                     && lines.value(1) == system->currentText(),
                 qPrintable(what + u" | header "_s + lines.mid(0, 2).join(u" / "_s)));

        // Choice 1 needs only the heating unit, choice 2 only the hot water unit, and choice 3
        // both.
        const bool unitsChosen =
            (choice == 2 || heatingUnit->currentIndex() != 0) && (choice == 1 || hotWaterUnit->currentIndex() != 0);
        // A missing unit is reported first, except for both systems, whose inputs are read first.
        QString expected;
        // Example: choice 3 with an unreadable Edit11 and no heating unit expects kConversion,
        // while choice 1 with the same inputs expects kLoadUnit.
        if (choice == 3)
            expected = !allReadable ? kConversion : !unitsChosen ? kLoadUnit : QString();
        else
            expected = !unitsChosen ? kLoadUnit : !allReadable ? kConversion : QString();
        QVERIFY2(message == expected,
                 qPrintable(what + u" | expected \""_s + expected + u"\", got \""_s + message + u'"'));
        if (!expected.isEmpty()) {
            // After a failed check only the five header lines remain.
            QVERIFY2(
                lines.size() == headerSize,
                qPrintable(
                    what
                    + u" | %1 lines where the header has %2 after a check failed"_s.arg(lines.size()).arg(headerSize)));
            continue;
        }
        // With the checks passed, an error report is allowed only if it is one of the math
        // reports.
        if (!error.isEmpty()) {
            QVERIFY2(kMathErrorReports.contains(error), qPrintable(what + u" | error report \""_s + error + u'"'));
            ++mathErrors;
        } else {
            ++completed;
        }
        QVERIFY2(lines.size() > headerSize, qPrintable(what + u" | only the header"_s));
        // Skipped when the name box or Edit3 held an inf or nan spelling, since that text may
        // appear among the lines.
        if (!typedNonFinite)
            QVERIFY2(!showsNonFinite(lines), qPrintable(what + u" | "_s + lines.join(u" / "_s).left(2000)));
    }
    // Closed by its menu action, after which the main form must be enabled again.
    findControl<QAction>(form, u"N5"_s)->trigger();
    QVERIFY(!TexOb->isVisible());
    QVERIFY(MainForm->isEnabled());
    // Requires enough completed calculations and at least one math error, so the run shows that
    // both outcomes were reached.
    QVERIFY2(completed > presses / 5 && mathErrors > 0,
             qPrintable(u"%1 calculations completed, %2 ended in a math error"_s.arg(completed).arg(mathErrors)));
}

// The report buttons with whatever the windows hold: a workbook is written and
// handed over, or the error report says why not; never a crash.
void TestMonkey::reportsOfHostileInput()
{
    CapturedDialogs dialogs;
    ReportCapture reports;
    HostileTexts random(m_seed ^ 0x4E9081);
    const char *selectionEdits[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    const char *feasibilityEdits[] = {"Edit2", "Edit3"};
    // calculate is null for the selection window, whose report button sizes first by itself; the
    // feasibility window gets its Button2 pressed first.
    struct Window {
        QWidget *form;
        const char *const *edits;
        int editCount;
        const char *calculate; // null: the report button sizes first by itself
        const char *report;
    };
    const Window windows[] = {{SelectRtForm, selectionEdits, 6, nullptr, "Button2"},
                              {TexOb, feasibilityEdits, 2, "Button2", "Button1"}};
    constexpr int kPressesEach = 30;
    int written = 0;
    QStringList refusals;
    for (int press = 0; press < 2 * kPressesEach; ++press) {
        const Window &w = windows[press / kPressesEach];
        // Press 0 opens the selection window; press 30 closes it and opens the feasibility window
        // with choice 3.
        if (press == 0) {
            MainForm->Image5Click();
        } else if (press == kPressesEach) {
            SelectRtForm->close();
            MainForm->N44Click();
            findControl<QComboBox>(TexOb, u"ComboBox3"_s)->setCurrentIndex(3); // its header is always listed
        }
        PressRecord record;
        for (int i = 0; i < w.editCount; ++i) {
            auto *edit = findControl<QLineEdit>(w.form, QString::fromLatin1(w.edits[i]));
            // Presses whose number ends in 0 or 1 (0, 1, 10, 11, …) fill every box with a
            // 100,000-character text; the others get hostile texts.
            edit->setText(press % 10 < 2 ? random.veryLongText() : random.hostile());
            record.add(QString::fromLatin1(w.edits[i]), printable(edit->text()));
        }
        if (w.calculate)
            findControl<QPushButton>(w.form, QString::fromLatin1(w.calculate))->click();
        // Cleared after the calculate press, so only the report press's dialogs and launches are
        // counted.
        dialogs.clear();
        reports.launched.clear();

        findControl<QPushButton>(w.form, QString::fromLatin1(w.report))->click();

        const QString what = record.describe(m_seed, press);
        // Exactly one outcome per press: a workbook handed over or a single error report.
        QVERIFY2(reports.launched.size() + dialogs.errors.size() == 1,
                 qPrintable(what + u" | handed over: %1, errors: "_s.arg(reports.launched.size())
                            + dialogs.errors.join(u"; "_s)));
        if (!reports.launched.isEmpty()) {
            // A workbook handed over must have content.
            QVERIFY2(QFileInfo(reports.launched.first()).size() > 0, qPrintable(what + u" | empty workbook"_s));
            ++written;
        } else {
            refusals << dialogs.errors.first();
        }
    }
    TexOb->close();
    // Each refusal reason is logged once.
    refusals.removeDuplicates();
    qInfo("%d workbooks written, refused with: %s", written, qPrintable(refusals.join(u" | "_s)));
    // At least one workbook must be written despite the hostile input.
    QVERIFY(written > 0);
}

PODBOR_GUI_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
