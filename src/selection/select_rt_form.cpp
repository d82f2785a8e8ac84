/*
 * Runs the selection window for the four sizing variants. The window title holds the variant's
 * caption, and variantPane maps it to the description pane shown on each non-spontaneous show. The
 * regulator lists are enabled only while none of the three full-size panes covers them.
 * "Подобрать" collects the edits and list indices into SelectionFormValues, runs runSizingAction
 * and puts its lines in Memo2. Printing rebuilds the lines from Memo2's text, together with the
 * edits and the units' texts, into a sizing report; it sizes first if Memo2 is empty.
 */
#include "selection/select_rt_form.h"

#include "common/units.h"
#include "selection/regulator_sizing.h"
#include "selection/selection_variant.h"
#include "selection/sizing_action.h"
#include "selection/sizing_report.h"
#include "ui/controls.h"
#include "ui/fixed_texts.h"
#include "ui/messages.h"
#include "ui/placement.h"
#include "ui/report_action.h"
#include "ui/task_window.h"
#include "ui/window_look.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include <iterator>

namespace {
// Fixed client size in pixels; the control rectangles below are laid out for it.
constexpr int kClientWidth = 946;
constexpr int kClientHeight = 445;

using ui::makeButton;
using ui::makeEdit;
using ui::makePane;
using ui::makePickList;
} // namespace

TSelectRtForm::TSelectRtForm(QWidget *parent) : QMainWindow(parent)
{
    // The title starts as the shut-off valve's caption, and variantPane later reads the variant
    // from whatever the title holds.
    ui::setUpSecondaryWindow(this, QStringLiteral("SelectRtForm"), selection::captionOf(SelectionVariant::ShutOffValve),
                             Qt::Window);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    createControls(client);
    createLabels(client);
    chainTabOrder();

    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    N4 = new QAction(QStringLiteral("Выход"), bar);
    N4->setObjectName(QStringLiteral("N4"));
    bar->addAction(N4);
    connect(N4, &QAction::triggered, this, &TSelectRtForm::N4Click);

    ui::setFixedClientSize(this, kClientWidth, kClientHeight);
    // Unlike the others, it opens in the middle of the screen.
    ui::installTaskWindowRoutine(this, ui::Placement::OnScreen);
}

void TSelectRtForm::createControls(QWidget *client)
{
    // Created back to front: the regulator lists lie under the description panes.
    ComboBox5 = makePickList(client, "ComboBox5", selection::regulatorTypes().items(), {8, 296, 489, 21});
    // Created before the panes so that the panes stack above them. Memo5 is shorter, 281 px, so
    // the lists at y 296 and 328 stay visible under it.
    ComboBox6 = makePickList(client, "ComboBox6", selection::regulatorRanges().items(), {8, 328, 489, 21});

    const QRect fullPane(0, 0, 505, 417);
    Memo1 = makePane(client, "Memo1", ui::FixedTexts::resourceText(QStringLiteral("selection_hydro_elevator")), true,
                     fullPane);
    Memo3 = makePane(client, "Memo3", ui::FixedTexts::resourceText(QStringLiteral("selection_shut_off_valve")), true,
                     fullPane);
    Memo4 = makePane(client, "Memo4", ui::FixedTexts::resourceText(QStringLiteral("selection_mixing_valve")), true,
                     fullPane);
    Memo5 = makePane(client, "Memo5", ui::FixedTexts::resourceText(QStringLiteral("selection_regulator")), false,
                     {0, 0, 505, 281});
    // Also sets the regulator lists' enabled state, which needs the lists created above.
    hideDescriptionPanes();

    BitBtn1 = makeButton(client, "BitBtn1", QStringLiteral("Выход"), {0, 424, 953, 17});
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    Edit1 = makeEdit(client, "Edit1", QStringLiteral("4"), {744, 40, 65, 21});
    ComboBox2 = makePickList(client, "ComboBox2", units::pressure().items(), {816, 40, 129, 21});
    Edit2 = makeEdit(client, "Edit2", QStringLiteral("3,8"), {744, 64, 65, 21});
    ComboBox3 = makePickList(client, "ComboBox3", units::pressure().items(), {815, 64, 130, 21});
    Edit3 = makeEdit(client, "Edit3", QStringLiteral("115"), {744, 88, 89, 21});
    Edit4 = makeEdit(client, "Edit4", QStringLiteral("70"), {856, 88, 81, 21});
    Edit5 = makeEdit(client, "Edit5", QStringLiteral("0,08"), {744, 112, 65, 21});
    ComboBox4 = makePickList(client, "ComboBox4", units::load().items(), {816, 112, 129, 21});
    Edit6 = makeEdit(client, "Edit6", QStringLiteral("1"), {744, 136, 65, 21});
    ComboBox1 = makePickList(client, "ComboBox1", units::resistance().items(), {816, 136, 129, 21});

    Button1 = makeButton(client, "Button1", QStringLiteral("Подобрать"), {512, 160, 433, 17});
    connect(Button1, &QPushButton::clicked, this, &TSelectRtForm::Button1Click);
    Memo2 = makePane(client, "Memo2", QString(), true, {512, 184, 433, 209});
    Button2 = makeButton(client, "Button2", QStringLiteral("Распечатать результат подбора"), {512, 400, 441, 17});
    connect(Button2, &QPushButton::clicked, this, &TSelectRtForm::Button2Click);
}

