#include "selection/valve_sizing.h"

#include "common/numbers.h"

namespace sizing {

namespace {
// Metres of water column to bar.
constexpr double kBarPerMetre = 0.0980665;
} // namespace

QList<qsizetype> proposedRows(const CapacityTable &table, double required)
{
    QList<qsizetype> rows;
    bool previousProposed = false;
    for (qsizetype i = 1; i < table.size(); ++i) {
        // A row sharing the capacity of the row before it follows that row's verdict.
        const bool proposed = table[i].capacity == table[i - 1].capacity ? previousProposed
                                                                          : rowFits(table, i, required);
        if (proposed)
            rows << i;
        previousProposed = proposed;
    }
    return rows;
}

SizingResult sizeValve(const SizingInputs &in, const CapacityTable &table)
{
    return runProcedure([&in, &table](QStringList &lines) {
        const auto [g, kvy] = capacityHeader(in, {QStringLiteral("клапане"), QStringLiteral("клапана")}, lines);

        // The proposed rows share one capacity, hence one authority: the
        // pressure drop across the fully open valve (bar) as a share of the
        // drop across valve and heating system.
        const QList<qsizetype> rows = proposedRows(table, kvy.value());
        if (rows.isEmpty())
            return;
        const Checked rowKvy = table[rows.first()].capacity;
        const Checked d = g * g / (rowKvy * rowKvy);
        const double authority = (d / (d + Checked(kBarPerMetre) * in.H)).value();
        for (const qsizetype i : rows)
            lines << QStringLiteral("Вам подходит ") + table[i].name + QStringLiteral(" Kvy= ")
                         + formatFixed(table[i].capacity, 2) + QStringLiteral(" \"авторитет\" =")
                         + formatFixed(authority, 2);
    });
}

SizingResult PodborDMN(const SizingInputs &in) { return sizeValve(in, shutOffValveTable()); }
SizingResult PodborLVM(const SizingInputs &in) { return sizeValve(in, mixingValveTable()); }

} // namespace sizing
