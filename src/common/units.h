#pragma once
// The units values are typed in, with the factor to the working unit.

#include "common/choice_list.h"

namespace units {
// "Бар", "Мпа", "кг/см2" to kgf/cm².
const ChoiceList<double> &pressure();
// "МВт", "Гкал/час" to Gcal/h; both windows that take a load use this list.
const ChoiceList<double> &load();
// "М.в,стб." (metres of water column), the system resistance's only unit.
const ChoiceList<double> &resistance();

// The list index of a list's working unit (factor 1).
int workingUnitIndex(const ChoiceList<double> &list);
} // namespace units