void TSelectRtForm::createLabels(QWidget *client)
{
    QFont large = font();
    large.setPointSize(12);
    const ui::LabelAt labels[] = {
        {"Label2", u"Введите исходные переметры", 624, 8},
        {"Label4", u"Давление на входе системы", 512, 40},
        {"Label5", u"Давление на выходе системы", 512, 64},
        {"Label6", u"Температурный график", 512, 88},
        {"Label7", u"/", 840, 88},
        {"Label8", u"Тепловая нагрузка", 512, 112},
        {"Label1", u"Сопротивление системы", 512, 136},
    };
    // Labels are lowered only after placement, so each one sits under any input that overlaps it.
    for (QLabel *label : ui::placeLabels(client, labels, large))
        label->lower(); // never over an input it sits beside
    // Relies on placeLabels having given each label its object name, "Label2" included.
    auto *heading = client->findChild<QLabel *>(QStringLiteral("Label2"));
    QPalette red = heading->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    heading->setPalette(red);
}

void TSelectRtForm::chainTabOrder()
{
    QWidget *const order[] = {BitBtn1, Memo1, Edit1,     ComboBox2, Edit2,     ComboBox3, Edit3,
                              Edit4,   Edit5, ComboBox4, Edit6,     ComboBox1, Button1,   Memo2,
                              Button2, Memo3, Memo4,     Memo5,     ComboBox5, ComboBox6};
    // Chains neighbouring pairs, so focus moves in the array's order.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QPlainTextEdit *TSelectRtForm::variantPane() const
{
    // A title that is no known caption gives no pane, and then every description stays hidden.
    const std::optional<SelectionVariant> variant = selection::variantOfCaption(windowTitle());
    if (!variant)
        return nullptr;
    switch (*variant) {
    case SelectionVariant::HydroElevator:
        return Memo1;
    case SelectionVariant::ShutOffValve:
        return Memo3;
    case SelectionVariant::MixingValve:
        return Memo4;
    case SelectionVariant::Regulator:
        return Memo5;
    }
    return nullptr;
}

void TSelectRtForm::hideDescriptionPanes()
{
    for (QPlainTextEdit *pane : {Memo1, Memo3, Memo4, Memo5})
        pane->hide();
    updateRegulatorLists();
}

void TSelectRtForm::updateRegulatorLists()
{
    // Memo5 is left out because it does not reach the lists, so only the regulator variant, or no
    // pane at all, leaves them usable.
    const bool covered = !Memo1->isHidden() || !Memo3->isHidden() || !Memo4->isHidden();
    ComboBox5->setEnabled(!covered);
    ComboBox6->setEnabled(!covered);
}

void TSelectRtForm::showEvent(QShowEvent *event)
{
    // Only shows the program asks for reset the window. A spontaneous show, for example a restore
    // from the window system, keeps the results.
    if (!event->spontaneous())
        FormShow();
    QMainWindow::showEvent(event);
}

void TSelectRtForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TSelectRtForm::FormShow()
{
    hideDescriptionPanes();
    if (QPlainTextEdit *pane = variantPane())
        pane->show();
    // Redone after the variant's pane is shown, because hideDescriptionPanes set the state while
    // every pane was hidden.
    updateRegulatorLists();
    Memo2->clear();
}

void TSelectRtForm::FormClose() { hideDescriptionPanes(); }

void TSelectRtForm::N4Click()
{
    hideDescriptionPanes();
    close();
}

SelectionFormValues TSelectRtForm::formValues() const
{
    SelectionFormValues v;
    v.caption = windowTitle();
    v.inletPressure = Edit1->text();
    v.outletPressure = Edit2->text();
    v.supplyTemperature = Edit3->text();
    v.returnTemperature = Edit4->text();
    v.load = Edit5->text();
    v.resistance = Edit6->text();
    v.resistanceUnit = ComboBox1->currentIndex();
    v.inletPressureUnit = ComboBox2->currentIndex();
    v.outletPressureUnit = ComboBox3->currentIndex();
    v.loadUnit = ComboBox4->currentIndex();
    // Index 0 is each list's prompt. The sizing treats it as "not chosen".
    v.regulatorType = ComboBox5->currentIndex();
    v.regulatorRange = ComboBox6->currentIndex();
    return v;
}

void TSelectRtForm::Button1Click()
{
    Memo2->clear();
    const SizingActionResult result = selection::runSizingAction(formValues());
    Memo2->setPlainText(result.lines.join(u'\n'));
    if (!result.message.isEmpty())
        ui::Messages::show(result.message);
}

QStringList TSelectRtForm::resultLines() const
{
    const QString text = Memo2->toPlainText();
    // An empty pane gives no lines; otherwise split would return one empty line.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TSelectRtForm::Button2Click()
{
    // A report of nothing would be useless: size first, whatever that gives.
    if (Memo2->toPlainText().isEmpty())
        Button1Click();

    SizingReportSources sources;
    sources.caption = windowTitle();
    sources.inletPressure = Edit1->text();
    // The report takes the units as the lists show them, while the sizing itself takes their
    // indices.
    sources.inletPressureUnit = ComboBox2->currentText();
    sources.outletPressure = Edit2->text();
    sources.outletPressureUnit = ComboBox3->currentText();
    sources.supplyTemperature = Edit3->text();
    sources.returnTemperature = Edit4->text();
    sources.load = Edit5->text();
    sources.loadUnit = ComboBox4->currentText();
    sources.resistance = Edit6->text();
    sources.resistanceUnit = ComboBox1->currentText();
    sources.resultLines = resultLines();
    sources.madeAt = QDateTime::currentDateTime();
    ui::ReportAction::run(XLApp, [&sources] { return selection::buildSizingReport(sources); });
}
