/*
 * Builds the block heat point form as four titled FormGroup sections plus two buttons, keeps every
 * widget in a public pointer field, and reads the form back on demand. The constructor must run
 * before anything else, because entries() and dropDownIndices() dereference those pointers without
 * checks. entries() copies each field's current text, drop-down text or check state into a
 * BlockHeatPointEntries, which blockHeatPointSheet takes. dropDownIndices() gives the current
 * index of every drop-down for allDropDownsChosen, so a caller can hold the sheet back while any
 * list still shows its prompt.
 */
#include "questionnaires/block_heat_point_panel.h"

#include "questionnaires/entry_reading.h"
#include "questionnaires/questionnaire_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace questionnaires;

namespace {
// Given as the last makeEdit argument for the short numeric fields; the individual panel uses its
// own value of 34.
constexpr int kShort = 40;
}

BlockHeatPointPanel::BlockHeatPointPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    // Read once here; its six fields seed the customer edits below.
    const CustomerEntries sample = sampleCustomer();

    auto *customer = new FormGroup(QStringLiteral("СВЕДЕНИЯ О ЗАКАЗЧИКЕ"), this);
    // Widgets are created first and rows are added afterwards. The addRow calls list the edits in
    // the same order as CustomerEntries, which entries() relies on when it fills that struct by
    // position.
    Edit1 = makeEdit(customer, "Edit1", sample.organisation);
    Edit2 = makeEdit(customer, "Edit2", sample.head);
    Edit3 = makeEdit(customer, "Edit3", sample.filledBy);
    Edit4 = makeEdit(customer, "Edit4", sample.phone);
    Edit5 = makeEdit(customer, "Edit5", sample.objectName);
    Edit6 = makeEdit(customer, "Edit6", sample.objectAddress);
    customer->addRow(QStringLiteral("Организация (предприятие)"), {Edit1});
    customer->addRow(QStringLiteral("ФИО руководителя"), {Edit2});
    customer->addRow(QStringLiteral("ФИО, должность заполнившего опросный лист"), {Edit3});
    customer->addRow(QStringLiteral("Контактный телефон, факс"), {Edit4});
    customer->addRow(QStringLiteral("Наименование объекта"), {Edit5});
    customer->addRow(QStringLiteral("Адрес объекта"), {Edit6});

    auto *loads = new FormGroup(QStringLiteral("ТЕПЛОВЫЕ НАГРУЗКИ"), this);
    // Numeric defaults use a decimal comma, as in "0,08". entries() passes the text through
    // without parsing, so the sheet shows exactly what was typed.
    Edit7 = makeEdit(loads, "Edit7", QStringLiteral("0,08"), kShort);
    // ComboBox4 pairs with Edit7 and ComboBox2 with Edit8, so the numbers do not follow row order.
    // Keep the addRow calls and entries() matched by name, not by number.
    ComboBox4 = makeDropDown(loads, "ComboBox4", loadUnits());
    Edit8 = makeEdit(loads, "Edit8", QStringLiteral("0,08"), kShort);
    ComboBox2 = makeDropDown(loads, "ComboBox2", loadUnits());
    // Index 0 of each literal list is a prompt such as "Выберите среду". allDropDownsChosen
    // rejects index 0, so a new list must keep a prompt there, or its first real entry would count
    // as unchosen.
    ComboBox1 = makeDropDown(loads, "ComboBox1",
                             {QStringLiteral("Выберите среду"), QStringLiteral("Вода"), QStringLiteral("Пар")});
    Edit9 = makeEdit(loads, "Edit9", QStringLiteral("115"), kShort);
    Edit10 = makeEdit(loads, "Edit10", QStringLiteral("70"), kShort);
    Edit11 = makeEdit(loads, "Edit11", QStringLiteral("4"), kShort);
    ComboBox3 = makeDropDown(loads, "ComboBox3", pressureUnits());
    Edit12 = makeEdit(loads, "Edit12", QStringLiteral("3,8"), kShort);
    ComboBox5 = makeDropDown(loads, "ComboBox5", pressureUnits());
    ComboBox6 =
        makeDropDown(loads, "ComboBox6",
                     {QStringLiteral("Выберите систему"), QStringLiteral("Независимая"), QStringLiteral("Зависимая")});
    ComboBox7 = makeDropDown(loads, "ComboBox7",
                             {QStringLiteral("Выберите тип системы"), QStringLiteral("С элеваторным узлом"),
                              QStringLiteral("С насосами смешения")});
    ComboBox8 = makeDropDown(loads, "ComboBox8",
                             {QStringLiteral("Выберите тип системы"), QStringLiteral("Открытая"),
                              QStringLiteral("Параллельная"), QStringLiteral("Двухступенчатая смешанная")});
    Edit13 = makeEdit(loads, "Edit13", QStringLiteral("55"), kShort);
    Edit14 = makeEdit(loads, "Edit14", QStringLiteral("4"), kShort);
    ComboBox9 = makeDropDown(loads, "ComboBox9", pressureUnits());
    ComboBox10 = makeDropDown(loads, "ComboBox10",
                              {QStringLiteral("Выберите параметр"), QStringLiteral("Да"), QStringLiteral("Нет")});
    loads->addRow(QStringLiteral("На отопление"), {Edit7, ComboBox4});
    loads->addRow(QStringLiteral("На горячее водоснабжение"), {Edit8, ComboBox2});
    loads->addRow(QStringLiteral("Греющая среда"), {ComboBox1});
    // One label over two edits; the sheet joins the two values with " / ".
    loads->addSlashRow(QStringLiteral("Температурный график"), {Edit9, Edit10});
    loads->addRow(QStringLiteral("Давление в подающей линии"), {Edit11, ComboBox3});
    loads->addRow(QStringLiteral("Давление в обратной линии"), {Edit12, ComboBox5});
    // Both heating-system lists share one row, but dropDownIndices() checks each of them on its
    // own.
    loads->addRow(QStringLiteral("Система отопления"), {ComboBox6, ComboBox7});
    loads->addRow(QStringLiteral("Система горячего водоснабжения"), {ComboBox8});
    loads->addRow(QStringLiteral("Температура горячей воды, С"), {Edit13});
    loads->addRow(QStringLiteral("Давление на вводе водопровода"), {Edit14, ComboBox9});
    loads->addRow(QStringLiteral("Наличие циркуляции в системе ГВС"), {ComboBox10});

    auto *requirements = new FormGroup(QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ"), this);
    // Starts empty. memoLines turns an empty text into no lines, so the requirements section gets
    // free text only if the user types some.
    Memo1 = makeMemo(requirements, "Memo1", QString());
    requirements->addStretchRow(Memo1);

    auto *parameters = new FormGroup(QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ ПАРАМЕТРЫ"), this);
    parameters->setWrappedLabelWidth(300);
    CheckBox1 = makeCheckBox(parameters, "CheckBox1", QStringLiteral("Установка приборов учета тепловой энергии"));
    // Shares CheckBox1's row. blockHeatPointSheet prints this text only when CheckBox1 is checked
    // and otherwise writes a fixed no-meter line.
    Edit15 = makeEdit(parameters, "Edit15", QStringLiteral("Введите производителя"));
    CheckBox2 =
        makeCheckBox(parameters, "CheckBox2", QStringLiteral("Автоматическое регулирование в системе отопления"));
    CheckBox3 =
        makeCheckBox(parameters, "CheckBox3",
                     QStringLiteral("Автоматическое снижение расхода тепла на отопление в \"нерабочее\" время"));
    CheckBox4 =
        makeCheckBox(parameters, "CheckBox4", QStringLiteral("Автоматическое поддержание температуры горячей воды"));
    CheckBox5 = makeCheckBox(parameters, "CheckBox5",
                             QStringLiteral("Автоматическое отключение циркуляционных насосов ГВС по времени"));
    Edit16 = makeEdit(parameters, "Edit16", QStringLiteral("3"), kShort);
    Edit17 = makeEdit(parameters, "Edit17", QStringLiteral("4"), kShort);
    Edit18 = makeEdit(parameters, "Edit18", QStringLiteral("2"), kShort);
    // Edit20 is created before Edit19 and is placed first in its row. entries() reads Edit20 as
    // the opening width and Edit19 as the height, so swapping them in either place swaps the two
    // dimensions.
    Edit20 = makeEdit(parameters, "Edit20", QStringLiteral("3"), kShort);
    Edit19 = makeEdit(parameters, "Edit19", QStringLiteral("4"), kShort);
    parameters->addWideRow({CheckBox1, Edit15});
    parameters->addWideRow({CheckBox2});
    parameters->addWideRow({CheckBox3});
    parameters->addWideRow({CheckBox4});
    parameters->addWideRow({CheckBox5});
    parameters->addSlashRow(QStringLiteral("Габариты помещения для установки БТП (Длинна/Ширина/Высота) в метрах"),
                            {Edit16, Edit17, Edit18});
    parameters->addSlashRow(
        QStringLiteral("Минимальные габариты проемов для доставки БТП к месту установки (ширина/высота) в метрах"),
        {Edit20, Edit19});

    // The constructor connects no signals; the buttons are reached through the public Button1 and
    // BitBtn1 fields.
    Button1 = makeButton(this, "Button1", QStringLiteral("Сформировать заявку"));
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("Выход"));

    // The customer and loads groups go in one list and the requirements and parameters groups in
    // the other. The requirements group is also passed again on its own.
    arrangePanel(this, 490, {customer, loads}, {requirements, parameters}, requirements, Button1, BitBtn1);
}

