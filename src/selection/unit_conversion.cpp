/*
 * Multiplies a typed value by the factor that the units lists store for the chosen item. The
 * arithmetic is Checked, so an overflowing product raises MathError.
 */
#include "selection/unit_conversion.h"

#include "common/checked.h"
#include "common/units.h"

#include <stdexcept>

namespace selection {

namespace {
double factor(int unitIndex, int kind)
{
    // A kind other than the two enumerators has no list. That case, and an index without a factor,
    // both end in std::invalid_argument.
    const ChoiceList<double> *list = kind == PressureUnit ? &units::pressure()
        : kind == LoadUnit                                ? &units::load()
                                                          : nullptr;
    if (const double *f = list ? list->meaningAt(unitIndex) : nullptr)
        return *f;
    throw std::invalid_argument("unknown unit");
}
} // namespace

double Translate(int unitIndex, int kind, double value) { return (Checked(value) * factor(unitIndex, kind)).value(); }

} // namespace selection
