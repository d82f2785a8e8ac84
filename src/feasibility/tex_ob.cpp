/*
 * Runs the feasibility window: it builds the controls, gathers their texts and routes the menu and
 * button actions. A calculation passes the texts, the chosen system and the shared TeoBlank to
 * runTeoStudy. It then applies the result in order: the record, the pane lines with their payback,
 * the message and the error report. Saving reads the inputs into TeoBlank as if for both systems,
 * and loading refills the controls from a file. Export and the summary each build a workbook
 * through the report action with XLApp. TeoBlank is shared by the calculation, saving, loading and
 * export.
 */
#include "feasibility/tex_ob.h"

#include "common/numbers.h"
#include "common/one_line_text.h"
#include "common/units.h"
#include "feasibility/teo_blank_file.h"
#include "feasibility/teo_inputs.h"
#include "feasibility/teo_listing.h"
#include "feasibility/teo_report.h"
#include "feasibility/teo_study.h"
#include "feasibility/teo_summary.h"
#include "feasibility/teo_summary_report.h"
#include "ui/error_report.h"
#include "ui/file_dialogs.h"
#include "ui/messages.h"
#include "ui/placement.h"
#include "ui/report_action.h"
#include "ui/task_window.h"
#include "ui/window_look.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTextBlock>

using namespace feasibility;

TTeoBlank TeoBlank;

namespace {
// Pairs of caption and pattern separated by bars; the window's every file dialog uses them, with
// teo as the suffix.
const QString blankFilter = QStringLiteral("Файл ТЭО|*.teo|Все файлы|*.*");
const QString blankSuffix = QStringLiteral("teo");
} // namespace

TTexOb::TTexOb(QWidget *parent) : QMainWindow(parent)
{
    ui::setUpSecondaryWindow(this, QStringLiteral("TexOb"), QStringLiteral("Технико-экономическое обоснование"),
                             Qt::Window);

    // The menu and the three areas are made first, because the window is sized after them and the
    // Edit2 connection needs Edit2 to exist.
    createMenu();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    createLeftColumn(client);
    createHeatingGroup(client);
    createHotWaterGroup(client);
    ui::setFixedClientSize(this, 953, 427);
    ui::installTaskWindowRoutine(this);

    // The object name is one line: a pasted line break or other control
    // character shows as a space at once, as it will in the pane and sheet.
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Only a changed text is set again. The textChanged that setText fires then finds the text
        // unchanged and returns, so the handler does not loop.
        const QString line = oneLineText(text);
        if (line == text)
            return;
        const int cursor = Edit2->cursorPosition();
        Edit2->setText(line);
        Edit2->setCursorPosition(cursor);
    });
}

void TTexOb::N5Click() { close(); }

void TTexOb::ComboBox3Change()
{
    const int choice = ComboBox3->currentIndex();
    // The combined choice enables both groups and only the total cost edit. Each single-system
    // choice enables its own group and its own cost edit, and NoSystem disables them all.
    const bool heating = choice == Heating || choice == HeatingAndHotWater;
    const bool hotWater = choice == HotWater || choice == HeatingAndHotWater;
    GroupBox1->setEnabled(heating);
    GroupBox2->setEnabled(hotWater);
    Label14->setEnabled(choice == HeatingAndHotWater);
    Edit14->setEnabled(choice == HeatingAndHotWater);
    Label12->setEnabled(choice == Heating);
    Edit13->setEnabled(choice == Heating);
    Label6->setEnabled(choice == HotWater);
    Edit7->setEnabled(choice == HotWater);
}

double TTexOb::TranslateLoad(int unitIndex, double value) const { return translateLoad(unitIndex, value); }

feasibility::TeoInputTexts TTexOb::inputTexts() const
{
    TeoInputTexts texts;
    texts.objectName = Edit2->text();
    texts.gkalPrice = Edit3->text();
    texts.days = Edit4->text();
    texts.costTotal = Edit14->text();
    texts.loadOt = Edit11->text();
    texts.loadOtUnit = ComboBox4->currentIndex();
    texts.tempExist = Edit16->text();
    texts.tempReq = Edit17->text();
    texts.tempNight = Edit8->text();
    texts.tempOutMean = Edit9->text();
    texts.tempOutCold = Edit10->text();
    texts.nightSetback = CheckBox2->isChecked();
    texts.nightStart = ComboBox2->currentText();
    texts.nightEnd = ComboBox5->currentText();
    texts.holidays = Edit15->text();
    texts.costOt = Edit13->text();
    texts.loadGvs = Edit12->text();
    texts.loadGvsUnit = ComboBox1->currentIndex();
    texts.tempHot = Edit1->text();
    texts.tempColdSummer = Edit5->text();
    texts.tempColdWinter = Edit6->text();
    texts.nightSetbackGvs = CheckBox1->isChecked();
    texts.costGvs = Edit7->text();
    return texts;
}

bool TTexOb::ReadData()
{
    // readTeoInputs reads into the shared TeoBlank; when it fails, the conversion message is shown
    // and false returned.
    if (readTeoInputs(inputTexts(), ComboBox3->currentIndex(), TeoBlank))
        return true;
    ui::Messages::show(conversionMessage());
    return false;
}

