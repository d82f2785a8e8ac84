/*
 * Computes a regulating hydro-elevator's figures from the sizing inputs and picks a model.
 * sizeHydroElevator runs its steps inside runProcedure, adding a result line after each figure.
 * chooseHydroElevator picks the model from the nozzle diameter once hydroElevatorHeadFits accepts
 * the head. PodborEV is the same run without a verdict.
 */
#include "selection/hydro_elevator_sizing.h"

#include "selection/sizing_steps.h"

namespace selection {

namespace {
// Design supply temperature of the heating system behind the elevator, °C.
constexpr double kSystemSupplyTemperature = 95;
constexpr double kThroatCoefficient = 8.5;
constexpr double kNozzleCoefficient = 9.6;

struct NozzleBand {
    const char16_t *model;
    double above; // mm, excluded
    double upTo;  // mm, included
};

// The bands run without gaps from 0 to 18 mm: a 9 mm nozzle gives ЭВ-02, exactly 6 mm gives ЭВ-00,
// and anything above 18 mm gives none.
constexpr NozzleBand kModels[] = {
    {u"ЭВ-00", 0, 6},   {u"ЭВ-01", 6, 8},   {u"ЭВ-02", 8, 10},  {u"ЭВ-03", 10, 12},
    {u"ЭВ-04", 12, 14}, {u"ЭВ-05", 14, 16}, {u"ЭВ-06", 16, 18},
};

// Fourth root as the square root of the square root.
Checked fourthRoot(Checked x) { return sqrt(sqrt(x)); }
} // namespace

// Both bounds are excluded: a head of exactly 6 or 40 m does not fit.
bool hydroElevatorHeadFits(double availableHead)
{
    return availableHead > hydroElevatorMinHead && availableHead < hydroElevatorMaxHead;
}

QString chooseHydroElevator(double nozzleDiameter, double availableHead)
{
    if (!hydroElevatorHeadFits(availableHead))
        return {};
    for (const NozzleBand &band : kModels)
        if (nozzleDiameter > band.above && nozzleDiameter <= band.upTo)
            return QString::fromUtf16(band.model);
    return {};
}

SizingResult PodborEV(const SizingInputs &in) { return sizeHydroElevator(in, nullptr); }

SizingResult sizeHydroElevator(const SizingInputs &in, HydroElevatorVerdict *verdict)
{
    return runProcedure([&in, verdict](QStringList &lines) {
        const Checked g = networkFlow(in);
        lines << resultLine(QStringLiteral("Расход сетевой воды на отопление = "), g.value(), QStringLiteral(" т/час"));

        // Example: T1 = 150 and T2 = 70 give (150 − 95) / (95 − 70) = 2.2.
        const Checked u = (Checked(in.T1) - kSystemSupplyTemperature) / (Checked(kSystemSupplyTemperature) - in.T2);
        lines << resultLine(QStringLiteral("Расчетный коэффициент смешения = "), u.value());

        // Example: P1 = 6 and P2 = 4 give (6 − 4) × 10 = 20 m, which fits.
        const Checked head = (Checked(in.P1) - in.P2) * 10;
        lines << resultLine(QStringLiteral("Распологаемый перепад на вводе = "), head.value(), QStringLiteral(" м"));

        // The throat uses the H input, while the nozzle below uses the head worked out from P1 and
        // P2.
        const Checked throat = Checked(kThroatCoefficient) * fourthRoot(g * g * (u + 1) * (u + 1) / in.H);
        lines << resultLine(QStringLiteral("Диаметр горловины (камеры смешения) = "), throat.value(),
                            QStringLiteral(" мм"));

        const Checked nozzle = Checked(kNozzleCoefficient) * fourthRoot(g * g / head);
        lines << resultLine(QStringLiteral("Диаметр сопла (воронки) = "), nozzle.value(), QStringLiteral(" мм"));

        // The head is checked again here, so a nozzle inside a band with a head outside 6–40 m
        // still gives no model.
        const QString model = chooseHydroElevator(nozzle.value(), head.value());
        lines << QString() << QStringLiteral("Результат подбора:") << QString();
        lines << (model.isEmpty()
                      ? QStringLiteral("Для Ваших параметров регулирующий гидроэлеватор не подходит")
                      : QStringLiteral("Для Ваших параметров подходит регулирующий гидроэлеватор ") + model);
        // Written as the very last step, after every line has been added.
        if (verdict)
            *verdict = {head.value(), nozzle.value(), model};
    });
}

} // namespace selection
