/*
 * Turns block heat point entries into a spreadsheet report. It fills a QuestionnaireSheet with the
 * shared opening rows, a fixed list of explicitly numbered rows from 10 to 30, and the
 * requirements lines as free text, then hands it to buildQuestionnaireReport. Each checkbox always
 * yields exactly one row, whichever way it is set, so rows 23 to 27 keep their places. filledAt is
 * used only by openingRows.
 */
#include "questionnaires/block_heat_point_sheet.h"

#include "questionnaires/questionnaire_sheet.h"

namespace questionnaires {

spreadsheet::SheetReport blockHeatPointSheet(const BlockHeatPointEntries &e, const QDateTime &filledAt)
{
    const QString separator = QStringLiteral(" / ");
    QuestionnaireSheet s;
    s.sheetName = QStringLiteral("Опросник БТП");
    // One past the last fixed row, the heading at 30, and footerRowBase is one past that. A fixed
    // row added here means moving both values.
    s.firstFreeTextRow = 31;
    s.footerRowBase = 32;
    s.freeText = e.requirements;
    // openingRows builds the opening rows from the title, the fill time and the customer. The
    // first row this function numbers itself is the heading at 10.
    s.rows = openingRows(QStringLiteral("Опросный лист блочного теплового пункта."), filledAt, e.customer);
    // Combined values are built by concatenation. Supply 115 and return 70 give " 115 / 70" at row
    // 14, and room sizes 3, 4 and 2 give " 3 / 4 / 2" at row 28. Drop-down fields carry the
    // selected text, which is the prompt if nothing was chosen. Row 23 is a pair with the meter
    // maker when meterInstalled is set, and a full-width no-meter line otherwise. Rows 24 to 27
    // choose between a "С…" text and a "Без…" text.
    s.rows += {
        Row::heading(10, QStringLiteral("ТЕПЛОВЫЕ НАГРУЗКИ")),
        Row::triple(11, QStringLiteral("Тепловая нагрузка на отопление"), e.heatingLoad, e.heatingLoadUnit),
        Row::triple(12, QStringLiteral("Тепловая нагрузка на горячее водоснабжение"), e.hotWaterLoad,
                    e.hotWaterLoadUnit),
        Row::triple(13, QStringLiteral("Греющая среда"), e.heatingMedium),
        Row::triple(14, QStringLiteral("Температурный график"),
                    QStringLiteral(" ") + e.supplyTemperature + separator + e.returnTemperature),
        Row::triple(15, QStringLiteral("Давление в подающей линии"), e.supplyPressure, e.supplyPressureUnit),
        Row::triple(16, QStringLiteral("Давление в обратной линии"), e.returnPressure, e.returnPressureUnit),
        Row::triple(17, QStringLiteral("Система отопления"), e.heatingSystem, e.heatingSystemType),
        Row::triple(18, QStringLiteral("Система горячего водонабжения"), e.hotWaterSystem),
        Row::triple(19, QStringLiteral("Температура горячей воды, С"), e.hotWaterTemperature),
        Row::triple(20, QStringLiteral("Давление на вводе водопровода"), e.waterMainPressure, e.waterMainPressureUnit),
        Row::triple(21, QStringLiteral("Наличие циркуляции в системе"), e.circulation),
        Row::heading(22, QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ ПАРАМЕТРЫ")),
        e.meterInstalled ? Row::pair(23, QStringLiteral("Прибор учета произодства"), e.meterMaker)
                         : Row::fullWidth(23, QStringLiteral("Без приборов учета.")),
        Row::fullWidth(24,
                       e.heatingControl
                           ? QStringLiteral("С автоматической системой регулирования в системе отопления.")
                           : QStringLiteral("Без автоматической системой регулирования в системе отопления.")),
        Row::fullWidth(
            25,
            e.offHoursSetback
                ? QStringLiteral("С автоматическоим снижением расхода тепла на отопление в \"нерабочее\" время.")
                : QStringLiteral("Без автоматического снижения расхода тепла на отопление в \"нерабочее\" время.")),
        Row::fullWidth(26,
                       e.hotWaterTemperatureControl
                           ? QStringLiteral("С автоматическим поддержанием температуры горячей воды.")
                           : QStringLiteral("Без автоматического поддержания температуры горячей воды.")),
        Row::fullWidth(27,
                       e.circulationPumpSchedule
                           ? QStringLiteral("С автоматическим отключением циркуляционных насосов ГВС по времени.")
                           : QStringLiteral("Без автоматического отключения циркуляционных насосов ГВС по времени.")),
        Row::wideLabel(28, QStringLiteral("Габариты помещения для установки (Длинна/Ширина/Высота) в метрах"),
                       QStringLiteral(" ") + e.roomLength + separator + e.roomWidth + separator + e.roomHeight),
        Row::wideLabel(29,
                       QStringLiteral("Мин. габариты проемов для доставки к месту установки (ширина/высота) в метрах"),
                       QStringLiteral(" ") + e.openingWidth + separator + e.openingHeight),
        Row::heading(30, QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ")),
    };
    return buildQuestionnaireReport(s);
}

} // namespace questionnaires
