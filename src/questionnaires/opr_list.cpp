/*
 * Runs the questionnaire window. The constructor stacks three full-size panels at the same place,
 * shows Panel3 by default and wires each panel's controls to the handlers here. On each
 * programmatic show, FormShow reads the window caption and leaves only the matching panel visible.
 * Each action button goes through writeQuestionnaire. That method stops with a message unless
 * every drop-down of that panel is chosen; otherwise it hands XLApp and a sheet-building callback
 * to ui::ReportAction::run.
 */
#include "questionnaires/opr_list.h"

#include "questionnaires/block_heat_point_panel.h"
#include "questionnaires/entry_reading.h"
#include "questionnaires/individual_heat_point_panel.h"
#include "questionnaires/plate_exchanger_panel.h"
#include "ui/messages.h"
#include "ui/placement.h"
#include "ui/report_action.h"
#include "ui/task_window.h"
#include "ui/window_look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using namespace questionnaires;

namespace {
// Fixed client area in pixels; each panel gets exactly this geometry, so the three overlap at the
// origin.
constexpr int kClientWidth = 987;
constexpr int kClientHeight = 441;
} // namespace

QString TOprList::individualHeatPointCaption()
{
    return QStringLiteral("Опросный лист индивидульного теплового пункта");
}
QString TOprList::blockHeatPointCaption() { return QStringLiteral("Опросный лист блочного теплового пункта"); }
QString TOprList::plateExchangerCaption() { return QStringLiteral("Опросный лист пластинчатого теплообменника"); }

TOprList::TOprList(QWidget *parent) : QDialog(parent)
{
    ui::setUpSecondaryWindow(this, QStringLiteral("OprList"), QStringLiteral("Заполнение опросного листа"), Qt::Dialog);
    ui::setFixedClientSize(this, kClientWidth, kClientHeight);
    ui::installTaskWindowRoutine(this);

    // Stacked in this order; only the presented one is visible.
    Panel1 = new BlockHeatPointPanel(this);
    Panel2 = new PlateExchangerPanel(this);
    Panel3 = new IndividualHeatPointPanel(this);
    // All three are hidden first, so only Panel3 is visible after the show below; FormShow
    // replaces that choice when the caption names a panel.
    for (QFrame *panel :
         {static_cast<QFrame *>(Panel1), static_cast<QFrame *>(Panel2), static_cast<QFrame *>(Panel3)}) {
        panel->setGeometry(0, 0, kClientWidth, kClientHeight);
        panel->hide();
    }
    Panel3->show();

    // Both maker check boxes share one handler, which tells them apart by the sender passed in.
    connect(Panel1->CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(Panel1->CheckBox1); });
    connect(Panel3->CheckBox6, &QCheckBox::toggled, this, [this] { CheckBox1Click(Panel3->CheckBox6); });
    connect(Panel3->ComboBox17, &QComboBox::currentIndexChanged, this, &TOprList::ComboBox17Change);
    connect(Panel3->ComboBox19, &QComboBox::currentIndexChanged, this, &TOprList::ComboBox19Change);
    connect(Panel1->Button1, &QPushButton::clicked, this, &TOprList::Button1Click);
    connect(Panel2->Button2, &QPushButton::clicked, this, &TOprList::Button2Click);
    connect(Panel3->Button3, &QPushButton::clicked, this, &TOprList::Button3Click);
    // The three exit buttons only close the dialog; nothing is written.
    for (QPushButton *exit : {Panel1->BitBtn1, Panel2->BitBtn2, Panel3->BitBtn3})
        connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void TOprList::showEvent(QShowEvent *event)
{
    // Only non-spontaneous shows, the ones the program causes by calling show, re-pick the panel;
    // a show from the window system, such as restoring a minimised window, keeps the current
    // panel.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TOprList::FormShow()
{
    const QString caption = windowTitle();
    QFrame *presented = nullptr;
    if (caption == individualHeatPointCaption())
        presented = Panel3;
    else if (caption == plateExchangerCaption())
        presented = Panel2;
    else if (caption == blockHeatPointCaption())
        presented = Panel1;
    if (!presented)
        return; // not opened by the hub: keep what is shown
    // Example: with the caption set to plateExchangerCaption(), presented is Panel2, so Panel2 is
    // shown and Panel1 and Panel3 are hidden.
    for (QFrame *panel : {static_cast<QFrame *>(Panel1), static_cast<QFrame *>(Panel2), static_cast<QFrame *>(Panel3)})
        panel->setVisible(panel == presented);
}

void TOprList::CheckBox1Click(QCheckBox *sender)
{
    // Any sender other than Panel1's check box is taken as Panel3's; the maker field is editable
    // only while its box is ticked.
    QLineEdit *maker = sender == Panel1->CheckBox1 ? Panel1->Edit15 : Panel3->Edit52;
    maker->setEnabled(sender->isChecked());
}

void TOprList::ComboBox17Change()
{
    // The typed object kind is editable only while the drop-down sits on the "Другое" entry;
    // ComboBox19Change does the same for the heat source field.
    Panel3->Edit45->setEnabled(Panel3->ComboBox17->currentIndex() == kOtherEntryIndex);
}

void TOprList::ComboBox19Change()
{
    Panel3->Edit46->setEnabled(Panel3->ComboBox19->currentIndex() == kOtherEntryIndex);
}

void TOprList::writeQuestionnaire(const QList<int> &dropDownIndices,
                                  const std::function<spreadsheet::SheetReport()> &buildReport)
{
    // On an incomplete choice the user gets an information message, and no workbook is started.
    if (!allDropDownsChosen(dropDownIndices)) {
        ui::Messages::show(incompleteChoiceMessage(), ui::Messages::Icon::Information);
        return;
    }
    // The sheet is passed as a callback, so the panel's entries and the fill-in time are read when
    // it is invoked, not when the button is clicked.
    ui::ReportAction::run(XLApp, buildReport);
}

void TOprList::Button1Click()
{
    // Panel1 is the block heat-point panel, so its entries go to blockHeatPointSheet; Button2Click
    // and Button3Click pair Panel2 and Panel3 with their own sheets the same way.
    writeQuestionnaire(Panel1->dropDownIndices(),
                       [this] { return blockHeatPointSheet(Panel1->entries(), QDateTime::currentDateTime()); });
}

void TOprList::Button2Click()
{
    writeQuestionnaire(Panel2->dropDownIndices(),
                       [this] { return plateExchangerSheet(Panel2->entries(), QDateTime::currentDateTime()); });
}

void TOprList::Button3Click()
{
    writeQuestionnaire(Panel3->dropDownIndices(),
                       [this] { return individualHeatPointSheet(Panel3->entries(), QDateTime::currentDateTime()); });
}
