/*
 * Turns the plate exchanger entries into a questionnaire description and hands it to
 * buildQuestionnaireReport. Rows 1 to 9 come from openingRows without an object heading, so the
 * object's name and address sit in rows 8 and 9, and the fixed sections follow from row 10.
 */
#include "questionnaires/plate_exchanger_sheet.h"

#include "questionnaires/questionnaire_sheet.h"

namespace questionnaires {

spreadsheet::SheetReport plateExchangerSheet(const PlateExchangerEntries &e, const QDateTime &filledAt)
{
    QuestionnaireSheet s;
    s.sheetName = QStringLiteral("Опросник теплообменник");
    // Row 27 stays empty between the heading and the free text, rows
    // 28+N and 29+N between the free text and the footer.
    s.firstFreeTextRow = 28;
    // Example: three requirement lines fill rows 28 to 30, rows 31 and 32 stay empty, and the
    // footer lands in row 30 + 3 = 33; with no lines, the footer is in row 30.
    s.footerRowBase = 30;
    s.freeText = e.requirements;
    // No object heading is passed; one would move the object rows to 9 and 10, onto the heading in
    // row 10.
    s.rows = openingRows(QStringLiteral("Опросный лист пластинчатого теплообменника."), filledAt, e.customer);
    s.rows += {
        Row::heading(10, QStringLiteral("ТЕПЛОНОСИТЕЛЬ")),
        Row::triple(11, QStringLiteral("Тепловая нагрузка на отопление"), e.heatingLoad, e.heatingLoadUnit),
        Row::triple(12, QStringLiteral("Тепловая нагрузка на горячее водоснабжение"), e.hotWaterLoad,
                    e.hotWaterLoadUnit),
        Row::heading(13, QStringLiteral("ГРЕЮЩАЯ СРЕДА")),
        Row::triple(14, QStringLiteral("Температура в подающем трубопроводе, С"), e.heatingSupplyTemperature),
        Row::triple(15, QStringLiteral("Температура в обратном трубопроводе, С"), e.heatingReturnTemperature),
        Row::triple(16, QStringLiteral("Допустимые потери напора в теплообменнике"), e.heatingHeadLoss,
                    e.heatingHeadLossUnit),
        Row::heading(17, QStringLiteral("НАГРЕВАЕМАЯ СРЕДА")),
        Row::triple(18, QStringLiteral("Начальна температура, С"), e.heatedStartTemperature),
        Row::triple(19, QStringLiteral("Конечная температура, С"), e.heatedEndTemperature),
        Row::triple(20, QStringLiteral("Допустимые потери напора в теплообменнике"), e.heatedHeadLoss,
                    e.heatedHeadLossUnit),
        Row::heading(21, QStringLiteral("ТРЕБОВАНИЯ К ТЕПЛООБМЕННИКУ")),
        Row::triple(22, QStringLiteral("Схема присодинения ГВС к тепловым сетям"), e.hotWaterConnection),
        Row::triple(23, QStringLiteral("Максимальное рабочее давление"), e.maxPressure, e.maxPressureUnit),
        Row::triple(24, QStringLiteral("Максимальная рабочаа температура, С"), e.maxTemperature),
        Row::triple(25, QStringLiteral("Запас теплообменника по поверхности, не менее %"), e.surfaceMargin),
        Row::heading(26, QStringLiteral("ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ")),
    };
    return buildQuestionnaireReport(s);
}

} // namespace questionnaires
