#pragma once
// The steps the sizing procedures share: network water flow, the pressure drop
// left for a valve or regulator, required capacity, the choice of a row from a
// capacity table and the shape of a result line. Every step uses trapping
// arithmetic, so an impossible input stops the procedure at the step that fails.

#include "common/checked.h"
#include "selection/sizing_inputs.h"

#include <QList>
#include <QString>
#include <functional>

namespace selection {

// Network water flow G, t/h.
Checked networkFlow(const SizingInputs &in);
// Pressure drop available to a valve or regulator, kgf/cm²: (P1 - P2) - H / 10.
Checked availablePressureDrop(const SizingInputs &in);
// Capacity Kv = G / sqrt(dP), m³/h.
Checked capacity(Checked flow, Checked pressureDrop);
// Required nominal capacity: Kv with a safety factor of 1.2.
Checked requiredCapacity(Checked kv);

// A row of a model range: the name (or the part of it the row supplies) and
// its nominal capacity Kvy, m³/h. Capacities never decrease down a table, and
// row 0 is a sentinel of capacity 0 that is never offered.
struct CapacityRow {
    QString name;
    double capacity = 0;
};
using CapacityTable = QList<CapacityRow>;

// Row i (i >= 1) fits the required capacity when the row before it is
// strictly below it and row i strictly above it. A required capacity equal to
// a table value, at or above the last row, or not above 0 fits no row.
bool rowFits(const CapacityTable &table, qsizetype i, double required);

// "label" + value with two decimals + "unit", nothing in between.
QString resultLine(const QString &label, double value, const QString &unit = QString());

// How the result lines name the device sized: "на клапане" / "клапана",
// "на регуляторе" / "регулятора".
struct DeviceNoun {
    QString onIt; // after "на"
    QString ofIt; // after "способность"
};
struct CapacityFigures {
    Checked flow;             // G, t/h
    Checked requiredCapacity; // Kvy, m³/h
};
// The five header lines of a valve or regulator: flow, pressure drop, Kv, Kvy
// and an empty line; a failing step throws MathError after the lines before it.
CapacityFigures capacityHeader(const SizingInputs &in, const DeviceNoun &device, QStringList &lines);

// Runs a procedure body that appends lines; a math error ends it and keeps
// the lines written so far.
SizingResult runProcedure(const std::function<void(QStringList &lines)> &body);

} // namespace selection
