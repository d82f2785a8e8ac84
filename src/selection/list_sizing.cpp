/*
 * Sizes one heat point of a list, or a whole list in order, with the same procedures the selection
 * window runs. sizeHeatPoint fills each HeatPointSizing in a fixed order: the shared figures G, ΔP
 * and Kvy, then the elevator, ДМН, ЛВМ and the regulator. That order is also the order of the
 * notes. Each device helper passes its procedure's SizingResult through take(), which keeps the
 * lines and records a math error as a note and as failed. It then turns the proposal into models
 * plus a note that says why nothing fits or that the authority is low.
 */
#include "selection/list_sizing.h"

#include "common/checked.h"
#include "common/numbers.h"
#include "selection/hydro_elevator_sizing.h"
#include "selection/regulator_sizing.h"
#include "selection/sizing_steps.h"
#include "selection/valve_sizing.h"

using namespace Qt::StringLiterals;

namespace selection {

namespace {

// Below this, as the pane shows it, a valve regulates poorly.
constexpr double kLowAuthority = 0.3;

QString twoDecimals(double value) { return formatFixed(value, 2); }

DeviceSizing device(SelectionVariant variant)
{
    DeviceSizing d;
    d.variant = variant;
    d.caption = selection::captionOf(variant);
    return d;
}

// Takes a procedure's result; false when it ended in a math error (noted).
bool take(DeviceSizing &d, const SizingResult &result, const QString &label, HeatPointSizing &out)
{
    // Marked as sized and given its lines even on a math error, so the lines before the failing
    // step still reach the report.
    d.sized = true;
    d.lines = result.lines;
    if (result.outcome != SizingResult::Outcome::MathFailed)
        return true;
    d.mathError = result.mathErrorText;
    out.notes << label + u": ошибка расчета (" + result.mathErrorText + u")";
    out.failed = true;
    return false;
}

// Why a capacity table proposes nothing for a required capacity.
QString nothingProposed(const CapacityTable &table, double kvy, const QString &series)
{
    // Checks run in order: a non-positive Kvy first, then an exact match with a table capacity,
    // and otherwise the Kvy is taken to lie above the series.
    if (kvy <= 0)
        return u"Kvy " + twoDecimals(kvy) + u" не больше нуля — модель " + series + u" не предлагается";
    // Uses exact equality, so only a Kvy that equals a row's capacity to the last bit gets the
    // "табличное значение" wording.
    for (const CapacityRow &row : table)
        if (row.capacity == kvy)
            return u"Kvy равна " + twoDecimals(kvy) + u" — табличное значение ряда " + series
                + u", модель не предлагается";
    return u"Kvy " + twoDecimals(kvy) + u" выше ряда " + series;
}

void sizeElevator(const SizingInputs &in, HeatPointSizing &out)
{
    const QString label = u"гидроэлеватор"_s;
    HydroElevatorVerdict verdict;
    // On a math error, take() has already noted it, and the elevator cell stays empty.
    if (!take(out.elevatorSizing, sizeHydroElevator(in, &verdict), label, out))
        return;
    if (!verdict.model.isEmpty()) {
        out.elevatorSizing.models << verdict.model;
        out.elevator = verdict.model;
        return;
    }
    out.elevator = elevatorNotFitting();
    // A head outside the accepted range is reported before the nozzle, so a row failing on both
    // gets only the head note.
    if (!hydroElevatorHeadFits(verdict.head))
        out.notes << label + u" не подходит: располагаемый перепад " + twoDecimals(verdict.head) + u" м, нужен больше "
                + formatGeneral(hydroElevatorMinHead) + u" и меньше " + formatGeneral(hydroElevatorMaxHead) + u" м";
    else
        out.notes << label + u" не подходит: диаметр сопла " + twoDecimals(verdict.nozzle) + u" мм вне ряда ЭВ";
}

void sizeValveKind(const SizingInputs &in, const CapacityTable &table, const QString &series, DeviceSizing &d,
                   HeatPointSizing &out)
{
    ValveProposal proposal;
    if (!take(d, sizeValve(in, table, &proposal), series, out))
        return;
    if (proposal.rows.isEmpty()) {
        // No note when Kvy itself could not be computed, because the reason would then rest on a
        // missing figure.
        if (out.requiredKvy)
            out.notes << nothingProposed(table, *out.requiredKvy, series);
        return;
    }
    for (const qsizetype i : proposal.rows)
        d.models << table[i].name;
    d.authority = proposal.authority;
    // The note follows the figure the pane shows, rounded to two decimals.
    const QString shown = twoDecimals(proposal.authority);
    if (QString::number(proposal.authority, 'f', 2).toDouble() < kLowAuthority)
        out.notes << u"низкий авторитет " + series + u": " + shown;
}

void sizeRegulatorKind(const SizingInputs &in, int type, int range, HeatPointSizing &out)
{
    // Both cells empty means no regulator was asked for, so neither note nor lines are produced
    // and regulator.sized stays false.
    if (type == 0 && range == 0)
        return;
    if (type == 0 || range == 0) {
        out.notes << (type == 0 ? u"регулятор не подобран: не указана серия"_s
                                : u"регулятор не подобран: не указан диапазон"_s);
        return;
    }
    const QString series = regulatorSeries(type);
    if (!take(out.regulator, sizeRegulator(in, type, range, &out.regulator.models), series, out))
        return;
    if (out.regulator.models.isEmpty() && out.requiredKvy)
        out.notes << nothingProposed(regulatorTable(), *out.requiredKvy, series);
}

// G, ΔP and Kvy by the shared steps, each as far as its step succeeds.
void sharedFigures(const SizingInputs &in, HeatPointSizing &out)
{
    // Each step has its own try, so a row whose ΔP fails still shows its G. Kvy needs both, so it
    // is attempted only when both succeeded.
    std::optional<Checked> g, dp;
    try {
        g = networkFlow(in);
        out.flow = g->value();
    } catch (const MathError &) {
    }
    try {
        dp = availablePressureDrop(in);
        out.pressureDrop = dp->value();
    } catch (const MathError &) {
    }
    if (g && dp) {
        try {
            out.requiredKvy = requiredCapacity(capacity(*g, *dp)).value();
        } catch (const MathError &) {
        }
    }
}

} // namespace

QString elevatorNotFitting() { return u"не подходит"_s; }

HeatPointSizing sizeHeatPoint(const HeatPointRow &row)
{
    HeatPointSizing out;
    out.lineNumber = row.lineNumber;
    out.name = row.name;
    // The four devices get their captions before the readability check, so even an unread row
    // carries a caption for each device.
    out.elevatorSizing = device(SelectionVariant::HydroElevator);
    out.twoWay = device(SelectionVariant::ShutOffValve);
    out.threeWay = device(SelectionVariant::MixingValve);
    out.regulator = device(SelectionVariant::Regulator);
    if (!row.readable()) {
        // Only one message is kept: the read error, or the conversion error when the cells were
        // read.
        out.notes << (row.readError.isEmpty() ? row.mathError : row.readError);
        out.failed = true;
        return out;
    }

    const SizingInputs &in = row.inputs;
    sharedFigures(in, out);
    sizeElevator(in, out);
    sizeValveKind(in, shutOffValveTable(), u"ДМН"_s, out.twoWay, out);
    sizeValveKind(in, mixingValveTable(), u"ЛВМ"_s, out.threeWay, out);
    sizeRegulatorKind(in, row.regulatorType, row.regulatorRange, out);
    return out;
}

QList<HeatPointSizing> sizeHeatPoints(const ListReadResult &list)
{
    QList<HeatPointSizing> sized;
    // One result per row, including rows that were not read, so indices match the list.
    sized.reserve(list.rows.size());
    for (const HeatPointRow &row : list.rows)
        sized << sizeHeatPoint(row);
    return sized;
}

} // namespace selection
