// The feasibility window's controls: their names, captions, default texts,
// lists and places.

#include "feasibility/tex_ob.h"

#include "common/units.h"
#include "ui/controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace feasibility;

namespace {

using ui::makeEdit;
using ui::makeLabel;
using ui::makePickList;
using ui::named;

// A check box with its caption to the left of the box.
QCheckBox *leftCaptionCheckBox(QWidget *parent, const char *name, const QString &text, const ui::Place &where)
{
    // Right-to-left layout puts the caption to the left of the box.
    QCheckBox *box = ui::makeCheckBox(parent, name, text, where);
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

// The hours 1 to 23, each written in two digits, e.g. "09". An item's index is its hour minus one,
// so index 16 is "17" and index 8 is "09".
QStringList hours()
{
    QStringList list;
    for (int h = 1; h <= 23; ++h)
        list << QStringLiteral("%1").arg(h, 2, 10, QChar(u'0'));
    return list;
}

} // namespace

void TTexOb::createMenu()
{
    // The file menu holds, in order: save, load, summary, a separator (N4) and exit. Every item
    // except the separator is connected to its handler below.
    N1 = named(menuBar()->addMenu(QStringLiteral("Файл")), "N1");
    N2 = named(N1->addAction(QStringLiteral("Сохранить заготовку")), "N2");
    N3 = named(N1->addAction(QStringLiteral("Загрузить заготовку")), "N3");
    N6 = named(N1->addAction(QStringLiteral("Сводное ТЭО по заготовкам…")), "N6");
    N4 = named(N1->addSeparator(), "N4");
    N5 = named(N1->addAction(QStringLiteral("Выход")), "N5");
    connect(N2, &QAction::triggered, this, &TTexOb::N2Click);
    connect(N3, &QAction::triggered, this, &TTexOb::N3Click);
    connect(N6, &QAction::triggered, this, &TTexOb::N6Click);
    connect(N5, &QAction::triggered, this, &TTexOb::N5Click);
}

void TTexOb::createLeftColumn(QWidget *client)
{
    makeLabel(client, "Label1", QStringLiteral("Введите наименование объекта:"), {8, 8, 433, 16});
    // Default numbers are written with a decimal comma, e.g. "1606,29" for the price of one Gcal.
    Edit2 = makeEdit(client, "Edit2", QStringLiteral("г. Город  ул. Улица д. 10"), {8, 24, 433, 21});
    makeLabel(client, "Label2", QStringLiteral("Введите стоимость одной Гкал с НДС"), {8, 54, 330, 16});
    Edit3 = makeEdit(client, "Edit3", QStringLiteral("1606,29"), {344, 51, 97, 21});
    makeLabel(client, "Label3", QStringLiteral("Продолжительность отопительного периода (в сутках)"), {8, 78, 330, 16});
    Edit4 = makeEdit(client, "Edit4", QStringLiteral("220"), {344, 75, 97, 21});
    Label14 =
        makeLabel(client, "Label14", QStringLiteral("Стоимость работ по установке системы регулирования (тыс. руб)."),
                  {8, 98, 330, 30}, true);
    Edit14 = makeEdit(client, "Edit14", QStringLiteral("573,82"), {344, 102, 97, 21});
    // The total cost starts disabled; ComboBox3Change enables it only for the combined choice.
    Label14->setEnabled(false);
    Edit14->setEnabled(false);

    ComboBox3 = makePickList(client, "ComboBox3",
                             {QStringLiteral("Выберите систему для расчета"), QStringLiteral("Система отопления"),
                              QStringLiteral("Система горячего водоснабжения"),
                              QStringLiteral("Система отопления и горячего водоснабжения")},
                             {8, 132, 433, 21});
    // ComboBox3Change touches the groups and the cost edits made in createHeatingGroup and
    // createHotWaterGroup, so the index must not change before those functions have run.
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, &TTexOb::ComboBox3Change);

    Memo1 = ui::makePane(client, "Memo1", QString(), true, {8, 158, 433, 241});
    // The scroll bar is always shown, so the pane's width stays the same as lines are added.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Button1 = ui::makeButton(client, "Button1", QStringLiteral("Экспорт в Excel"), {8, 402, 209, 23});
    // Button1 exports the pane, and Button2 fills it by calculating.
    connect(Button1, &QPushButton::clicked, this, &TTexOb::Button1Click);
    Button2 = ui::makeButton(client, "Button2", QStringLiteral("Рассчитать ТЭО"), {232, 402, 209, 23});
    connect(Button2, &QPushButton::clicked, this, &TTexOb::Button2Click);
}

