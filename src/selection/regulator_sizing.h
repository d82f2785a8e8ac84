#pragma once
// Sizing of a direct-acting differential-pressure (ЖН) or pressure regulator
// (ЛУ-А "after itself", ЛУ-В "before itself"). The proposed model's name is
// the series of the chosen type, the size of the row whose capacity is the
// next above the required one, and the suffix of the chosen setting range.

#include "common/choice_list.h"
#include "selection/sizing_inputs.h"
#include "selection/sizing_steps.h"

namespace selection {

// Size parts and nominal capacities of the range, row 0 a sentinel.
const CapacityTable &regulatorTable();

// The window's lists of regulator types (meaning the series of the name) and
// setting ranges (meaning the name's suffix).
const ChoiceList<QString> &regulatorTypes();
const ChoiceList<QString> &regulatorRanges();

// Series of regulator type 1..3 and suffix of setting range 1..3 (the item
// indices of their lists); empty for any other index.
QString regulatorSeries(int typeIndex);
QString regulatorRangeSuffix(int rangeIndex);

// NotChosen when either index is 0 (its list on the prompt); otherwise five
// header lines and at most one proposal, or the lines before a math error.
SizingResult PodborZhN(const SizingInputs &in, int typeIndex, int rangeIndex);
// The same; once the sizing completes, *models (if given) holds the names the
// lines propose.
SizingResult sizeRegulator(const SizingInputs &in, int typeIndex, int rangeIndex, QStringList *models);

} // namespace selection
