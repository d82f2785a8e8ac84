/*
 * Fills, as inline functions, the inputs that the reporting windows hand to the report builders,
 * using fixed texts as a user would type them. The reports and long-text benchmarks use them. Each
 * function returns a new value, so a caller can change its copy, as the long-memo benchmark does
 * by replacing the requirements. The three questionnaires share one customer block and one list of
 * requirement lines. The feasibility pane lines come from running the whole study over the default
 * texts. Numbers are texts with a decimal comma, which suits the Russian default locale that the
 * benchmark mains set.
 */
#pragma once
// What the reporting windows hand to the report builders, filled as a user
// would fill them.

#include "feasibility_study.h"
#include "questionnaires/block_heat_point_sheet.h"
#include "questionnaires/individual_heat_point_sheet.h"
#include "questionnaires/plate_exchanger_sheet.h"
#include "selection/hydro_elevator_sizing.h"
#include "selection/sizing_report.h"

#include <QDateTime>

// The load is in Gcal/h, and madeAt is stamped on each call, so two calls differ only in their
// time.
inline SizingReportSources sizingSources()
{
    SizingReportSources s;
    s.caption = QStringLiteral("Регулирующий гидроэлеватор");
    s.inletPressure = QStringLiteral("4");
    s.inletPressureUnit = QStringLiteral("кг/см2");
    s.outletPressure = QStringLiteral("3,8");
    s.outletPressureUnit = QStringLiteral("кг/см2");
    s.supplyTemperature = QStringLiteral("115");
    s.returnTemperature = QStringLiteral("70");
    s.load = QStringLiteral("0,08");
    s.loadUnit = QStringLiteral("Гкал/час");
    s.resistance = QStringLiteral("1");
    s.resistanceUnit = QStringLiteral("М.в,стб.");
    // The order is supply and return temperature, load, inlet and outlet pressure, and resistance.
    // It matches the texts above, so the result lines agree with what the sheet shows as inputs.
    s.resultLines = selection::PodborEV({115, 70, 0.08, 4, 3.8, 1}).lines;
    s.madeAt = QDateTime::currentDateTime();
    return s;
}

// Runs the full study on each call and returns an empty list if it fails. The blank that the study
// fills is discarded.
inline QStringList feasibilityPaneLines()
{
    TTeoBlank blank;
    return feasibilityStudyBoth(defaultTeoTexts(), blank);
}

// Six texts in the order that CustomerEntries takes them. This one block is shared by all three
// questionnaires.
inline questionnaires::CustomerEntries customer()
{
    return {QStringLiteral("ООО «Теплосервис»"),
            QStringLiteral("Иванов Иван Иванович"),
            QStringLiteral("Петров П. П., главный инженер"),
            QStringLiteral("(000) 111-22-33"),
            QStringLiteral("Жилой дом"),
            QStringLiteral("г. Город, ул. Улица, д. 10")};
}

// Three lines used as the proposal or the requirements; the long-memo benchmark replaces them with
// its own.
inline QStringList requirementLines()
{
    return {QStringLiteral("Узел учета тепловой энергии на вводе."),
            QStringLiteral("Щит управления с диспетчеризацией."), QStringLiteral("Поставка до 1 сентября.")};
}