void TTexOb::appendLines(const QStringList &lines)
{
    for (const QString &line : lines)
        Memo1->appendPlainText(line);
}

void TTexOb::Button2Click()
{
    const TeoStudyResult study =
        feasibility::runTeoStudy({inputTexts(), ComboBox3->currentIndex(), ComboBox3->currentText()}, TeoBlank);
    // The returned record is kept even when the study stopped, so fields read before a bad one are
    // stored.
    TeoBlank = study.record;
    // The pane and the shown payback change together, so the export charts the payback of what the
    // pane shows. Without pane lines, both keep their old values.
    if (study.paneLines) {
        Memo1->clear();
        appendLines(*study.paneLines);
        m_shownPayback = study.payback;
    }
    if (!study.message.isEmpty())
        ui::Messages::show(study.message);
    // The error report comes after the pane and the message, as the result's fields order it.
    if (study.error)
        ui::ErrorReport::show(MathError(*study.error).text());
}

void TTexOb::setChoiceQuietly(int choice)
{
    // Blocking the signals keeps ComboBox3Change from running, so the enabled states do not follow
    // the temporary choice.
    const QSignalBlocker quiet(ComboBox3);
    ComboBox3->setCurrentIndex(choice);
}

void TTexOb::N2Click()
{
    // A blank keeps the inputs of both systems, so they are read as for both;
    // the enabled states stay as the user's choice set them.
    const int choice = ComboBox3->currentIndex();
    setChoiceQuietly(HeatingAndHotWater);
    // The guard puts the user's choice back on every return: after a failed read, a cancelled
    // dialog or a save.
    const auto restoreChoice = qScopeGuard([this, choice] { setChoiceQuietly(choice); });

    // The inputs are read before any file is chosen; on bad input ReadData shows its own message
    // first, then this one.
    if (!ReadData()) {
        ui::Messages::show(QStringLiteral("Не удалось сохранить. Неправильный ввод данных."));
        return;
    }
    const QString path = ui::FileDialogs::getSaveFileName(this, blankFilter, blankSuffix);
    if (path.isEmpty())
        return;
    ui::ErrorReport::guarded([&path] { saveBlankFile(path, TeoBlank); });
}

void TTexOb::N3Click()
{
    const QString path = ui::FileDialogs::getOpenFileName(this, blankFilter, blankSuffix);
    if (path.isEmpty())
        return;
    ui::ErrorReport::guarded([this, &path] {
        // If loadBlankFile throws, neither the record nor the controls change, because the
        // assignment never happens.
        TeoBlank = loadBlankFile(path);
        fillControls(TeoBlank);
    });
}

// The indoor temperatures, the night hours and the holidays are not put back:
// their controls keep what they show.
void TTexOb::fillControls(const TTeoBlank &b)
{
    Edit2->setText(oneLineText(b.ObjectName));
    Edit3->setText(formatGeneral(b.GkalPrice));
    Edit4->setText(QString::number(b.Days));
    Edit11->setText(formatGeneral(b.LoadOt));
    // Both unit pickers are set to the working unit's index, not to any value from the blank.
    ComboBox4->setCurrentIndex(units::workingUnitIndex(units::load()));
    Edit9->setText(formatGeneral(b.TempOutMean));
    Edit10->setText(formatGeneral(b.TempOutCold));
    CheckBox2->setChecked(b.NightSetback);
    Edit13->setText(formatGeneral(b.CostOt));
    Edit12->setText(formatGeneral(b.LoadGvs));
    ComboBox1->setCurrentIndex(units::workingUnitIndex(units::load()));
    Edit5->setText(formatGeneral(b.TempColdSummer));
    Edit6->setText(formatGeneral(b.TempColdWinter));
    CheckBox1->setChecked(b.NightSetbackGvs);
    Edit7->setText(formatGeneral(b.CostGvs));
    Edit1->setText(formatGeneral(b.TempHot));
    Edit14->setText(formatGeneral(b.CostTotal));
}

// The pane's lines as appended, no-break spaces kept (the pane's plain text
// would turn them into blanks).
QStringList TTexOb::paneLines() const
{
    QStringList lines;
    // Walks the document's blocks, one per appended line, taking each block's raw text.
    for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

void TTexOb::Button1Click()
{
    // An empty pane means no calculation has filled it, so there is nothing to export.
    if (Memo1->document()->isEmpty()) {
        ui::Messages::show(QStringLiteral("Расчитайте ТЭО."));
        return;
    }
    ui::ReportAction::runWorkbook(
        XLApp, [this] { return teoWorkbookReport(paneLines(), TeoBlank.ObjectName, m_shownPayback); });
}

void TTexOb::N6Click()
{
    const QStringList paths = ui::FileDialogs::getOpenFileNames(this, blankFilter, blankSuffix);
    if (paths.isEmpty())
        return;
    // The window's inputs and pane stay as they are: the blanks are studied on their own.
    ui::ReportAction::runWorkbook(XLApp, [&paths] {
        // The rows are studied once and serve both the table and the totals; the current time is
        // stamped on the sheet.
        const QList<SummaryRow> rows = feasibility::studyBlanks(feasibility::readSummarySources(paths));
        return feasibility::summaryReport(rows, feasibility::summaryTotals(rows), QDateTime::currentDateTime());
    });
}
