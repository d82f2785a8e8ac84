/*
 * Builds the individual heat point form as six FormGroup sections plus two buttons, keeps each
 * widget in a public pointer, and reads them back for individualHeatPointSheet. The object name
 * and address edits sit in their own object section, yet they still fill the shared
 * CustomerEntries. Two drop-downs offer "Другое" at kOtherEntryIndex, each with a free-text edit
 * that starts disabled. entries() records both the index and the text, so the sheet can pick which
 * one to print. dropDownIndices() lists all eight drop-downs for allDropDownsChosen.
 */
#include "questionnaires/individual_heat_point_panel.h"

#include "questionnaires/entry_reading.h"
#include "questionnaires/questionnaire_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace questionnaires;

namespace {
// Text for Memo3: five numbered questions, each followed by two empty lines, and then a final
// item. It has no closing line break, so memoLines keeps every one of its lines, the last one
// included.
QString proposalPrompt()
{
    // Lines 1, 5, 9, 13 and 17 end with a blank, as the form has always had them.
    return QStringLiteral("1. Атоматическое регулирование систем отопления( если да - вид и количество \n"
                          "систем в одном теплопункте.\n"
                          "\n"
                          "\n"
                          "2. Необходимость установки контрольных датчиков температуры в \n"
                          "помещениях( да/нет)\n"
                          "\n"
                          "\n"
                          "3.Автоматическое регулирование систем ГВС(если да -вид и количество \n"
                          "систем в одном теплопункте)\n"
                          "\n"
                          "\n"
                          "4. Необходимость в шкафах управления(уточнить количство - для насосов \n"
                          "отопления и ГВС)\n"
                          "\n"
                          "\n"
                          "5. Диспетчиризация систем регулирования(при возможности указать вид \n"
                          "связи - радио, GSM, выделенная линия и т.п.)\n"
                          "\n"
                          "\n"
                          "6. дополнительные требования:");
}

// Given as the last makeEdit argument for the short numeric fields.
constexpr int kShort = 34;
} // namespace