inline questionnaires::IndividualHeatPointEntries individualHeatPointEntries()
{
    questionnaires::IndividualHeatPointEntries e;
    e.customer = customer();
    e.flats = QStringLiteral("120");
    e.floors = QStringLiteral("9");
    e.entrances = QStringLiteral("4");
    // Each choice is given both as an index and as its text; keep the two describing the same item
    // when changing either.
    e.objectKindIndex = 1;
    e.objectKind = QStringLiteral("Жилой дом");
    e.carrier = QStringLiteral("Вода");
    e.sourceKindIndex = 1;
    e.sourceKind = QStringLiteral("ТЭЦ");
    e.supplyTemperature = QStringLiteral("150");
    e.returnTemperature = QStringLiteral("70");
    e.differentialPressure = QStringLiteral("2");
    e.differentialPressureUnit = QStringLiteral("кг/см2");
    e.heatingSystem = QStringLiteral("Зависимая");
    e.staticPressure = QStringLiteral("4");
    e.outdoorTemperature = QStringLiteral("-27");
    e.heatingPipeSize = QStringLiteral("80");
    e.hotWaterSystem = QStringLiteral("Закрытая");
    e.hotWaterTemperature = QStringLiteral("60");
    e.circulation = QStringLiteral("Есть");
    e.waterMainPressure = QStringLiteral("3");
    e.waterMainPressureUnit = QStringLiteral("кг/см2");
    e.hotWaterPipeSize = QStringLiteral("50");
    e.meterMaker = QStringLiteral("Теплоучет");
    e.roomLength = QStringLiteral("6");
    e.roomWidth = QStringLiteral("4");
    e.roomHeight = QStringLiteral("3");
    e.openingWidth = QStringLiteral("1,2");
    e.openingHeight = QStringLiteral("2,1");
    // This questionnaire takes the shared lines as its proposal, where the other two take them as
    // requirements.
    e.proposal = requirementLines();
    return e;
}

inline questionnaires::PlateExchangerEntries plateExchangerEntries()
{
    questionnaires::PlateExchangerEntries e;
    e.customer = customer();
    // Both loads are in Gcal/h with a decimal comma, the same as in the block heat point entries
    // below.
    e.heatingLoad = QStringLiteral("0,5");
    e.heatingLoadUnit = QStringLiteral("Гкал/час");
    e.hotWaterLoad = QStringLiteral("0,2");
    e.hotWaterLoadUnit = QStringLiteral("Гкал/час");
    e.heatingSupplyTemperature = QStringLiteral("150");
    e.heatingReturnTemperature = QStringLiteral("70");
    e.heatingHeadLoss = QStringLiteral("3");
    e.heatingHeadLossUnit = QStringLiteral("м.в.ст.");
    e.heatedStartTemperature = QStringLiteral("70");
    e.heatedEndTemperature = QStringLiteral("95");
    e.heatedHeadLoss = QStringLiteral("3");
    e.heatedHeadLossUnit = QStringLiteral("м.в.ст.");
    e.hotWaterConnection = QStringLiteral("Двухступенчатая");
    e.maxPressure = QStringLiteral("16");
    e.maxPressureUnit = QStringLiteral("кг/см2");
    e.maxTemperature = QStringLiteral("150");
    e.surfaceMargin = QStringLiteral("10");
    e.requirements = requirementLines();
    return e;
}

inline questionnaires::BlockHeatPointEntries blockHeatPointEntries()
{
    questionnaires::BlockHeatPointEntries e;
    e.customer = customer();
    e.heatingLoad = QStringLiteral("0,5");
    e.heatingLoadUnit = QStringLiteral("Гкал/час");
    e.hotWaterLoad = QStringLiteral("0,2");
    e.hotWaterLoadUnit = QStringLiteral("Гкал/час");
    e.heatingMedium = QStringLiteral("Вода");
    e.supplyTemperature = QStringLiteral("150");
    e.returnTemperature = QStringLiteral("70");
    // Supply and return pressures, 6 and 4 kgf/cm², give the differential that this questionnaire
    // states only through its two pressures.
    e.supplyPressure = QStringLiteral("6");
    e.supplyPressureUnit = QStringLiteral("кг/см2");
    e.returnPressure = QStringLiteral("4");
    e.returnPressureUnit = QStringLiteral("кг/см2");
    e.heatingSystem = QStringLiteral("Независимая");
    e.heatingSystemType = QStringLiteral("Со смесительными насосами");
    e.hotWaterSystem = QStringLiteral("Закрытая");
    e.hotWaterTemperature = QStringLiteral("60");
    e.waterMainPressure = QStringLiteral("3");
    e.waterMainPressureUnit = QStringLiteral("кг/см2");
    e.circulation = QStringLiteral("Есть");
    e.meterMaker = QStringLiteral("Теплоучет");
    e.roomLength = QStringLiteral("6");
    e.roomWidth = QStringLiteral("4");
    e.roomHeight = QStringLiteral("3");
    e.openingWidth = QStringLiteral("1,2");
    e.openingHeight = QStringLiteral("2,1");
    e.requirements = requirementLines();
    return e;
}
