/*
 * Builds the Russian-language lines of the heating, hot-water and combined calculations from a
 * filled TTeoBlank, doing each arithmetic step in Checked so a division by zero or an overflow
 * stops the calculation with an error. Each public function hands a lambda to calculate; the
 * lambda appends lines in order and stores money, payback and saving as it goes. The study feeds
 * the saving figures of teoOt and teoGvs into combinedPayback only when neither reported an error.
 */
#include "feasibility/teo_calculation.h"

#include "common/line_steps.h"
#include "common/numbers.h"
#include "feasibility/teo_inputs.h"

namespace feasibility {

namespace {

// Each helper unwraps the Checked value and fixes the decimals: one for percentages, two for
// temperatures, consumption, money and payback, three for the Gcal saving in savingLine.
QString f1(Checked value) { return formatFixed(value.value(), 1); }
QString f2(Checked value) { return formatFixed(value.value(), 2); }
QString f3(Checked value) { return formatFixed(value.value(), 3); }

// Runs the steps of a calculation; a math error keeps the lines listed so far.
// The steps list their lines and record their figures in the result.
template <typename Steps>
CalculationLines calculate(Steps steps)
{
    // The lambda captures result by reference, so figures written before a failing step stay set
    // while later ones keep their defaults.
    CalculationLines result;
    result.error = runLineSteps(result.lines, [&](QStringList &lines) { steps(lines, result); });
    return result;
}

QString savingLine(const QString &kind, Checked temperature, Checked saving, Checked percent)
{
    return QStringLiteral("      Снизив температуру в помещении до ") + kind + u' ' + f2(temperature)
        + QStringLiteral(" C") + QStringLiteral(" получим экономию тепловой энергии: ") + f3(saving)
        + QStringLiteral(" Гкал/год") + QStringLiteral(" что составляет ") + f1(percent) + QStringLiteral(" %");
}

} // namespace

CalculationLines teoOt(const TTeoBlank &b, int choice)
{
    return calculate([&](QStringList &lines, CalculationLines &figures) {
        const Checked qh = b.LoadOt;
        const int n = b.Days;
        const Checked tin = b.TempExist;
        const Checked treq = b.TempReq;
        const Checked tn = b.TempNight;
        const Checked tout = b.TempOutMean;
        const Checked hn = b.NightHours;
        const Checked holidays = b.Holidays;

        lines << QStringLiteral("ОТОПЛЕНИЕ.")
              << QStringLiteral("1. Экономический эффект от внедрения регуляторов расхода тепловой энергии на "
                                "отопление в жилом доме ")
                + b.ObjectName + QStringLiteral(" имеет следующие составляющие:")
              << QStringLiteral(
                     " -   экономия тепловой энергии за счет поддержания комфортной температуры воздуха в помещениях "
                     "путём соблюдения заданного графика зависимости температуры теплоносителя, поступающего в "
                     "систему отопления, от температуры наружного воздуха;")
              << QStringLiteral(" -   ликвидация весенне-осенних перетопов зданий;")
              << QStringLiteral(" -   ограничение температуры теплоносителя, возвращаемого в тепловую сеть")
              << QStringLiteral(" -   ночное снижение температуры теплоносителя;");

        // Unregulated yearly consumption is 24 hours at the mean hourly load over the heating
        // days: 0.5 Gcal/h over 200 days gives 2400 Gcal.
        const Checked qyear = Checked(24) * qh * n;
        lines << QStringLiteral(
                     "2.   При работе без системы регулирования данное здание потребляет за отопительный период : ")
                + f2(qyear) + QStringLiteral(" Гкал/год")
              << QStringLiteral("3.    Расчет годовой экономии тепловой энергии.");

        // This is the load that would hold the required temperature, scaled by the indoor-outdoor
        // difference: with existing 22, required 20 and mean outdoor -2, it is 0.5 × 22 / 24 ≈
        // 0.458 Gcal/h. Equal existing and outdoor temperatures divide by zero and end the
        // calculation here.
        const Checked qreq = qh * (treq - tout) / (tin - tout);
        Checked pday;
        Checked pnight = 0;
        if (!b.NightSetback) {
            // Without set-back the lower load applies all day: (0.5 − 0.458) × 24 × 200 = 200
            // Gcal, or 8.33 % of 2400.
            const Checked dqday = (qh - qreq) * 24 * n;
            pday = dqday / qyear * 100;
            lines << savingLine(QStringLiteral("требуемой"), treq, dqday, pday);
        } else {
            const int weeks = n / 7; // whole weeks; 2 weekend days each
            // These are the hours at the night temperature: the set-back hours on working days,
            // and whole days at weekends and holidays. With 200 days, 8 night hours and 10
            // holidays this is 28 weeks, so 144 × 8 + 66 × 24 = 2736 hours.
            const Checked hlow = Checked(n - 2 * weeks) * hn + (Checked(2 * weeks) + holidays) * 24;
            // Only the remaining 4800 − 2736 hours run at the required temperature's load, so the
            // day and night savings never count the same hour.
            const Checked dqday = (Checked(24) * n - hlow) * (qh - qreq);
            pday = dqday / qyear * 100;
            lines << savingLine(QStringLiteral("требуемой"), treq, dqday, pday);
            const Checked qnight = qh * (tn - tout) / (tin - tout);
            const Checked dqnight = hlow * (qh - qnight);
            pnight = dqnight / qyear * 100;
            lines << savingLine(QStringLiteral("ночной"), tn, dqnight, pnight);
        }

        lines << QStringLiteral("             Кроме того, экономия тепловой энергии за счет поддержания комфортной "
                                "температуры воздуха в помещении путем соблюдения заданного графика зависимости "
                                "температуры теплоносителя от температуры")
              << QStringLiteral(
                     "наружного воздуха составит минимум 2% (принимается на основании практических наработок)");

        // The flat 2 % for the heating curve is added to the temperature savings: 8.33 % without
        // set-back gives 10.33 %.
        const Checked total = pday + pnight + 2;
        lines << QStringLiteral(
                     "             Таки образом, суммарный эффект от установки регулятора на объекте составит ")
                + f1(total) + QStringLiteral("% экономии тепловой энергии");

        // With 2400 × 10.33 / 100 = 248 Gcal and a price of 1500, the division by 1000 gives 372
        // thousand.
        const Checked saving = qyear * total / 100;
        const Checked money = saving * b.GkalPrice / 1000;
        figures.money = money.value();
        lines << QStringLiteral("    Годовая экономия денежных средств составит:") + f2(money)
                + QStringLiteral(" тыс. руб.");

        // The payback is divided for every choice, so a zero money figure ends even the combined
        // study here, before any hot-water line. Only choice Heating records and lists it.
        const Checked payback = Checked(b.CostOt) / money;
        if (choice == Heating) {
            figures.payback = payback.value();
            lines << QStringLiteral(
                         "4.     Срок окупаемости комплекса работ  по внедрению регуляторов расхода тепловой "
                         "энергии в системе отопления: ")
                    + f2(payback) + QStringLiteral(" лет.");
        }
        lines << QString();
        // The saving is stored last, so it is set only when every step succeeded.
        figures.saving = saving.value();
    });
}

CalculationLines teoGvs(const TTeoBlank &b, int choice)
{
    return calculate([&](QStringList &lines, CalculationLines &figures) {
        const Checked qg = b.LoadGvs;
        const Checked th = b.TempHot;
        const Checked ts = b.TempColdSummer;
        const Checked tw = b.TempColdWinter;
        const int n = b.Days;
        const QString indent(9, QChar(0x00A0));

        lines << QStringLiteral("ГОРЯЧЕЕ ВОДОСНАБЖЕНИЕ.")
              << QStringLiteral("1.  Экономический эффект от внедрения регуляторов расхода тепловой энергии на горячее "
                                "водоснабжение в жилом доме ")
                + b.ObjectName + QStringLiteral(" имеет следующие составляющие:")
              << QStringLiteral(" -") + indent
                + QStringLiteral(
                     " экономия тепловой энергии за счет поддержание требуемой температуры горячей воды в системе ГВС;")
              << QStringLiteral(" -") + indent
                + QStringLiteral(" автоматическое снижение температуры горячей воды в ночное время.");

        // 350 days a year with hot water; those outside the heating period weigh 0.8.
        // In doubles: a day count near the 32-bit edge must not overflow an int.
        const Checked yearly =
            Checked(24) * qg * 0.5 * (Checked(n) + Checked(0.8) * (Checked(350) - n) * (th - ts) / (th - tw));
        // With 0.2 Gcal/h, 200 days, hot water at 60 and cold water at 15 in summer and 5 in
        // winter: 2.4 × (200 + 0.8 × 150 × 45/55) ≈ 715.6 Gcal a year. Equal hot and winter-cold
        // temperatures divide by zero.
        lines << QStringLiteral("2.   Годовой расход теплоты на нужды горячего водоснабжения на объекте ")
                + b.ObjectName + QStringLiteral("  составляет :") + f2(yearly) + QStringLiteral(" Гкал/год")
              << QStringLiteral("3.    Расчет годовой экономии тепловой энергии.");

        // A fixed share of the yearly figure is taken: 15 % of 715.6 ≈ 107.3 Gcal with night
        // set-back.
        const Checked saving = yearly * (b.NightSetbackGvs ? 0.15 : 0.02);
        lines << QStringLiteral("    Годовая экономия тепловой энергии составит:") + f2(saving)
                + QStringLiteral(" Гкал");
        const Checked money = saving * b.GkalPrice / 1000;
        figures.money = money.value();
        lines << QStringLiteral("    Годовая экономия денежных средств составит:") + f2(money)
                + QStringLiteral(" тыс. руб.");

        // Unlike heating, the payback is computed only for HotWater, so only there can a zero
        // money figure end the calculation.
        if (choice == HotWater) {
            const Checked payback = Checked(b.CostGvs) / money;
            figures.payback = payback.value();
            lines << QStringLiteral(
                         "4.     Срок окупаемости комплекса работ  по внедрению регуляторов расхода тепловой "
                         "энергии в системе ГВС: ")
                    + f2(payback) + QStringLiteral(" лет.");
        }
        lines << QString();
        figures.saving = saving.value();
    });
}

CalculationLines combinedPayback(const TTeoBlank &b, double heatingSaving, double hotWaterSaving)
{
    return calculate([&](QStringList &lines, CalculationLines &figures) {
        lines << QStringLiteral("ОБЩИЙ ИТОГ.");
        // Both savings are priced again here: 248 + 107.3 Gcal at 1500 gives about 533 thousand a
        // year, so a cost of 1000 pays back in about 1.88 years.
        const Checked payback = Checked(b.CostTotal) / ((Checked(heatingSaving) + hotWaterSaving) * b.GkalPrice / 1000);
        figures.payback = payback.value();
        lines << QStringLiteral(
                     " Срок окупаемости комплекса работ  по внедрению регуляторов расхода тепловой энергии: ")
                + f2(payback) + QStringLiteral(" лет.")
              << QString();
        // The combined saving is the plain sum, set after the payback so that an error leaves it
        // at 0.
        figures.saving = heatingSaving + hotWaterSaving;
    });
}

} // namespace feasibility