// Reads every widget at the moment of the call and validates nothing. An empty edit gives an empty
// string, and a drop-down left on its prompt gives the prompt text, unless the caller first checks
// dropDownIndices() with allDropDownsChosen.
BlockHeatPointEntries BlockHeatPointPanel::entries() const
{
    BlockHeatPointEntries e;
    // Brace order follows the CustomerEntries declaration: organisation, head, filledBy, phone,
    // objectName, objectAddress.
    e.customer = {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text()};
    e.heatingLoad = Edit7->text();
    e.heatingLoadUnit = ComboBox4->currentText();
    e.hotWaterLoad = Edit8->text();
    e.hotWaterLoadUnit = ComboBox2->currentText();
    e.heatingMedium = ComboBox1->currentText();
    e.supplyTemperature = Edit9->text();
    e.returnTemperature = Edit10->text();
    e.supplyPressure = Edit11->text();
    e.supplyPressureUnit = ComboBox3->currentText();
    e.returnPressure = Edit12->text();
    e.returnPressureUnit = ComboBox5->currentText();
    e.heatingSystem = ComboBox6->currentText();
    e.heatingSystemType = ComboBox7->currentText();
    e.hotWaterSystem = ComboBox8->currentText();
    e.hotWaterTemperature = Edit13->text();
    e.waterMainPressure = Edit14->text();
    e.waterMainPressureUnit = ComboBox9->currentText();
    e.circulation = ComboBox10->currentText();
    e.meterInstalled = CheckBox1->isChecked();
    e.meterMaker = Edit15->text();
    e.heatingControl = CheckBox2->isChecked();
    e.offHoursSetback = CheckBox3->isChecked();
    e.hotWaterTemperatureControl = CheckBox4->isChecked();
    e.circulationPumpSchedule = CheckBox5->isChecked();
    e.roomLength = Edit16->text();
    e.roomWidth = Edit17->text();
    e.roomHeight = Edit18->text();
    e.openingWidth = Edit20->text();
    e.openingHeight = Edit19->text();
    // An empty memo gives an empty list; "a\nb\n" gives "a" and "b".
    e.requirements = memoLines(Memo1->toPlainText());
    return e;
}

// One index per drop-down, ten in all, covering every ComboBox field. Order does not matter,
// because allDropDownsChosen tests each value on its own. A combo with no items reports -1 and
// also fails the > 0 test. A newly added drop-down must be listed here, or it escapes the check.
QList<int> BlockHeatPointPanel::dropDownIndices() const
{
    return {ComboBox1->currentIndex(), ComboBox2->currentIndex(), ComboBox3->currentIndex(), ComboBox4->currentIndex(),
            ComboBox5->currentIndex(), ComboBox6->currentIndex(), ComboBox7->currentIndex(), ComboBox8->currentIndex(),
            ComboBox9->currentIndex(), ComboBox10->currentIndex()};
}
