/*
 * Builds the fixed-format lines that come before the calculations in the result pane. studyHeader
 * takes the title block from the texts as typed. inputListing reads the parsed TTeoBlank and adds
 * the parameters of the chosen systems, the cost of the works and the calculation title. Every
 * figure is printed with two decimals.
 */
#include "feasibility/teo_listing.h"

#include "common/numbers.h"
#include "common/one_line_text.h"
#include "feasibility/teo_inputs.h"

namespace feasibility {

namespace {

QString f2(double value) { return formatFixed(value, 2); }

QStringList heatingListing(const TTeoBlank &b)
{
    QStringList lines;
    // LoadOt is printed in Gcal/h because translateLoad converted it while reading.
    lines << QStringLiteral("ИСХОДНЫЕ ПАРАМЕТРЫ ОТОПЛЕНИЯ")
          << QStringLiteral("Среднечасовой расход тепла за отопительный период ") + f2(b.LoadOt)
            + QStringLiteral(" Гкал/час")
          << QStringLiteral("Существующая температура внутреннего воздуха отапливаемых зданий ") + f2(b.TempExist)
            + QStringLiteral(" C")
          << QStringLiteral("Требуемая температура внутреннего воздуха отапливаемых зданий ") + f2(b.TempReq)
            + QStringLiteral(" C");
    // The night indoor temperature is listed only with set-back, the only case in which teoOt uses
    // it.
    if (b.NightSetback)
        lines << QStringLiteral("Температура внутреннего воздуха в ночной период ") + f2(b.TempNight)
                + QStringLiteral(" C");
    lines << QStringLiteral("Средняя температура наружного воздуха за отопительный период ") + f2(b.TempOutMean)
            + QStringLiteral(" C")
          << QStringLiteral("Средняя температуры воздуха наиболее холодной пятидневки ") + f2(b.TempOutCold)
            + QStringLiteral(" C")
          << (b.NightSetback
                  ? QStringLiteral("С автоматическим снижением температуры теплоносителя в ночной период")
                  : QStringLiteral("Без автоматического снижения температуры теплоносителя в ночной период"));
    return lines;
}

QStringList hotWaterListing(const TTeoBlank &b)
{
    QStringList lines;
    lines << QStringLiteral("ИСХОДНЫЙ ПАРАМЕТРЫ ГОРЯЧЕГО ВОДОСНАБЖЕНИЯ")
          << QStringLiteral("Среднечасовой расход тепла за отопительный период ") + f2(b.LoadGvs)
            + QStringLiteral(" Гкал/час")
          << QStringLiteral("Температура горячей воды ") + f2(b.TempHot) + QStringLiteral(" C")
          << QStringLiteral("Температура холодной (водопроводной) воды в летний период ") + f2(b.TempColdSummer)
            + QStringLiteral(" C")
          << QStringLiteral("Температура холодной (водопроводной) воды в зимний период ") + f2(b.TempColdWinter)
            + QStringLiteral(" C")
          << (b.NightSetbackGvs
                  ? QStringLiteral("С автоматическим снижением температуры горячей воды в ночной период")
                  : QStringLiteral("Без автоматического снижения температуры горячей воды в ночной период"));
    return lines;
}

} // namespace

QStringList studyHeader(const QString &systemText, const QString &typedObjectName, const QString &typedPrice)
{
    // Name and price come from the texts as typed and flattened to one line, not from the parsed
    // record. The four non-empty lines are the rows teoReport centres, and the fifth is an empty
    // separator.
    return {QStringLiteral("Технико-экономическое обоснование реконструкции ИТП"), systemText,
            oneLineText(typedObjectName), QStringLiteral("при стоимости одной Гкал ") + oneLineText(typedPrice),
            QString()};
}

QStringList inputListing(const TTeoBlank &blank, int choice)
{
    QStringList lines;
    // Choices other than 1 to 3 produce no lines.
    switch (choice) {
    case Heating:
        lines << heatingListing(blank)
              << QStringLiteral("Стоимость работ по установке системы регулирования отопления (тыс. руб.)")
                + f2(blank.CostOt) + QStringLiteral(" тыс. руб.")
              << QString() << QStringLiteral("Расчет ТЭО.");
        break;
    case HotWater:
        lines << hotWaterListing(blank)
              << QStringLiteral("Стоимость работ по установке системы регулирования ГВС (тыс. руб.)")
                + f2(blank.CostGvs) + QStringLiteral(" тыс. руб.")
              << QString() << QStringLiteral("РАСЧЕТ ТЭО.");
        break;
    case HeatingAndHotWater:
        // The two systems are separated by an empty line and share one cost line, CostTotal, in
        // place of CostOt and CostGvs.
        lines << heatingListing(blank) << QString() << hotWaterListing(blank)
              << QStringLiteral("Стоимость работ по установке системы регулирования ОТОМЛЕНИЯ И ГВС (тыс. руб.)")
                + f2(blank.CostTotal) + QStringLiteral(" тыс. руб.")
              << QString() << QStringLiteral("РАСЧЕТ ТЭО.");
        break;
    default:
        break;
    }
    return lines;
}

} // namespace feasibility
