/*
 * Builds the plate heat-exchanger panel and reads it back. The constructor creates every field
 * pre-filled with sample values and groups the fields into titled FormGroups. arrangePanel then
 * puts four groups in a 460-pixel left column and the rest on the right. entries() copies each
 * field's text, or a drop-down's current text, into PlateExchangerEntries for plateExchangerSheet.
 * dropDownIndices() gives the selected indices that TOprList checks before writing.
 */
#include "questionnaires/plate_exchanger_panel.h"

#include "questionnaires/entry_reading.h"
#include "questionnaires/questionnaire_widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace questionnaires;

namespace {
// Width in pixels for short numeric fields; a positive width also fixes the size policy, so
// FormGroup keeps such fields together on the left instead of stretching them.
constexpr int kShort = 50;
}

PlateExchangerPanel::PlateExchangerPanel(QWidget *parent) : QFrame(parent)
{
    // Named after the TOprList member that holds this panel.
    setObjectName(QStringLiteral("Panel2"));
    // The six customer fields start with the shared sample customer rather than empty text, so the
    // sheet has values even if the user changes nothing.
    const CustomerEntries sample = sampleCustomer();

    auto *customer = new FormGroup(QStringLiteral("СВЕДЕНИЯ О ЗАКАЗЧИКЕ"), this);
    Edit21 = makeEdit(customer, "Edit21", sample.organisation);
    Edit22 = makeEdit(customer, "Edit22", sample.head);
    Edit23 = makeEdit(customer, "Edit23", sample.filledBy);
    Edit24 = makeEdit(customer, "Edit24", sample.phone);
    Edit25 = makeEdit(customer, "Edit25", sample.objectName);
    Edit26 = makeEdit(customer, "Edit26", sample.objectAddress);
    customer->addRow(QStringLiteral("Организация (предприятие)"), {Edit21});
    customer->addRow(QStringLiteral("ФИО руководителя"), {Edit22});
    customer->addRow(QStringLiteral("ФИО, должность заполнившего опросный лист"), {Edit23});
    customer->addRow(QStringLiteral("Контактный телефон, факс"), {Edit24});
    customer->addRow(QStringLiteral("Наименование объекта"), {Edit25});
    customer->addRow(QStringLiteral("Адрес объекта"), {Edit26});

    auto *carrier = new FormGroup(QStringLiteral("ТЕПЛОНОСИТЕЛЬ"), this);
    // Values such as "0,08" use a comma as the decimal mark; entries() passes them to the sheet as
    // text, exactly as typed.
    Edit27 = makeEdit(carrier, "Edit27", QStringLiteral("0,08"), kShort);
    // A quantity with a unit pairs an edit with a unit drop-down on one row, with the unit to the
    // right.
    ComboBox11 = makeDropDown(carrier, "ComboBox11", loadUnits());
    Edit28 = makeEdit(carrier, "Edit28", QStringLiteral("0,08"), kShort);
    ComboBox12 = makeDropDown(carrier, "ComboBox12", loadUnits());
    carrier->addRow(QStringLiteral("Тепловая нагрузка на отопление"), {Edit27, ComboBox11});
    carrier->addRow(QStringLiteral("Тепловая нагрузка на горячее водоснабжение"), {Edit28, ComboBox12});

    auto *heating = new FormGroup(QStringLiteral("ГРЕЮЩАЯ СРЕДА"), this);
    Edit29 = makeEdit(heating, "Edit29", QStringLiteral("115"), kShort);
    Edit30 = makeEdit(heating, "Edit30", QStringLiteral("115"), kShort);
    Edit31 = makeEdit(heating, "Edit31", QStringLiteral("0,08"), kShort);
    // Head losses take their units from the resistance unit list.
    ComboBox13 = makeDropDown(heating, "ComboBox13", headUnits());
    heating->addRow(QStringLiteral("Температура в подающем трубопроводе, С"), {Edit29});
    heating->addRow(QStringLiteral("Температура в обратном трубопроводе, С"), {Edit30});
    heating->addRow(QStringLiteral("Допустимые потери напора в теплообменнике"), {Edit31, ComboBox13});

    auto *heated = new FormGroup(QStringLiteral("НАГРЕВАЕМАЯ СРЕДА"), this);
    // The names run backwards in this group, Edit34 for the start temperature and Edit32 for the
    // head loss; entries() maps them by the same roles, so a change here must be matched there.
    Edit34 = makeEdit(heated, "Edit34", QStringLiteral("115"), kShort);
    Edit33 = makeEdit(heated, "Edit33", QStringLiteral("115"), kShort);
    Edit32 = makeEdit(heated, "Edit32", QStringLiteral("0,08"), kShort);
    ComboBox14 = makeDropDown(heated, "ComboBox14", headUnits());
    heated->addRow(QStringLiteral("Начальна температура, С"), {Edit34});
    heated->addRow(QStringLiteral("Конечная температура, С"), {Edit33});
    heated->addRow(QStringLiteral("Допустимые потери напора в теплообменнике"), {Edit32, ComboBox14});

    auto *exchanger = new FormGroup(QStringLiteral("ТРЕБОВАНИЯ К ТЕПЛООБМЕННИКУ"), this);
    // The first entry is a prompt to choose the hot-water connection scheme, not a scheme; its
    // index is reported by dropDownIndices() like any other.
    ComboBox15 = makeDropDown(exchanger, "ComboBox15",
                              {QStringLiteral("Выберите схему присоединения системы ГВС к тепловым сетям."),
                               QStringLiteral("Параллельная"), QStringLiteral("Двухступенчатая смешанная"),
                               QStringLiteral("Двухступенчатая последовательная"),
                               QStringLiteral("Наличие циркуляционного патрубка для ГВС")});
    Edit35 = makeEdit(exchanger, "Edit35", QStringLiteral("4"), kShort);
    ComboBox16 = makeDropDown(exchanger, "ComboBox16", pressureUnits());
    Edit36 = makeEdit(exchanger, "Edit36", QStringLiteral("115"), kShort);
    Edit37 = makeEdit(exchanger, "Edit37", QStringLiteral("20"), kShort);
    // A wide row has no label cell; the drop-down spans the whole width of the group.
    exchanger->addWideRow({ComboBox15});
    exchanger->addRow(QStringLiteral("Максимальное рабочее давление"), {Edit35, ComboBox16});
    exchanger->addRow(QStringLiteral("Максимальная рабочаа температура, С"), {Edit36});
    exchanger->addRow(QStringLiteral("Запас теплообменника по поверхности, не менее %"), {Edit37});

    auto *requirements = new FormGroup(QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ"), this);
    Memo2 = makeMemo(requirements, "Memo2", QString());
    // The stretch row gives the memo all the spare height of its group.
    requirements->addStretchRow(Memo2);

    Button2 = makeButton(this, "Button2", QStringLiteral("Сформировать заявку"));
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("Выход"));

    // requirements is the stretching right group, so it takes the height that the exchanger group
    // and the button row leave over.
    arrangePanel(this, 460, {customer, carrier, heating, heated}, {exchanger, requirements}, requirements, Button2,
                 BitBtn2);
}

