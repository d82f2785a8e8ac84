/*
 * Holds the arithmetic that the valve and regulator procedures share and the way their lines are
 * written. Every quantity is a Checked value, so an impossible value raises MathError at the step
 * that meets it. capacityHeader writes each line right after computing it, and runProcedure turns
 * the error into a result. A failed sizing therefore keeps exactly the lines finished before the
 * failure.
 */
#include "selection/sizing_steps.h"

#include "common/line_steps.h"
#include "common/numbers.h"

namespace selection {

Checked networkFlow(const SizingInputs &in)
{
    // Q Gcal/h -> kW (1.163 kW per Mcal/h) -> kJ/h, over the temperature
    // difference and the heat capacity of water (4.2 kJ/(kg·K)), kg/h -> t/h.
    return Checked(in.Q) * 1000000 * 1.163 * 3.6 / ((Checked(in.T1) - in.T2) * 4.2) / 1000;
}

// H in metres is divided by 10 to match the pressures in kgf/cm². For example, P1 = 6, P2 = 4 and
// H = 5 leave 2 - 0.5 = 1.5.
Checked availablePressureDrop(const SizingInputs &in) { return (Checked(in.P1) - in.P2) - Checked(in.H) / 10; }

Checked capacity(Checked flow, Checked pressureDrop) { return flow / sqrt(pressureDrop); }

Checked requiredCapacity(Checked kv) { return Checked(1.2) * kv; }

bool rowFits(const CapacityTable &table, qsizetype i, double required)
{
    // Row 0 has no row before it and is never checked; an index past the end fits nothing.
    if (i < 1 || i >= table.size())
        return false;
    return table[i - 1].capacity < required && table[i].capacity > required;
}

QString resultLine(const QString &label, double value, const QString &unit)
{
    return label + formatFixed(value, 2) + unit;
}

CapacityFigures capacityHeader(const SizingInputs &in, const DeviceNoun &device, QStringList &lines)
{
    const Checked g = networkFlow(in);
    lines << resultLine(QStringLiteral("Расход сетевой воды = "), g.value(), QStringLiteral(" т/час"));

    const Checked dp = availablePressureDrop(in);
    lines << resultLine(QStringLiteral("Перепад давления на ") + device.onIt
                            + QStringLiteral(" с учетом падения давления = "),
                        dp.value(), QStringLiteral(" кгс/см2"));

    const Checked kv = capacity(g, dp);
    const Checked kvy = requiredCapacity(kv);
    lines << resultLine(QStringLiteral("Пропускная способность ") + device.ofIt + QStringLiteral(" = "), kv.value(),
                        QStringLiteral(" м3/час"));
    lines << resultLine(QStringLiteral("Условная пропускная способность ") + device.ofIt + QStringLiteral(" = "),
                        kvy.value(), QStringLiteral(" м3/час"));
    // The empty line separates the header from the lines that follow it.
    lines << QString();
    return {g, kvy};
}

SizingResult runProcedure(const std::function<void(QStringList &lines)> &body)
{
    SizingResult result;
    // runLineSteps reports the error kind instead of throwing, and the result then carries that
    // kind's text.
    if (const std::optional<MathError::Kind> error = runLineSteps(result.lines, body)) {
        result.outcome = SizingResult::Outcome::MathFailed;
        result.mathErrorText = MathError(*error).text();
    }
    return result;
}

} // namespace selection