void TTexOb::createHeatingGroup(QWidget *client)
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Ситема отопления"), client), "GroupBox1");
    GroupBox1->setGeometry(456, 0, 489, 248);
    // The heating group starts disabled, until ComboBox3Change enables it for the heating or
    // combined choice.
    GroupBox1->setEnabled(false);
    QWidget *g = GroupBox1;

    makeLabel(g, "Label10", QStringLiteral("Средний часовой расход тепла за отопительный период"), {8, 18, 338, 16});
    Edit11 = makeEdit(g, "Edit11", QStringLiteral("0,15"), {348, 16, 48, 21});
    // The load unit picker lists the items of units::load() and starts at the first; fillControls
    // later sets it to the working unit.
    ComboBox4 = makePickList(g, "ComboBox4", units::load().items(), {400, 16, 81, 21}, 0);

    auto *indoor =
        named(new QGroupBox(QStringLiteral("Температура внутреннего воздуха отапливаемых зданий"), g), "GroupBox3");
    // The existing, required and setback indoor temperatures (Edit16, Edit17, Edit8) are read into
    // the record, but fillControls does not restore them.
    indoor->setGeometry(8, 40, 473, 46);
    makeLabel(indoor, "Label16", QStringLiteral("Существующая"), {8, 21, 92, 16});
    Edit16 = makeEdit(indoor, "Edit16", QStringLiteral("26"), {102, 18, 50, 21});
    makeLabel(indoor, "Label17", QStringLiteral("Требуемая"), {168, 21, 64, 16});
    Edit17 = makeEdit(indoor, "Edit17", QStringLiteral("22"), {234, 18, 50, 21});
    makeLabel(indoor, "Label7", QStringLiteral("Снижения"), {300, 21, 60, 16});
    Edit8 = makeEdit(indoor, "Edit8", QStringLiteral("16"), {362, 18, 50, 21});

    makeLabel(g, "Label8", QStringLiteral("Средняя температура наружного воздуха за отопительный период"),
              {8, 93, 405, 16});
    Edit9 = makeEdit(g, "Edit9", QStringLiteral("-4,6"), {420, 90, 61, 21});
    makeLabel(g, "Label9", QStringLiteral("Средняя температура воздуха наиболее холодной пятидневки"),
              {8, 117, 405, 16});
    Edit10 = makeEdit(g, "Edit10", QStringLiteral("-27"), {420, 114, 61, 21});

    auto *setback =
        named(new QGroupBox(QStringLiteral("Автоматическое снижение температуры в ночное время"), g), "GroupBox4");
    setback->setGeometry(8, 138, 473, 70);
    // The trailing spaces in the caption widen the gap between the text and the box.
    CheckBox2 = leftCaptionCheckBox(setback, "CheckBox2", QStringLiteral("Снижать температуру    "), {8, 18, 190, 20});
    makeLabel(setback, "Label15", QStringLiteral("Начиная с (час)"), {8, 45, 100, 16});
    // The night setback runs from "17" (index 16) on ComboBox2 to "09" (index 8) on ComboBox5.
    ComboBox2 = makePickList(setback, "ComboBox2", hours(), {110, 42, 52, 21}, 16);
    makeLabel(setback, "Label18", QStringLiteral("по"), {170, 45, 20, 16});
    ComboBox5 = makePickList(setback, "ComboBox5", hours(), {192, 42, 52, 21}, 8);
    makeLabel(setback, "Label19", QStringLiteral("Кол. празднич. дат"), {270, 45, 125, 16});
    // Edit15 holds the number of holidays, read as texts.holidays.
    Edit15 = makeEdit(setback, "Edit15", QStringLiteral("16"), {400, 42, 50, 21});

    Label12 = makeLabel(g, "Label12",
                        QStringLiteral("Стоимость работ по установке системы регулирования на отопление (тыс. руб)."),
                        {8, 212, 405, 30}, true);
    // The heating-only cost is enabled only for the heating choice, even while its group is
    // enabled for the combined choice.
    Edit13 = makeEdit(g, "Edit13", QStringLiteral("573,82"), {420, 216, 61, 21});
}

void TTexOb::createHotWaterGroup(QWidget *client)
{
    GroupBox2 = named(new QGroupBox(QStringLiteral("Система горячего водоснабжения"), client), "GroupBox2");
    // The hot-water group sits below the heating group, which ends at y 248. Its height of 170
    // ends at 422, inside the client height of 427.
    GroupBox2->setGeometry(456, 252, 489, 170);
    GroupBox2->setEnabled(false);
    QWidget *g = GroupBox2;

    makeLabel(g, "Label11", QStringLiteral("Среднечасовой расход тепла за отопительный период"), {8, 18, 338, 16});
    Edit12 = makeEdit(g, "Edit12", QStringLiteral("0,11"), {348, 16, 48, 21});
    // Offers the same units as ComboBox4, read as texts.loadGvsUnit.
    ComboBox1 = makePickList(g, "ComboBox1", units::load().items(), {400, 16, 81, 21}, 0);
    makeLabel(g, "Label13", QStringLiteral("Температура горячей воды"), {8, 43, 405, 16});
    Edit1 = makeEdit(g, "Edit1", QStringLiteral("55"), {420, 40, 61, 21});
    makeLabel(g, "Label4", QStringLiteral("Температура холодно (водопроводной) воды в летний период"),
              {8, 67, 405, 16});
    Edit5 = makeEdit(g, "Edit5", QStringLiteral("15"), {420, 64, 61, 21});
    makeLabel(g, "Label5", QStringLiteral("Температура холодно (водопроводной) воды в зимний период"),
              {8, 91, 405, 16});
    Edit6 = makeEdit(g, "Edit6", QStringLiteral("5"), {420, 88, 61, 21});
    // This box is read as nightSetbackGvs and restored from NightSetbackGvs when a blank is
    // loaded.
    CheckBox1 = leftCaptionCheckBox(g, "CheckBox1",
                                    QStringLiteral("Автоматическое снижение температуры горячей воды в ночное время"),
                                    {8, 113, 473, 20});
    Label6 =
        makeLabel(g, "Label6", QStringLiteral("Стоимость работ по установке системы регулирования на ГВС (тыс. руб)."),
                  {8, 136, 405, 30}, true);
    // The hot-water-only cost is enabled only for the hot-water choice.
    Edit7 = makeEdit(g, "Edit7", QStringLiteral("573,82"), {420, 140, 61, 21});
}