PlateExchangerEntries PlateExchangerPanel::entries() const
{
    PlateExchangerEntries e;
    // The six customer texts are listed in the same order as the rows built above, Edit21 to
    // Edit26.
    e.customer = {Edit21->text(), Edit22->text(), Edit23->text(), Edit24->text(), Edit25->text(), Edit26->text()};
    e.heatingLoad = Edit27->text();
    e.heatingLoadUnit = ComboBox11->currentText();
    e.hotWaterLoad = Edit28->text();
    e.hotWaterLoadUnit = ComboBox12->currentText();
    e.heatingSupplyTemperature = Edit29->text();
    e.heatingReturnTemperature = Edit30->text();
    e.heatingHeadLoss = Edit31->text();
    e.heatingHeadLossUnit = ComboBox13->currentText();
    e.heatedStartTemperature = Edit34->text();
    e.heatedEndTemperature = Edit33->text();
    e.heatedHeadLoss = Edit32->text();
    e.heatedHeadLossUnit = ComboBox14->currentText();
    e.hotWaterConnection = ComboBox15->currentText();
    e.maxPressure = Edit35->text();
    e.maxPressureUnit = ComboBox16->currentText();
    e.maxTemperature = Edit36->text();
    e.surfaceMargin = Edit37->text();
    // The memo becomes a list of lines; each line later fills one full-width row on the sheet.
    e.requirements = memoLines(Memo2->toPlainText());
    return e;
}

QList<int> PlateExchangerPanel::dropDownIndices() const
{
    // Lists all six drop-downs of the panel; a box left out here would escape the completeness
    // check in TOprList::writeQuestionnaire.
    return {ComboBox11->currentIndex(), ComboBox12->currentIndex(), ComboBox13->currentIndex(),
            ComboBox14->currentIndex(), ComboBox15->currentIndex(), ComboBox16->currentIndex()};
}