IndividualHeatPointPanel::IndividualHeatPointPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel3"));
    const CustomerEntries sample = sampleCustomer();

    auto *customer = new FormGroup(QStringLiteral("СВЕДЕНИЯ О ЗАКАЗЧИКЕ"), this);
    // Only four edits live in the customer group. Edit48 and Edit49, for the object name and
    // address, are created in the object group below.
    Edit38 = makeEdit(customer, "Edit38", sample.organisation);
    Edit39 = makeEdit(customer, "Edit39", sample.head);
    Edit40 = makeEdit(customer, "Edit40", sample.filledBy);
    Edit41 = makeEdit(customer, "Edit41", sample.phone);
    customer->addRow(QStringLiteral("Организация (предприятие)"), {Edit38});
    customer->addRow(QStringLiteral("ФИО руководителя"), {Edit39});
    customer->addRow(QStringLiteral("ФИО, должность заполнившего опросный лист"), {Edit40});
    customer->addRow(QStringLiteral("Контактный телефон, факс"), {Edit41});

    auto *object = new FormGroup(QStringLiteral("СВЕДЕНИЯ ОБ ОБЪЕКТЕ"), this);
    Edit48 = makeEdit(object, "Edit48", sample.objectName);
    Edit49 = makeEdit(object, "Edit49", sample.objectAddress);
    Edit42 = makeEdit(object, "Edit42", QStringLiteral("100"), kShort);
    Edit43 = makeEdit(object, "Edit43", QStringLiteral("5"), kShort);
    Edit44 = makeEdit(object, "Edit44", QStringLiteral("4"), kShort);
    // Index 0 is the prompt, then 1 ИТП, 2 ЦТП, 3 Технологическое оборудование and 4 Другое. Index
    // 4 must stay at kOtherEntryIndex, because the sheet compares the stored index with that
    // constant to decide whether to print Edit45 instead.
    ComboBox17 =
        makeDropDown(object, "ComboBox17",
                     {QStringLiteral("Выберите вид объекта регулирования"), QStringLiteral("ИТП"),
                      QStringLiteral("ЦТП"), QStringLiteral("Технологическое оборудование"), QStringLiteral("Другое")});
    Edit45 = makeEdit(object, "Edit45", QStringLiteral("Укажите вид объекта регулирования"));
    // Starts disabled. Its text reaches the sheet only when ComboBox17 is on index 4.
    Edit45->setEnabled(false);
    object->addRow(QStringLiteral("Наименование объекта"), {Edit48});
    object->addRow(QStringLiteral("Адрес объекта"), {Edit49});
    object->addPairsRow({{QStringLiteral("Количество квартир"), Edit42},
                         {QStringLiteral("Количество этажей"), Edit43},
                         {QStringLiteral("Количество подъездов"), Edit44}});
    // The list and its free-text alternative share one row.
    object->addWideRow({ComboBox17, Edit45});

    auto *medium = new FormGroup(QStringLiteral("РЕГУЛИРУЮЩАЯ СРЕДА"), this);
    ComboBox18 =
        makeDropDown(medium, "ComboBox18",
                     {QStringLiteral("Выберите вид теплоносителя"), QStringLiteral("Вода"), QStringLiteral("Пар")});
    // Same layout as ComboBox17: 1 ТЭЦ, 2 Котельная, 3 ЦТП and 4 Другое, with Другое at
    // kOtherEntryIndex.
    ComboBox19 = makeDropDown(medium, "ComboBox19",
                              {QStringLiteral("Выберите тип теплоисточника"), QStringLiteral("ТЭЦ"),
                               QStringLiteral("Котельная"), QStringLiteral("ЦТП"), QStringLiteral("Другое")});
    // The alternative for ComboBox19. It starts disabled, is passed with that list's addPairsRow
    // call, and is printed only when index 4 is chosen.
    Edit46 = makeEdit(medium, "Edit46", QStringLiteral("Альтернативный тип теплоисточника"));
    Edit46->setEnabled(false);
    Edit47 = makeEdit(medium, "Edit47", QStringLiteral("115"), kShort);
    Edit50 = makeEdit(medium, "Edit50", QStringLiteral("70"), kShort);
    Edit51 = makeEdit(medium, "Edit51", QStringLiteral("4"), kShort);
    ComboBox20 = makeDropDown(medium, "ComboBox20", pressureUnits());
    medium->addPairsRow({{QStringLiteral("Вид теплоносителя"), ComboBox18}});
    medium->addPairsRow({{QStringLiteral("Тип теплоисточника"), ComboBox19}}, Edit46);
    medium->addSlashRow(QStringLiteral("Температурный график тепловой сети на вводе в объект"), {Edit47, Edit50});
    medium->addRow(QStringLiteral("Перепад давления между под. и обр. трубопроводами на вводе"), {Edit51, ComboBox20});

    auto *extra = new FormGroup(QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ"), this);
    CheckBox6 = makeCheckBox(extra, "CheckBox6", QStringLiteral("Установка приборов учета тепловой энергии"));
    Edit52 = makeEdit(extra, "Edit52", QStringLiteral("Введите производителя"));
    CheckBox7 = makeCheckBox(extra, "CheckBox7",
                             QStringLiteral("Организация контроля систем регулирования с ПК, находящейся на объекте"));
    Edit53 = makeEdit(extra, "Edit53", QStringLiteral("3"), kShort);
    Edit54 = makeEdit(extra, "Edit54", QStringLiteral("4"), kShort);
    Edit55 = makeEdit(extra, "Edit55", QStringLiteral("2"), kShort);
    // Edit57 comes before Edit56 and is placed first in its row. entries() reads Edit57 as the
    // opening width and Edit56 as the height.
    Edit57 = makeEdit(extra, "Edit57", QStringLiteral("3"), kShort);
    Edit56 = makeEdit(extra, "Edit56", QStringLiteral("4"), kShort);
    extra->addWideRow({CheckBox6, Edit52});
    extra->addWideRow({CheckBox7});
    extra->addInlineSlashRow(QStringLiteral("Габариты помещения для установки (Длинна/Ширина/Высота) в метрах"),
                             {Edit53, Edit54, Edit55});
    extra->addInlineSlashRow(
        QStringLiteral("Мин. габариты проемов для доставки к месту установки (ширина/высота) в метрах"),
        {Edit57, Edit56});

    auto *systems = new FormGroup(QStringLiteral("СВЕДЕНИЯ О СИСТЕМАХ ТЕПЛОСНАБЖЕНИЯ ОБЪЕКТА"), this);
    systems->setWrappedLabelWidth(175);
    ComboBox21 = makeDropDown(systems, "ComboBox21",
                              {QStringLiteral("Выберите вид системы отопления"), QStringLiteral("Независимая"),
                               QStringLiteral("Зависимая с элеватором"), QStringLiteral("Зависимая без элеватора")});
    Edit58 = makeEdit(systems, "Edit58", QStringLiteral("1"), kShort);
    Edit59 = makeEdit(systems, "Edit59", QStringLiteral("15"), kShort);
    Edit60 = makeEdit(systems, "Edit60", QStringLiteral("50"), kShort);
    ComboBox22 =
        makeDropDown(systems, "ComboBox22",
                     {QStringLiteral("Выберите вид системы ГВС"), QStringLiteral("Открытая"), QStringLiteral("От ЦТП"),
                      QStringLiteral("Параллельная"), QStringLiteral("Двухступенчатая смешанная")});
    Edit61 = makeEdit(systems, "Edit61", QStringLiteral("55"), kShort);
    // The sheet writes the chosen text as it stands, for example "Циркуляция есть".
    ComboBox23 = makeDropDown(systems, "ComboBox23",
                              {QStringLiteral("Выберите наличие циркуляции"), QStringLiteral("Циркуляция есть"),
                               QStringLiteral("Циркуляции нет")});
    Edit62 = makeEdit(systems, "Edit62", QStringLiteral("4"), kShort);
    ComboBox24 = makeDropDown(systems, "ComboBox24", pressureUnits());
    Edit63 = makeEdit(systems, "Edit63", QStringLiteral("50"), kShort);
    systems->addRow(QStringLiteral("Вид системы отопления"), {ComboBox21});
    systems->addRow(QStringLiteral("Стат. давление системы отопления относительно теплопункта, м.вод.сб."), {Edit58});
    systems->addRow(QStringLiteral("Расчетная температура наружного воздуха для системы отопления, С"), {Edit59});
    systems->addRow(QStringLiteral("Ду трубопроводов в месте монтажа клапанов для системы отопления"), {Edit60});
    systems->addRow(QStringLiteral("Вид системы ГВС"), {ComboBox22});
    systems->addRow(QStringLiteral("Температура горячей воды, С"), {Edit61});
    systems->addRow(QStringLiteral("Наличие циркуляции в системе ГВС"), {ComboBox23});
    systems->addRow(QStringLiteral("Давление на вводе водопровода"), {Edit62, ComboBox24});
    systems->addRow(QStringLiteral("Ду трубопроводов в месте монтажа клапанов для системы ГВС"), {Edit63});

    auto *proposal = new FormGroup(QStringLiteral("ПРЕДЛОЖЕНИЕ ЗАКАЗЧИКА ПО СИСТЕМАМ РЕГУЛИРОВАНИЯ"), this);
    // Starts with the prompt text. Whatever lines the memo holds when entries() runs go to the
    // sheet, prompt lines included if the user leaves them.
    Memo3 = makeMemo(proposal, "Memo3", proposalPrompt());
    proposal->addStretchRow(Memo3);

    Button3 = makeButton(this, "Button3", QStringLiteral("Сформировать заявку"));
    BitBtn3 = makeButton(this, "BitBtn3", QStringLiteral("Выход"));

    // Four groups go in the first list and two in the second. The proposal group is also passed
    // again on its own.
    arrangePanel(this, 565, {customer, object, medium, extra}, {systems, proposal}, proposal, Button3, BitBtn3);
}

