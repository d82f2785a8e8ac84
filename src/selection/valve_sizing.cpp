/*
 * Runs the shared header steps, then scans the range's capacity table for the models to propose
 * and computes their authority. proposedRows walks the table once and carries the previous row's
 * verdict, so that models of equal capacity are offered together. proposeValve adds the authority,
 * and sizeValve writes one line per proposed row inside runProcedure.
 */
#include "selection/valve_sizing.h"

#include "common/numbers.h"

namespace selection {

namespace {
// Metres of water column to bar.
constexpr double kBarPerMetre = 0.0980665;
} // namespace

QList<qsizetype> proposedRows(const CapacityTable &table, double required)
{
    QList<qsizetype> rows;
    bool previousProposed = false;
    // With a required capacity of 12.21, the shut-off table proposes only ДМН-50/20 (Kvy 14). A
    // required capacity of exactly 10 proposes nothing, because no row lies strictly below and
    // above it.
    for (qsizetype i = 1; i < table.size(); ++i) {
        // A row sharing the capacity of the row before it follows that row's verdict.
        const bool proposed =
            table[i].capacity == table[i - 1].capacity ? previousProposed : rowFits(table, i, required);
        if (proposed)
            rows << i;
        previousProposed = proposed;
    }
    return rows;
}

ValveProposal proposeValve(const CapacityTable &table, Checked flow, Checked requiredCapacity, double resistance)
{
    // The proposed rows share one capacity, hence one authority.
    ValveProposal proposal{proposedRows(table, requiredCapacity.value())};
    if (proposal.rows.isEmpty())
        return proposal;
    const Checked rowKvy = table[proposal.rows.first()].capacity;
    // d is the drop across the fully open valve, G² / Kvy². For example, G = 12.46 and Kvy = 14
    // give about 0.79.
    const Checked d = flow * flow / (rowKvy * rowKvy);
    // With H = 5 m the system's drop is 0.49 bar, so the authority is 0.79 / (0.79 + 0.49) ≈ 0.62.
    proposal.authority = (d / (d + Checked(kBarPerMetre) * resistance)).value();
    return proposal;
}

SizingResult sizeValve(const SizingInputs &in, const CapacityTable &table, ValveProposal *proposal)
{
    return runProcedure([&in, &table, proposal](QStringList &lines) {
        const auto [g, kvy] = capacityHeader(in, {QStringLiteral("клапане"), QStringLiteral("клапана")}, lines);
        const ValveProposal proposed = proposeValve(table, g, kvy, in.H);
        for (const qsizetype i : proposed.rows)
            lines << QStringLiteral("Вам подходит ") + table[i].name + QStringLiteral(" Kvy= ")
                    + formatFixed(table[i].capacity, 2) + QStringLiteral(" \"авторитет\" =")
                    + formatFixed(proposed.authority, 2);
        // The proposal is stored only after every line has been written, so a math error leaves
        // *proposal untouched.
        if (proposal)
            *proposal = proposed;
    });
}

SizingResult PodborDMN(const SizingInputs &in) { return sizeValve(in, shutOffValveTable()); }
SizingResult PodborLVM(const SizingInputs &in) { return sizeValve(in, mixingValveTable()); }

} // namespace selection
