/*
 * Turns individual heat point entries into the ИТП spreadsheet report. It builds opening rows that
 * carry an extra object heading, fixed rows numbered 11 to 35, and the proposal lines as free
 * text, then passes them to buildQuestionnaireReport. For the two lists that offer "Другое", it
 * prints the typed alternative instead of the list text when the stored index equals
 * kOtherEntryIndex. Checkbox-driven rows always produce exactly one row each, so the numbering
 * never shifts.
 */
#include "questionnaires/individual_heat_point_sheet.h"

#include "questionnaires/entry_reading.h"
#include "questionnaires/questionnaire_sheet.h"

namespace questionnaires {

spreadsheet::SheetReport individualHeatPointSheet(const IndividualHeatPointEntries &e, const QDateTime &filledAt)
{
    const QString separator = QStringLiteral(" / ");
    QuestionnaireSheet s;
    s.sheetName = QStringLiteral("Опросник ИТП");
    // One past the last fixed row, the heading at 35, and footerRowBase is one past that. Adding a
    // fixed row means moving both values.
    s.firstFreeTextRow = 36;
    s.footerRowBase = 37;
    s.freeText = e.proposal;
    // Unlike the block sheet, this one passes its object heading to openingRows, and its own rows
    // start at 11 rather than 10.
    s.rows = openingRows(QStringLiteral("Опросный лист индивидуального теплового пункта."), filledAt, e.customer,
                         QStringLiteral("СВЕДЕНИЯ ОБ ОБЪЕКТЕ"));
    // With objectKindIndex 2, row 14 prints "ЦТП". With index 4 it prints otherObjectKind, even
    // when that text is empty. Row 18 has no leading space, so 115 and 70 give "115 / 70", while
    // rows 33 and 34 start with a space, as in " 3 / 4 / 2". Row 31 is a pair with the meter maker
    // when meterInstalled is set, and otherwise pairWithoutValue with a fixed label.
    s.rows += {
        Row::triple(11, QStringLiteral("Количество квартир"), e.flats),
        Row::triple(12, QStringLiteral("Количество этажей"), e.floors),
        Row::triple(13, QStringLiteral("Количество подъездов"), e.entrances),
        Row::pair(14, QStringLiteral("Вид объекта регулирования"),
                  e.objectKindIndex == kOtherEntryIndex ? e.otherObjectKind : e.objectKind),
        Row::heading(15, QStringLiteral("РЕГУЛИРУЮЩАЯ СРЕДА")),
        Row::triple(16, QStringLiteral("Вид теплоносителя"), e.carrier),
        Row::pair(17, QStringLiteral("Тип теплоисточника"),
                  e.sourceKindIndex == kOtherEntryIndex ? e.otherSourceKind : e.sourceKind),
        Row::pair(18, QStringLiteral("Температурный график тепловой сети на вводе в объект"),
                  e.supplyTemperature + separator + e.returnTemperature),
        Row::triple(19, QStringLiteral("Перепад давления между под. и обр. трубопроводами на вводе"),
                    e.differentialPressure, e.differentialPressureUnit),
        Row::heading(20, QStringLiteral("  СВЕДЕНИЯ О СИСТЕМАХ ТЕПЛОСНАБЖЕНИЯ ОБЪЕКТА")),
        Row::pair(21, QStringLiteral("Вид системы отопления"), e.heatingSystem),
        Row::wideLabel(22, QStringLiteral("Стат. давление системы отопления относительно теплопункта, м.вод.сб."),
                       e.staticPressure),
        Row::wideLabel(23, QStringLiteral("Расчетная температура наружного воздуха для системы отопления, С"),
                       e.outdoorTemperature),
        Row::wideLabel(24, QStringLiteral("Ду трубопроводов в месте монтажа клапанов для системы отопления"),
                       e.heatingPipeSize),
        Row::pair(25, QStringLiteral("Вид системы ГВС"), e.hotWaterSystem),
        Row::pair(26, QStringLiteral("Температура горячей воды, С"), e.hotWaterTemperature),
        Row::pair(27, QStringLiteral("Наличие циркуляции в системе ГВС"), e.circulation),
        Row::triple(28, QStringLiteral("Давление на вводе водопровода"), e.waterMainPressure, e.waterMainPressureUnit),
        Row::wideLabel(29, QStringLiteral("Ду трубопроводов в месте монтажа клапанов для системы ГВС"),
                       e.hotWaterPipeSize),
        Row::heading(30, QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ")),
        e.meterInstalled ? Row::pair(31, QStringLiteral("Прибор учета тепловой энергии производства:"), e.meterMaker)
                         : Row::pairWithoutValue(31, QStringLiteral("Без приборов учета тепловой энергии")),
        // The checked text begins with a Latin "C", as the printed form always had it.
        Row::fullWidth(
            32,
            e.pcMonitoring
                ? QStringLiteral("C организацей контроля систем регулирования с ПК, находящейся на объекте")
                : QStringLiteral("Без организации контроля систем регулирования с ПК, находящейся на объекте")),
        Row::wideLabel(33, QStringLiteral("Габариты помещения для установки (Длинна/Ширина/Высота) в метрах"),
                       QStringLiteral(" ") + e.roomLength + separator + e.roomWidth + separator + e.roomHeight),
        Row::wideLabel(34,
                       QStringLiteral("Мин. габариты проемов для доставки к месту установки (ширина/высота) в метрах"),
                       QStringLiteral(" ") + e.openingWidth + separator + e.openingHeight),
        Row::heading(35, QStringLiteral("ПРЕДЛОЖЕНИЕ ЗАКАЗЧИКА ПО СИСТЕМАМ РЕГУЛИРОВАНИЯ")),
    };
    return buildQuestionnaireReport(s);
}

} // namespace questionnaires
