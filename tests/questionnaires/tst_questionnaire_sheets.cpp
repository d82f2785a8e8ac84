// The three questionnaire sheets as data: every row's merge, alignment and
// texts, the order of the operations, the free text and the footer.

#include "common/maker_info.h"
#include "questionnaires/block_heat_point_sheet.h"
#include "questionnaires/entry_reading.h"
#include "questionnaires/individual_heat_point_sheet.h"
#include "questionnaires/plate_exchanger_sheet.h"
#include "questionnaires/questionnaire_sheet.h"
#include "support/test_main.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <optional>

using namespace questionnaires;
using spreadsheet::HAlign;
using spreadsheet::Op;

namespace {

// What a sheet shows once its operations are carried out.
struct RenderedSheet {
    // Sheet name copied from the report unchanged, so the order test can compare it against the
    // expected name.
    QString name;
    // Final text of each cell keyed like "B4". A later write to the same cell replaces the earlier
    // one, so only the last write shows.
    QMap<QString, QString> texts;
    // Kept in the order the merges were issued. Repeating a range adds a second entry, which
    // rowMatches then reports as an extra merge.
    QStringList merges;               // "B4:C4"
    // An Align op over a range is spread out so that every cell inside it gets its own entry.
    QMap<QString, HAlign> alignments; // per cell
    // Filled from the first cell of each ColumnWidth op, so "A1" is stored under "A".
    QMap<QString, double> widths;     // per column letter
};

// Assumes a cell name with exactly one column letter: "B4" gives 4 and "C31" gives 31. Text after
// the colon of a range is not cut off here, so callers pass a single cell or the first half of a
// range.
int rowOf(const QString &cell) { return cell.mid(1).toInt(); }
// The single column letter of a cell such as 'B' in "B4"; the sheets here use only A to C.
QChar columnOf(const QString &cell) { return cell.at(0); }

// Replays a report's ops in order into the state a reader would see, so tests can check outcomes
// rather than the exact op list.
RenderedSheet render(const spreadsheet::SheetReport &report)
{
    RenderedSheet out;
    out.name = report.sheetName;
    // Order matters only where ops overwrite one another, such as two writes to one cell.
    for (const Op &op : report.ops) {
        switch (op.kind) {
        case Op::Kind::Write:
            // Stores the text even when it is empty, so "written but blank" stays distinct from
            // "never written".
            out.texts[op.first] = op.text;
            break;
        case Op::Kind::Merge:
            // Stored as "first:last", the same form expectedMerge builds, so the two can be
            // compared as strings.
            out.merges << op.first + u':' + op.last;
            break;
        case Op::Kind::Align:
            // Walks every row and column of the rectangle. An Align over A4:C4 yields entries for
            // A4, B4 and C4.
            for (int r = rowOf(op.first); r <= rowOf(op.last); ++r)
                for (char16_t c = columnOf(op.first).unicode(); c <= columnOf(op.last).unicode(); ++c)
                    out.alignments[QChar(c) + QString::number(r)] = op.align;
            break;
        case Op::Kind::ColumnWidth:
            // QMap keyed by QString, so the QChar column converts to a one-letter key.
            out.widths[columnOf(op.first)] = op.width;
            break;
        case Op::Kind::Number: // questionnaires write texts only
            // A fixed marker text, so a numeric cell can never equal any expected label and shows
            // up plainly in failure messages.
            out.texts[op.first] = QStringLiteral("<number>");
            break;
        }
    }
    // Widths stay empty if the report has no ColumnWidth ops; callers reading them then get 0.
    return out;
}

// Row layouts. The kind alone fixes the row's merge and alignment, and the caller supplies which
// of A, B and C hold text.
enum class Kind { Title, DateLine, Heading, Pair, Triple, WideLabel, FullWidth, Footer };

// One expected row. A nullopt cell must not be written at all, while a QString() cell must be
// written with empty text.
struct Expected {
    int row;
    Kind kind;
    // Always compared as written, so every row kind expects column A to be written, even an empty
    // free-text line.
    QString a;
    std::optional<QString> b;
    std::optional<QString> c;
};

// Maps a row layout to its one merge range, or to an empty string when the row has none. For row
// 22 as WideLabel the result is "A22:B22"; as Pair it would be "B22:C22".
QString expectedMerge(Kind kind, int row)
{
    const QString r = QString::number(row);
    switch (kind) {
    case Kind::Pair:
        return u"B" + r + u":C" + r;
    case Kind::Triple:
        // Triple rows keep A, B and C as separate cells for label, value and unit, so they expect
        // no merge at all.
        return {};
    case Kind::WideLabel:
        return u"A" + r + u":B" + r;
    default:
        // Title, date line, heading, full-width text and footer all span the whole A to C width.
        return u"A" + r + u":C" + r;
    }
}

// Only the structural rows are centred. Every row holding a label and a value, or free text, is
// expected left-aligned.
HAlign expectedAlign(Kind kind)
{
    switch (kind) {
    case Kind::Title:
    case Kind::DateLine:
    case Kind::Heading:
    case Kind::Footer:
        return HAlign::Center;
    default:
        return HAlign::Left;
    }
}

// Checks one row as the sheet shows it: merges, alignment of A to C, texts.
bool rowMatches(const RenderedSheet &s, const Expected &e, QString *why)
{
    // Merges are matched by the row of their first cell only; a range that ends in another row is
    // caught by writtenInOrder instead.
    const QString r = QString::number(e.row);
    QStringList mergesOfRow;
    for (const QString &m : s.merges)
        if (rowOf(m.section(u':', 0, 0)) == e.row)
            mergesOfRow << m;
    const QString merge = expectedMerge(e.kind, e.row);
    // Comparing whole lists means a missing merge, a wrong range, or a second merge in the same
    // row all fail. A Triple row passes only when nothing in it is merged.
    const QStringList wanted = merge.isEmpty() ? QStringList() : QStringList{merge};
    if (mergesOfRow != wanted) {
        *why =
            QStringLiteral("row %1 merges %2, expected %3").arg(e.row).arg(mergesOfRow.join(u','), wanted.join(u','));
        return false;
    }
    // All three cells must carry the expected alignment, covered cells of a merge included, so an
    // Align over B only is not enough.
    for (const char *col : {"A", "B", "C"}) {
        const QString cell = QLatin1String(col) + r;
        if (!s.alignments.contains(cell) || s.alignments.value(cell) != expectedAlign(e.kind)) {
            *why = QStringLiteral("alignment of %1").arg(cell);
            return false;
        }
    }
    // Checks presence before content. An unwritten cell against nullopt passes, and an empty
    // written cell against QString() passes, but either one against the other fails.
    const auto checkText = [&](const QString &cell, const std::optional<QString> &text) {
        if (s.texts.contains(cell) != text.has_value() || (text && s.texts.value(cell) != *text)) {
            *why = QStringLiteral("%1 holds \"%2\" (%3), expected \"%4\" (%5)")
                       .arg(cell, s.texts.value(cell),
                            s.texts.contains(cell) ? QStringLiteral("written") : QStringLiteral("not written"),
                            text.value_or(QString()), text ? QStringLiteral("written") : QStringLiteral("not written"));
            return false;
        }
        return true;
    };
    // Stops at the first failing column, so why names the leftmost wrong cell.
    return checkText(u"A" + r, e.a) && checkText(u"B" + r, e.b) && checkText(u"C" + r, e.c);
}

// Fixed fill-in moment passed to every sheet builder, so the date line of each report is
// predictable.
const QDateTime kFilledAt(QDate(2026, 12, 7), QTime(11, 57, 40));
// Expected text of row 2 for kFilledAt. Day and month come out as two digits and the time as
// hh:mm:ss, as the dateLine test confirms.
const QString kDateLine = QStringLiteral("Дата заполнения 07.12.2026 время заполнения 11:57:40");

// Customer values that openingRows reads back field by field to fill rows 4 to 7 and the object
// rows.
CustomerEntries sampleCustomer()
{
    return {QStringLiteral("ООО \"Образец\""), QStringLiteral("Иванов И. И."), QStringLiteral("Петров П. П., инженер"),
            QStringLiteral("(000) 111-22-33"), QStringLiteral("Жилой дом"),    QStringLiteral("ул. Примерная, 1")};
}

// The window's start values with every drop-down moved off its prompt.
IndividualHeatPointEntries individualStart()
{
    // Every value is set so that each row of individualRows has visible text; the Expected table
    // depends on these exact strings.
    IndividualHeatPointEntries e;
    e.customer = sampleCustomer();
    e.flats = QStringLiteral("100");
    e.floors = QStringLiteral("5");
    e.entrances = QStringLiteral("4");
    e.objectKindIndex = 1;
    e.objectKind = QStringLiteral("ИТП");
    // Typed text for the object drop-down. With objectKindIndex 1 the sheet shows objectKind
    // instead, and otherEntryTakesTypedText switches to the "Другое" entry to reach this text.
    e.otherObjectKind = QStringLiteral("Укажите вид объекта регулирования");
    e.carrier = QStringLiteral("Вода");
    e.sourceKindIndex = 2;
    e.sourceKind = QStringLiteral("Котельная");
    // Shown in row 17 only when the source drop-down holds its "Другое" entry.
    e.otherSourceKind = QStringLiteral("Альтернативный тип теплоисточника");
    e.supplyTemperature = QStringLiteral("115");
    e.returnTemperature = QStringLiteral("70");
    e.differentialPressure = QStringLiteral("4");
    // Appears in column C of row 19 next to the pressure value.
    e.differentialPressureUnit = QStringLiteral("Бар");
    e.heatingSystem = QStringLiteral("Независимая");
    e.staticPressure = QStringLiteral("1");
    e.outdoorTemperature = QStringLiteral("15");
    e.heatingPipeSize = QStringLiteral("50");
    e.hotWaterSystem = QStringLiteral("Открытая");
    e.hotWaterTemperature = QStringLiteral("55");
    e.circulation = QStringLiteral("Циркуляция есть");
    e.waterMainPressure = QStringLiteral("4");
    e.waterMainPressureUnit = QStringLiteral("кг/см2");
    e.hotWaterPipeSize = QStringLiteral("50");
    e.meterInstalled = true;
    // With meterInstalled true this text fills B31. individualCheckBoxesUnchecked shows it is
    // dropped once the box is cleared.
    e.meterMaker = QStringLiteral("Введите производителя");
    e.pcMonitoring = true;
    e.roomLength = QStringLiteral("3");
    e.roomWidth = QStringLiteral("4");
    e.roomHeight = QStringLiteral("2");
    e.openingWidth = QStringLiteral("3");
    e.openingHeight = QStringLiteral("4");
    // The empty middle line must still produce row 37, written with empty text, so blank lines
    // inside the free text keep their place.
    e.proposal = QStringList{QStringLiteral("первая строка"), QString(), QStringLiteral("третья строка")};
    return e;
}

// Start values for the plate-exchanger sheet. Several temperatures repeat so that only the labels
// tell rows 14, 15, 18 and 19 apart.
PlateExchangerEntries plateStart()
{
    PlateExchangerEntries e;
    e.customer = sampleCustomer();
    // Loads and head losses keep a decimal comma; the sheet writes them as text, unchanged.
    e.heatingLoad = QStringLiteral("0,08");
    e.heatingLoadUnit = QStringLiteral("МВт");
    e.hotWaterLoad = QStringLiteral("0,08");
    e.hotWaterLoadUnit = QStringLiteral("Гкал/час");
    e.heatingSupplyTemperature = QStringLiteral("115");
    e.heatingReturnTemperature = QStringLiteral("115");
    e.heatingHeadLoss = QStringLiteral("0,08");
    e.heatingHeadLossUnit = QStringLiteral("М.в,стб.");
    e.heatedStartTemperature = QStringLiteral("115");
    e.heatedEndTemperature = QStringLiteral("115");
    e.heatedHeadLoss = QStringLiteral("0,08");
    e.heatedHeadLossUnit = QStringLiteral("М.в,стб.");
    e.hotWaterConnection = QStringLiteral("Двухступенчатая смешанная");
    e.maxPressure = QStringLiteral("4");
    e.maxPressureUnit = QStringLiteral("Мпа");
    e.maxTemperature = QStringLiteral("115");
    e.surfaceMargin = QStringLiteral("20");
    // One requirement line, which plateRows expects in row 28.
    e.requirements = QStringList{QStringLiteral("требование")};
    return e;
}

// Start values for the block heat-point sheet. The check-box flags are left at their defaults,
// which blockRows expects to show the "С ..." wording in rows 24 to 27.
BlockHeatPointEntries blockStart()
{
    BlockHeatPointEntries e;
    e.customer = sampleCustomer();
    e.heatingLoad = QStringLiteral("0,08");
    e.heatingLoadUnit = QStringLiteral("Гкал/час");
    e.hotWaterLoad = QStringLiteral("0,08");
    e.hotWaterLoadUnit = QStringLiteral("МВт");
    e.heatingMedium = QStringLiteral("Пар");
    e.supplyTemperature = QStringLiteral("115");
    e.returnTemperature = QStringLiteral("70");
    e.supplyPressure = QStringLiteral("4");
    e.supplyPressureUnit = QStringLiteral("Бар");
    e.returnPressure = QStringLiteral("3,8");
    e.returnPressureUnit = QStringLiteral("Мпа");
    e.heatingSystem = QStringLiteral("Зависимая");
    // Shown in column C of row 17 beside the heating system, in place of a unit.
    e.heatingSystemType = QStringLiteral("С насосами смешения");
    e.hotWaterSystem = QStringLiteral("Параллельная");
    e.hotWaterTemperature = QStringLiteral("55");
    e.waterMainPressure = QStringLiteral("4");
    e.waterMainPressureUnit = QStringLiteral("кг/см2");
    e.circulation = QStringLiteral("Нет");
    // meterInstalled is not set here, yet blockRows expects this maker text in B23.
    e.meterMaker = QStringLiteral("Введите производителя");
    e.roomLength = QStringLiteral("3");
    e.roomWidth = QStringLiteral("4");
    e.roomHeight = QStringLiteral("2");
    e.openingWidth = QStringLiteral("3");
    e.openingHeight = QStringLiteral("4");
    // Two lines, which blockRows expects in rows 31 and 32 with the footer at 34.
    e.requirements = QStringList{QStringLiteral("требование 1"), QStringLiteral("требование 2")};
    return e;
}

// Footer text built from MakerInfo's fax and e-mail, so the tests follow any change to those
// values instead of repeating them.
QString footer()
{
    return QStringLiteral("ДАННЫЙ ОПРОСНЫЙ ЛИСТ НАПРАВТЕ ПО ФАКСУ") + MakerInfo::fax()
        + QStringLiteral(" ИЛИ ПО АДРЕСУ ") + MakerInfo::email();
}

using K = Kind;
// Short name for nullopt, so the expectation tables read as one row per line.
const std::nullopt_t none = std::nullopt;

// The rows every sheet opens with: title, date line, the sample customer
// and the object; objectHeading, where given, stands in row 8.
QList<Expected> openingRows(const QString &title, const std::optional<QString> &objectHeading = std::nullopt)
{
    // Rows 1 to 7 are the same for every sheet; only the title in row 1 changes.
    const CustomerEntries c = sampleCustomer();
    QList<Expected> rows{
        {1, K::Title, title, none, none},
        {2, K::DateLine, kDateLine, none, none},
        {3, K::Heading, QStringLiteral("СВЕДЕНИЯ О ЗАКАЗЧИКЕ"), none, none},
        {4, K::Pair, QStringLiteral("Организация (предприятие)"), c.organisation, none},
        {5, K::Pair, QStringLiteral("ФИО руководителя"), c.head, none},
        {6, K::Pair, QStringLiteral("ФИО, должность заполнившего опросный лист"), c.filledBy, none},
        {7, K::Pair, QStringLiteral("Контактный телефон, факс"), c.phone, none},
    };
    // The object's name and address move down one row when a heading precedes them. The individual
    // sheet gets heading 8, name 9 and address 10, while the plate and block sheets get name 8 and
    // address 9.
    int next = 8;
    if (objectHeading)
        rows.append({next++, K::Heading, *objectHeading, none, none});
    // After the optional heading, next is 8 or 9, so the address lands in 9 or 10.
    rows.append({next, K::Pair, QStringLiteral("Наименование объекта"), c.objectName, none});
    rows.append({next + 1, K::Pair, QStringLiteral("Адрес объекта"), c.objectAddress, none});
    // Callers append from row 10 or 11, depending on whether a heading was given.
    return rows;
}

// The rows of each sheet for the entries above, free text and footer included.
QList<Expected> individualRows()
{
    // Opens with the object heading, so the object rows end at 10 and the table continues at 11.
    QList<Expected> rows = openingRows(QStringLiteral("Опросный лист индивидуального теплового пункта."),
                                       QStringLiteral("СВЕДЕНИЯ ОБ ОБЪЕКТЕ"));
    rows += {
        {11, K::Triple, QStringLiteral("Количество квартир"), QStringLiteral("100"), none},
        {12, K::Triple, QStringLiteral("Количество этажей"), QStringLiteral("5"), none},
        {13, K::Triple, QStringLiteral("Количество подъездов"), QStringLiteral("4"), none},
        {14, K::Pair, QStringLiteral("Вид объекта регулирования"), QStringLiteral("ИТП"), none},
        {15, K::Heading, QStringLiteral("РЕГУЛИРУЮЩАЯ СРЕДА"), none, none},
        {16, K::Triple, QStringLiteral("Вид теплоносителя"), QStringLiteral("Вода"), none},
        {17, K::Pair, QStringLiteral("Тип теплоисточника"), QStringLiteral("Котельная"), none},
        {18, K::Pair, QStringLiteral("Температурный график тепловой сети на вводе в объект"),
         QStringLiteral("115 / 70"), none},
        {19, K::Triple, QStringLiteral("Перепад давления между под. и обр. трубопроводами на вводе"),
         QStringLiteral("4"), QStringLiteral("Бар")},
        {20, K::Heading, QStringLiteral("  СВЕДЕНИЯ О СИСТЕМАХ ТЕПЛОСНАБЖЕНИЯ ОБЪЕКТА"), none, none},
        {21, K::Pair, QStringLiteral("Вид системы отопления"), QStringLiteral("Независимая"), none},
        {22, K::WideLabel, QStringLiteral("Стат. давление системы отопления относительно теплопункта, м.вод.сб."), none,
         QStringLiteral("1")},
        {23, K::WideLabel, QStringLiteral("Расчетная температура наружного воздуха для системы отопления, С"), none,
         QStringLiteral("15")},
        {24, K::WideLabel, QStringLiteral("Ду трубопроводов в месте монтажа клапанов для системы отопления"), none,
         QStringLiteral("50")},
        {25, K::Pair, QStringLiteral("Вид системы ГВС"), QStringLiteral("Открытая"), none},
        {26, K::Pair, QStringLiteral("Температура горячей воды, С"), QStringLiteral("55"), none},
        {27, K::Pair, QStringLiteral("Наличие циркуляции в системе ГВС"), QStringLiteral("Циркуляция есть"), none},
        {28, K::Triple, QStringLiteral("Давление на вводе водопровода"), QStringLiteral("4"), QStringLiteral("кг/см2")},
        {29, K::WideLabel, QStringLiteral("Ду трубопроводов в месте монтажа клапанов для системы ГВС"), none,
         QStringLiteral("50")},
        {30, K::Heading, QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ"), none, none},
        {31, K::Pair, QStringLiteral("Прибор учета тепловой энергии производства:"),
         QStringLiteral("Введите производителя"), none},
        {32, K::FullWidth, QStringLiteral("C организацей контроля систем регулирования с ПК, находящейся на объекте"),
         none, none},
        {33, K::WideLabel, QStringLiteral("Габариты помещения для установки (Длинна/Ширина/Высота) в метрах"), none,
         QStringLiteral(" 3 / 4 / 2")},
        {34, K::WideLabel,
         QStringLiteral("Мин. габариты проемов для доставки к месту установки (ширина/высота) в метрах"), none,
         QStringLiteral(" 3 / 4")},
        {35, K::Heading, QStringLiteral("ПРЕДЛОЖЕНИЕ ЗАКАЗЧИКА ПО СИСТЕМАМ РЕГУЛИРОВАНИЯ"), none, none},
        {36, K::FullWidth, QStringLiteral("первая строка"), none, none},
        {37, K::FullWidth, QString(), none, none},
        {38, K::FullWidth, QStringLiteral("третья строка"), none, none},
        {40, K::Footer, footer(), none, none},
    };
    // Rows 11 to 38 follow without gaps. Row 39 is left out, so nothing may be written there, and
    // the footer sits one row below the last proposal line.
    return rows;
}

QList<Expected> plateRows()
{
    // No object heading, so the plate table starts at row 10 with its own heading.
    QList<Expected> rows = openingRows(QStringLiteral("Опросный лист пластинчатого теплообменника."));
    rows += {
        {10, K::Heading, QStringLiteral("ТЕПЛОНОСИТЕЛЬ"), none, none},
        {11, K::Triple, QStringLiteral("Тепловая нагрузка на отопление"), QStringLiteral("0,08"),
         QStringLiteral("МВт")},
        {12, K::Triple, QStringLiteral("Тепловая нагрузка на горячее водоснабжение"), QStringLiteral("0,08"),
         QStringLiteral("Гкал/час")},
        {13, K::Heading, QStringLiteral("ГРЕЮЩАЯ СРЕДА"), none, none},
        {14, K::Triple, QStringLiteral("Температура в подающем трубопроводе, С"), QStringLiteral("115"), none},
        {15, K::Triple, QStringLiteral("Температура в обратном трубопроводе, С"), QStringLiteral("115"), none},
        {16, K::Triple, QStringLiteral("Допустимые потери напора в теплообменнике"), QStringLiteral("0,08"),
         QStringLiteral("М.в,стб.")},
        {17, K::Heading, QStringLiteral("НАГРЕВАЕМАЯ СРЕДА"), none, none},
        {18, K::Triple, QStringLiteral("Начальна температура, С"), QStringLiteral("115"), none},
        {19, K::Triple, QStringLiteral("Конечная температура, С"), QStringLiteral("115"), none},
        {20, K::Triple, QStringLiteral("Допустимые потери напора в теплообменнике"), QStringLiteral("0,08"),
         QStringLiteral("М.в,стб.")},
        {21, K::Heading, QStringLiteral("ТРЕБОВАНИЯ К ТЕПЛООБМЕННИКУ"), none, none},
        {22, K::Triple, QStringLiteral("Схема присодинения ГВС к тепловым сетям"),
         QStringLiteral("Двухступенчатая смешанная"), none},
        {23, K::Triple, QStringLiteral("Максимальное рабочее давление"), QStringLiteral("4"), QStringLiteral("Мпа")},
        {24, K::Triple, QStringLiteral("Максимальная рабочаа температура, С"), QStringLiteral("115"), none},
        {25, K::Triple, QStringLiteral("Запас теплообменника по поверхности, не менее %"), QStringLiteral("20"), none},
        {26, K::Heading, QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ"), none, none},
        {28, K::FullWidth, QStringLiteral("требование"), none, none},
        {31, K::Footer, footer(), none, none},
    };
    // Row 27 and rows 29 to 30 are absent, so the plate sheet leaves a blank row before its free
    // text and two after it, placing the footer at 28 + 1 + 2 = 31.
    return rows;
}

QList<Expected> blockRows()
{
    // No object heading, so the block table starts at row 10.
    QList<Expected> rows = openingRows(QStringLiteral("Опросный лист блочного теплового пункта."));
    rows += {
        {10, K::Heading, QStringLiteral("ТЕПЛОВЫЕ НАГРУЗКИ"), none, none},
        {11, K::Triple, QStringLiteral("Тепловая нагрузка на отопление"), QStringLiteral("0,08"),
         QStringLiteral("Гкал/час")},
        {12, K::Triple, QStringLiteral("Тепловая нагрузка на горячее водоснабжение"), QStringLiteral("0,08"),
         QStringLiteral("МВт")},
        {13, K::Triple, QStringLiteral("Греющая среда"), QStringLiteral("Пар"), none},
        {14, K::Triple, QStringLiteral("Температурный график"), QStringLiteral(" 115 / 70"), none},
        {15, K::Triple, QStringLiteral("Давление в подающей линии"), QStringLiteral("4"), QStringLiteral("Бар")},
        {16, K::Triple, QStringLiteral("Давление в обратной линии"), QStringLiteral("3,8"), QStringLiteral("Мпа")},
        {17, K::Triple, QStringLiteral("Система отопления"), QStringLiteral("Зависимая"),
         QStringLiteral("С насосами смешения")},
        {18, K::Triple, QStringLiteral("Система горячего водонабжения"), QStringLiteral("Параллельная"), none},
        {19, K::Triple, QStringLiteral("Температура горячей воды, С"), QStringLiteral("55"), none},
        {20, K::Triple, QStringLiteral("Давление на вводе водопровода"), QStringLiteral("4"), QStringLiteral("кг/см2")},
        {21, K::Triple, QStringLiteral("Наличие циркуляции в системе"), QStringLiteral("Нет"), none},
        {22, K::Heading, QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ ПАРАМЕТРЫ"), none, none},
        {23, K::Pair, QStringLiteral("Прибор учета произодства"), QStringLiteral("Введите производителя"), none},
        {24, K::FullWidth, QStringLiteral("С автоматической системой регулирования в системе отопления."), none, none},
        {25, K::FullWidth,
         QStringLiteral("С автоматическоим снижением расхода тепла на отопление в \"нерабочее\" время."), none, none},
        {26, K::FullWidth, QStringLiteral("С автоматическим поддержанием температуры горячей воды."), none, none},
        {27, K::FullWidth, QStringLiteral("С автоматическим отключением циркуляционных насосов ГВС по времени."), none,
         none},
        {28, K::WideLabel, QStringLiteral("Габариты помещения для установки (Длинна/Ширина/Высота) в метрах"), none,
         QStringLiteral(" 3 / 4 / 2")},
        {29, K::WideLabel,
         QStringLiteral("Мин. габариты проемов для доставки к месту установки (ширина/высота) в метрах"), none,
         QStringLiteral(" 3 / 4")},
        {30, K::Heading, QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ"), none, none},
        {31, K::FullWidth, QStringLiteral("требование 1"), none, none},
        {32, K::FullWidth, QStringLiteral("требование 2"), none, none},
        {34, K::Footer, footer(), none, none},
    };
    // Free text runs from 31 to 32 and the footer follows one blank row later, at 34.
    return rows;
}

// A report written in the order the sheets are written: rows top-down, each
// row's merge, then its alignment, then its texts from left to right; the
// column widths last.
bool writtenInOrder(const spreadsheet::SheetReport &report, QString *why)
{
    // Last row seen and the stage reached in it. Starting at row 0 lets the first op be in any row
    // from 1 on.
    int row = 0;
    int stage = 0; // within a row: 0 merge, 1 align, 2.. writes by column
    // Declared outside the loop so the index where the first ColumnWidth op appears is kept for
    // the tail check.
    qsizetype i = 0;
    // The first ColumnWidth op ends the row part; any row op after it must then appear in the
    // tail, which fails the comparison.
    for (; i < report.ops.size() && report.ops.at(i).kind != Op::Kind::ColumnWidth; ++i) {
        const Op &op = report.ops.at(i);
        const int r = rowOf(op.first);
        // Merges and alignments must stay within one row; an op over A4:C5 fails here.
        if (rowOf(op.last) != r) {
            *why = QStringLiteral("op %1 spans rows").arg(i);
            return false;
        }
        // Merges and any op other than Align or Write count as stage 0. Writes rank by column: A
        // is 2, B is 3 and C is 4.
        int opStage = 0;
        if (op.kind == Op::Kind::Align)
            opStage = 1;
        else if (op.kind == Op::Kind::Write)
            opStage = 2 + (columnOf(op.first).unicode() - u'A');
        // Within a row the stage must rise strictly. A second merge, a second Align, or two writes
        // to one cell, or to C before B, all fail here.
        if (r < row || (r == row && opStage <= stage)) {
            *why = QStringLiteral("op %1 (row %2) out of order").arg(i).arg(r);
            return false;
        }
        // A new row may begin only with its merge or its alignment. A Triple row, which has no
        // merge, must therefore open with its Align.
        if (r > row && opStage > 1 && op.kind == Op::Kind::Write) {
            *why = QStringLiteral("row %1 written before it was aligned").arg(r);
            return false;
        }
        row = r;
        stage = opStage;
    }
    // Everything from the first ColumnWidth op on must be exactly the three widths in the order A,
    // B, C, with nothing after them.
    const QList<Op> tail = report.ops.mid(i);
    const QList<Op> widths{Op::columnWidth(QStringLiteral("A1"), QStringLiteral("A1"), 70),
                           Op::columnWidth(QStringLiteral("B1"), QStringLiteral("B1"), 20),
                           Op::columnWidth(QStringLiteral("C1"), QStringLiteral("C1"), 31)};
    if (tail != widths) {
        *why = QStringLiteral("the report does not end with the widths A 70, B 20, C 31");
        return false;
    }
    return true;
}

} // namespace

// Table-driven checks of the three sheet builders, plus the helpers for the date line, drop-downs
// and memo text.
class TestQuestionnaireSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_data();
    void rows();
    void nothingElseAndInOrder_data();
    void nothingElseAndInOrder();
    void otherEntryTakesTypedText_data();
    void otherEntryTakesTypedText();
    void individualCheckBoxesUnchecked();
    void blockCheckBoxesUnchecked();
    void freeTextAndFooter_data();
    void freeTextAndFooter();
    void emptyEditsGiveEmptyValues();
    void dateLine();
    void dropDownValidation_data();
    void dropDownValidation();
    void memoLines_data();
    void memoLines();
};

namespace {
// One sheet under test: the data-tag prefix, the sheet name its report must carry, the report
// itself and its expected rows.
struct SheetCase {
    const char *name;
    QString sheetName;
    spreadsheet::SheetReport report;
    QList<Expected> rows;
};

// Builds each report from its start entries at kFilledAt. Every data function calls it anew, so no
// report is shared between test functions.
QList<SheetCase> startCases()
{
    return {
        {"individual", QStringLiteral("Опросник ИТП"), individualHeatPointSheet(individualStart(), kFilledAt),
         individualRows()},
        {"plate", QStringLiteral("Опросник теплообменник"), plateExchangerSheet(plateStart(), kFilledAt), plateRows()},
        {"block", QStringLiteral("Опросник БТП"), blockHeatPointSheet(blockStart(), kFilledAt), blockRows()},
    };
}
} // namespace

// Needed so QTest data columns and QFETCH can carry these non-Qt types.
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(spreadsheet::SheetReport)

void TestQuestionnaireSheets::rows_data()
{
    // The report is copied into every data row, so each row test renders it independently.
    QTest::addColumn<spreadsheet::SheetReport>("report");
    QTest::addColumn<Expected>("expected");
    // One data row per expected row, tagged like "plate row 11", so a failure names the sheet and
    // the row.
    for (const SheetCase &c : startCases())
        for (const Expected &e : c.rows)
            QTest::addRow("%s row %d", c.name, e.row) << c.report << e;
}

void TestQuestionnaireSheets::rows()
{
    // Rendering a whole report for every row is wasteful but keeps each row test self-contained.
    QFETCH(spreadsheet::SheetReport, report);
    QFETCH(Expected, expected);
    QString why;
    QVERIFY2(rowMatches(render(report), expected, &why), qPrintable(why));
}

// The rows each sheet is expected to touch, listed in the order the Expected tables give them.
void TestQuestionnaireSheets::nothingElseAndInOrder_data()
{
    QTest::addColumn<spreadsheet::SheetReport>("report");
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<QList<int>>("rowsWritten");
    for (const SheetCase &c : startCases()) {
        // Rows are taken in table order, which is ascending, so the comparison below checks order
        // as well as the set of rows.
        QList<int> rowsWritten;
        for (const Expected &e : c.rows)
            rowsWritten << e.row;
        QTest::newRow(c.name) << c.report << c.sheetName << rowsWritten;
    }
}

// Checks that a report touches no row outside its table, is written in order, and ends with the
// fixed column widths.
void TestQuestionnaireSheets::nothingElseAndInOrder()
{
    QFETCH(spreadsheet::SheetReport, report);
    QFETCH(QString, sheetName);
    QFETCH(QList<int>, rowsWritten);
    QCOMPARE(report.sheetName, sheetName);
    // Rows in the order they are first touched by a non-width op. An extra row, a missing row or a
    // row revisited out of turn makes the list differ.
    QList<int> touched;
    for (const Op &op : report.ops)
        if (op.kind != Op::Kind::ColumnWidth && !touched.contains(rowOf(op.first)))
            touched << rowOf(op.first);
    QCOMPARE(touched, rowsWritten);
    QString why;
    QVERIFY2(writtenInOrder(report, &why), qPrintable(why));
    const RenderedSheet s = render(report);
    // Repeats the tail check through render, so widths stored under the wrong letter would also
    // fail.
    QCOMPARE(s.widths.value(QStringLiteral("A")), 70.0);
    QCOMPARE(s.widths.value(QStringLiteral("B")), 20.0);
    QCOMPARE(s.widths.value(QStringLiteral("C")), 31.0);
}

// Combinations of the object and source drop-downs, where index 4 is the "Другое" entry that
// brings in the typed text.
void TestQuestionnaireSheets::otherEntryTakesTypedText_data()
{
    QTest::addColumn<int>("objectIndex");
    QTest::addColumn<QString>("objectEntry");
    QTest::addColumn<int>("sourceIndex");
    QTest::addColumn<QString>("sourceEntry");
    QTest::addColumn<QString>("row14");
    QTest::addColumn<QString>("row17");
    // Same typed texts as individualStart, so a row showing them proves the sheet took the typed
    // field.
    const QString typedObject = QStringLiteral("Укажите вид объекта регулирования");
    const QString typedSource = QStringLiteral("Альтернативный тип теплоисточника");
    QTest::newRow("both other") << 4 << QStringLiteral("Другое") << 4 << QStringLiteral("Другое") << typedObject
                                << typedSource;
    QTest::newRow("object other") << 4 << QStringLiteral("Другое") << 1 << QStringLiteral("ТЭЦ") << typedObject
                                  << QStringLiteral("ТЭЦ");
    QTest::newRow("source other") << 2 << QStringLiteral("ЦТП") << 4 << QStringLiteral("Другое")
                                  << QStringLiteral("ЦТП") << typedSource;
    // Index 3 is an ordinary entry on both drop-downs, so the entry text itself is shown even
    // though typed texts are present.
    QTest::newRow("fourth entries") << 3 << QStringLiteral("Технологическое оборудование") << 3 << QStringLiteral("ЦТП")
                                    << QStringLiteral("Технологическое оборудование") << QStringLiteral("ЦТП");
}

// Only rows 14 and 17 are checked; the rest of the sheet is covered by rows().
void TestQuestionnaireSheets::otherEntryTakesTypedText()
{
    QFETCH(int, objectIndex);
    QFETCH(QString, objectEntry);
    QFETCH(int, sourceIndex);
    QFETCH(QString, sourceEntry);
    QFETCH(QString, row14);
    QFETCH(QString, row17);
    IndividualHeatPointEntries e = individualStart();
    // Index and text are set together to match what the window would hold after that choice.
    e.objectKindIndex = objectIndex;
    e.objectKind = objectEntry;
    e.sourceKindIndex = sourceIndex;
    e.sourceKind = sourceEntry;
    const RenderedSheet s = render(individualHeatPointSheet(e, kFilledAt));
    QString why;
    QVERIFY2(rowMatches(s, {14, K::Pair, QStringLiteral("Вид объекта регулирования"), row14, none}, &why),
             qPrintable(why));
    QVERIFY2(rowMatches(s, {17, K::Pair, QStringLiteral("Тип теплоисточника"), row17, none}, &why), qPrintable(why));
}

// With both boxes cleared, rows 31 and 32 switch to their "Без" wording.
void TestQuestionnaireSheets::individualCheckBoxesUnchecked()
{
    IndividualHeatPointEntries e = individualStart();
    e.meterInstalled = false;
    e.meterMaker = QStringLiteral("Завод-изготовитель");
    e.pcMonitoring = false;
    const RenderedSheet s = render(individualHeatPointSheet(e, kFilledAt));
    QString why;
    // B31:C31 stay merged and empty whatever the manufacturer field holds.
    QVERIFY2(rowMatches(s, {31, K::Pair, QStringLiteral("Без приборов учета тепловой энергии"), none, none}, &why),
             qPrintable(why));
    // The layout of row 32 stays FullWidth; only its text changes.
    QVERIFY2(rowMatches(s,
                        {32, K::FullWidth,
                         QStringLiteral("Без организации контроля систем регулирования с ПК, находящейся на объекте"),
                         none, none},
                        &why),
             qPrintable(why));
}

// With each block check box cleared, rows 23 to 27 switch to their "Без" wording. Row 23 also
// changes from a Pair to a FullWidth row.
void TestQuestionnaireSheets::blockCheckBoxesUnchecked()
{
    BlockHeatPointEntries e = blockStart();
    e.meterInstalled = false;
    e.heatingControl = false;
    e.offHoursSetback = false;
    e.hotWaterTemperatureControl = false;
    e.circulationPumpSchedule = false;
    const RenderedSheet s = render(blockHeatPointSheet(e, kFilledAt));
    // Expected rows 23 to 27 in order, so index 2 is row 25, the off-hours setback row.
    const QList<Expected> rows{
        {23, K::FullWidth, QStringLiteral("Без приборов учета."), none, none},
        {24, K::FullWidth, QStringLiteral("Без автоматической системой регулирования в системе отопления."), none,
         none},
        {25, K::FullWidth,
         QStringLiteral("Без автоматического снижения расхода тепла на отопление в \"нерабочее\" время."), none, none},
        {26, K::FullWidth, QStringLiteral("Без автоматического поддержания температуры горячей воды."), none, none},
        {27, K::FullWidth, QStringLiteral("Без автоматического отключения циркуляционных насосов ГВС по времени."),
         none, none},
    };
    // A failure in the loop stops the test at the first wrong row; why reports the cell.
    QString why;
    for (const Expected &row : rows)
        QVERIFY2(rowMatches(s, row, &why), qPrintable(why));

    // One box at a time: only its own row changes.
    BlockHeatPointEntries one = blockStart();
    // Clears only the off-hours box, so row 25 changes while its neighbours keep their "С ..."
    // texts.
    one.offHoursSetback = false;
    // Rendered from a fresh entry set so that the other boxes keep blockStart's values.
    const RenderedSheet t = render(blockHeatPointSheet(one, kFilledAt));
    // rows.at(2) is the cleared wording of row 25.
    QVERIFY2(rowMatches(t, rows.at(2), &why), qPrintable(why));
    // In blockRows, index i holds row i + 1 from index 9 on, so at(23) is row 24 and at(25) is row
    // 26, the rows on either side of the cleared box.
    QVERIFY2(rowMatches(t, blockRows().at(23), &why), qPrintable(why));
    QVERIFY2(rowMatches(t, blockRows().at(25), &why), qPrintable(why));
}

namespace {
// The 21-line prompt the individual heat-point panel starts with.
QStringList proposalPrompt()
{
    // Twenty-one lines with empty lines between items; every line, blank ones included, must land
    // in its own row.
    return {QStringLiteral("1. Атоматическое регулирование систем отопления( если да - вид и количество "),
            QStringLiteral("систем в одном теплопункте."),
            QString(),
            QString(),
            QStringLiteral("2. Необходимость установки контрольных датчиков температуры в "),
            QStringLiteral("помещениях( да/нет)"),
            QString(),
            QString(),
            QStringLiteral("3.Автоматическое регулирование систем ГВС(если да -вид и количество "),
            QStringLiteral("систем в одном теплопункте)"),
            QString(),
            QString(),
            QStringLiteral("4. Необходимость в шкафах управления(уточнить количство - для насосов "),
            QStringLiteral("отопления и ГВС)"),
            QString(),
            QString(),
            QStringLiteral("5. Диспетчиризация систем регулирования(при возможности указать вид "),
            QStringLiteral("связи - радио, GSM, выделенная линия и т.п.)"),
            QString(),
            QString(),
            QStringLiteral("6. дополнительные требования:")};
}
} // namespace

// Each case gives the lines expected from the first free-text row and the row where the footer
// must land.
void TestQuestionnaireSheets::freeTextAndFooter_data()
{
    QTest::addColumn<spreadsheet::SheetReport>("report");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("footerRow");

    // The individual footer sits one row below the text. With no text it is 36 + 0 + 1 = 37, and
    // with the 21-line prompt it is 36 + 21 + 1 = 58.
    IndividualHeatPointEntries individual = individualStart();
    individual.proposal = {};
    QTest::newRow("individual, empty") << individualHeatPointSheet(individual, kFilledAt) << QStringList() << 36 << 37;
    individual.proposal = proposalPrompt();
    QTest::newRow("individual, prompt") << individualHeatPointSheet(individual, kFilledAt) << proposalPrompt() << 36
                                        << 58;

    // The plate footer sits two rows below the text. With no text it is 28 + 0 + 2 = 30, and with
    // three lines it is 28 + 3 + 2 = 33.
    PlateExchangerEntries plate = plateStart();
    plate.requirements = {};
    QTest::newRow("plate, empty") << plateExchangerSheet(plate, kFilledAt) << QStringList() << 28 << 30;
    plate.requirements = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::newRow("plate, three lines") << plateExchangerSheet(plate, kFilledAt) << plate.requirements << 28 << 33;

    // The block footer sits one row below the text. With no text it is 31 + 0 + 1 = 32, and with
    // one line it is 31 + 1 + 1 = 33.
    BlockHeatPointEntries block = blockStart();
    block.requirements = {};
    QTest::newRow("block, empty") << blockHeatPointSheet(block, kFilledAt) << QStringList() << 31 << 32;
    block.requirements = {QStringLiteral("только одна")};
    QTest::newRow("block, one line") << blockHeatPointSheet(block, kFilledAt) << block.requirements << 31 << 33;
}

// Checks the free-text rows, the footer row, the gap between them, and that nothing is written
// below the footer.
void TestQuestionnaireSheets::freeTextAndFooter()
{
    QFETCH(spreadsheet::SheetReport, report);
    QFETCH(QStringList, lines);
    QFETCH(int, firstRow);
    QFETCH(int, footerRow);
    const RenderedSheet s = render(report);
    QString why;
    // Each line is its own FullWidth row, numbered consecutively from firstRow.
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(rowMatches(s, {firstRow + int(i), K::FullWidth, lines.at(i), none, none}, &why), qPrintable(why));
    QVERIFY2(rowMatches(s, {footerRow, K::Footer, footer(), none, none}, &why), qPrintable(why));
    // Between the free text and the footer nothing is touched.
    for (int r = firstRow + int(lines.size()); r < footerRow; ++r)
        for (const Op &op : report.ops)
            QVERIFY2(op.kind == Op::Kind::ColumnWidth || rowOf(op.first) != r,
                     qPrintable(QStringLiteral("row %1").arg(r)));
    // The footer is the last row.
    for (const Op &op : report.ops)
        QVERIFY(op.kind == Op::Kind::ColumnWidth || rowOf(op.first) <= footerRow);
}

// Default entries leave every edit empty, yet the sheet still writes the value cells, with empty
// text rather than leaving them unwritten.
void TestQuestionnaireSheets::emptyEditsGiveEmptyValues()
{
    PlateExchangerEntries e;
    // Only the connection scheme is set, and row 22 is expected to show it.
    e.hotWaterConnection = QStringLiteral("Параллельная");
    const RenderedSheet s = render(plateExchangerSheet(e, kFilledAt));
    QString why;
    // QString() rather than none: B4 must be written even though the organisation is empty.
    QVERIFY2(rowMatches(s, {4, K::Pair, QStringLiteral("Организация (предприятие)"), QString(), none}, &why),
             qPrintable(why));
    // Both the value and the unit cells of row 11 must be written empty.
    QVERIFY2(
        rowMatches(s, {11, K::Triple, QStringLiteral("Тепловая нагрузка на отопление"), QString(), QString()}, &why),
        qPrintable(why));
    QVERIFY2(rowMatches(s,
                        {22, K::Triple, QStringLiteral("Схема присодинения ГВС к тепловым сетям"),
                         QStringLiteral("Параллельная"), none},
                        &why),
             qPrintable(why));

    BlockHeatPointEntries b;
    const RenderedSheet t = render(blockHeatPointSheet(b, kFilledAt));
    // The graph is built as a space, supply, " / " and return; with both empty it leaves "  / ".
    QVERIFY2(rowMatches(t, {14, K::Triple, QStringLiteral("Температурный график"), QStringLiteral("  / "), none}, &why),
             qPrintable(why));
    // Three empty sizes give a space followed by "" " / " "" " / " "", that is "  /  / ".
    QVERIFY2(rowMatches(t,
                        {28, K::WideLabel,
                         QStringLiteral("Габариты помещения для установки (Длинна/Ширина/Высота) в метрах"), none,
                         QStringLiteral("  /  / ")},
                        &why),
             qPrintable(why));
}

// The second case shows that one-digit day, month, hour, minute and second are zero-padded.
void TestQuestionnaireSheets::dateLine()
{
    QCOMPARE(dateLineText(kFilledAt), kDateLine);
    QCOMPARE(dateLineText(QDateTime(QDate(2013, 7, 1), QTime(9, 5, 3))),
             QStringLiteral("Дата заполнения 01.07.2013 время заполнения 09:05:03"));
}

// Index 0 is the drop-down prompt and -1 means nothing is selected. Each case has a list of a
// different length.
void TestQuestionnaireSheets::dropDownValidation_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<bool>("chosen");
    // Every index is 1 or more, so every drop-down has a real entry and the result is true.
    QTest::newRow("all chosen") << QList<int>{1, 2, 4, 3, 1, 1, 2, 1} << true;
    QTest::newRow("first on prompt") << QList<int>{0, 2, 4, 3, 1, 1, 2, 1} << false;
    QTest::newRow("last on prompt") << QList<int>{1, 2, 4, 3, 1, 1, 2, 0} << false;
    QTest::newRow("all on prompt") << QList<int>(10, 0) << false;
    QTest::newRow("largest entries") << QList<int>(10, 4) << true;
    // A single -1 in the list is enough to make the result false.
    QTest::newRow("nothing selected") << QList<int>{1, -1, 2} << false;
}

void TestQuestionnaireSheets::dropDownValidation()
{
    QFETCH(QList<int>, indices);
    QFETCH(bool, chosen);
    QCOMPARE(allDropDownsChosen(indices), chosen);
}

// Splitting of multi-line edit text into the lines the sheets write.
void TestQuestionnaireSheets::memoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("one line") << QStringLiteral("abc") << QStringList{QStringLiteral("abc")};
    // A single trailing line break adds no empty line.
    QTest::newRow("trailing break") << QStringLiteral("abc\n") << QStringList{QStringLiteral("abc")};
    // A lone break still gives one empty line, unlike the empty text above, which gives none.
    QTest::newRow("one empty line") << QStringLiteral("\n") << QStringList{QString()};
    // Empty lines inside the text are kept and trailing spaces stay on their line.
    QTest::newRow("inner empty lines") << QStringLiteral("a\n\nb ")
                                       << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b ")};
    // A "\r\n" pair counts as one break, with no "\r" left at the end of "a".
    QTest::newRow("windows breaks") << QStringLiteral("a\r\nb")
                                    << QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

void TestQuestionnaireSheets::memoLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(questionnaires::memoLines(text), lines);
}

PODBOR_CORE_TEST_MAIN(TestQuestionnaireSheets)
#include "tst_questionnaire_sheets.moc"
