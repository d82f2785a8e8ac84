#pragma once
// Sizing of a two-way shut-off/regulating valve (series ДМН, ДМНс) or of a
// three-way mixing valve (series ЛВМ): one procedure over the range's table.
// Every model whose nominal capacity is the next above the required one is
// proposed, with its valve authority.

#include "selection/sizing_inputs.h"
#include "selection/sizing_steps.h"

namespace selection {

// The model ranges, row 0 a sentinel of capacity 0.
const CapacityTable &shutOffValveTable(); // ДМН, ДМНс
const CapacityTable &mixingValveTable();  // ЛВМ

// Rows proposed for a required capacity, in table order: the row that fits it
// together with the rows after it that share its capacity.
QList<qsizetype> proposedRows(const CapacityTable &table, double required);

// What is proposed for a required capacity: the proposed rows and their shared
// authority, the pressure drop across the fully open valve (bar) as a share of
// the drop across valve and heating system (resistance in metres). authority
// is 0 when no row is proposed; a failing step throws MathError.
struct ValveProposal {
    QList<qsizetype> rows;
    double authority = 0;
};
ValveProposal proposeValve(const CapacityTable &table, Checked flow, Checked requiredCapacity, double resistance);

// Five header lines and one line for each proposed row, or the lines before a
// math error. When the sizing completes, *proposal (if given) holds what the
// lines propose.
SizingResult sizeValve(const SizingInputs &in, const CapacityTable &table, ValveProposal *proposal = nullptr);

SizingResult PodborDMN(const SizingInputs &in);
SizingResult PodborLVM(const SizingInputs &in);

} // namespace selection