// Reads every widget at call time and validates nothing. Drop-downs left on their prompt yield the
// prompt text.
IndividualHeatPointEntries IndividualHeatPointPanel::entries() const
{
    IndividualHeatPointEntries e;
    // Filled by position in CustomerEntries order, with Edit48 and Edit49 supplying objectName and
    // objectAddress.
    e.customer = {Edit38->text(), Edit39->text(), Edit40->text(), Edit41->text(), Edit48->text(), Edit49->text()};
    e.flats = Edit42->text();
    e.floors = Edit43->text();
    e.entrances = Edit44->text();
    // Both the index and the text are kept. The sheet tests the index against kOtherEntryIndex and
    // then prints either this text or otherObjectKind.
    e.objectKindIndex = ComboBox17->currentIndex();
    e.objectKind = ComboBox17->currentText();
    // Read whether or not the edit is enabled. QLineEdit::text does not depend on the enabled
    // state.
    e.otherObjectKind = Edit45->text();
    e.carrier = ComboBox18->currentText();
    e.sourceKindIndex = ComboBox19->currentIndex();
    e.sourceKind = ComboBox19->currentText();
    e.otherSourceKind = Edit46->text();
    e.supplyTemperature = Edit47->text();
    e.returnTemperature = Edit50->text();
    e.differentialPressure = Edit51->text();
    e.differentialPressureUnit = ComboBox20->currentText();
    e.heatingSystem = ComboBox21->currentText();
    e.staticPressure = Edit58->text();
    e.outdoorTemperature = Edit59->text();
    e.heatingPipeSize = Edit60->text();
    e.hotWaterSystem = ComboBox22->currentText();
    e.hotWaterTemperature = Edit61->text();
    e.circulation = ComboBox23->currentText();
    e.waterMainPressure = Edit62->text();
    e.waterMainPressureUnit = ComboBox24->currentText();
    e.hotWaterPipeSize = Edit63->text();
    e.meterInstalled = CheckBox6->isChecked();
    e.meterMaker = Edit52->text();
    e.pcMonitoring = CheckBox7->isChecked();
    e.roomLength = Edit53->text();
    e.roomWidth = Edit54->text();
    e.roomHeight = Edit55->text();
    e.openingWidth = Edit57->text();
    e.openingHeight = Edit56->text();
    e.proposal = memoLines(Memo3->toPlainText());
    return e;
}

// Eight indices, one for each ComboBox field of the panel. A value of 0, or -1 for an empty combo,
// makes allDropDownsChosen return false.
QList<int> IndividualHeatPointPanel::dropDownIndices() const
{
    return {ComboBox17->currentIndex(), ComboBox18->currentIndex(), ComboBox19->currentIndex(),
            ComboBox20->currentIndex(), ComboBox21->currentIndex(), ComboBox22->currentIndex(),
            ComboBox23->currentIndex(), ComboBox24->currentIndex()};
}
