#pragma once
// Sizing of a two-way shut-off/regulating valve (series ДМН, ДМНс) or of a
// three-way mixing valve (series ЛВМ): one procedure over the range's table.
// Every model whose nominal capacity is the next above the required one is
// proposed, with its valve authority.

#include "selection/sizing_inputs.h"
#include "selection/sizing_steps.h"

namespace sizing {

// The model ranges, row 0 a sentinel of capacity 0.
const CapacityTable &shutOffValveTable(); // ДМН, ДМНс
const CapacityTable &mixingValveTable();  // ЛВМ

// Rows proposed for a required capacity, in table order: the row that fits it
// together with the rows after it that share its capacity.
QList<qsizetype> proposedRows(const CapacityTable &table, double required);

// Five header lines and one line for each proposed row, or the lines before a
// math error.
SizingResult sizeValve(const SizingInputs &in, const CapacityTable &table);

SizingResult PodborDMN(const SizingInputs &in);
SizingResult PodborLVM(const SizingInputs &in);

} // namespace sizing
