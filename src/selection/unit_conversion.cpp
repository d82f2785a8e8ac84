#include "selection/unit_conversion.h"

#include "common/checked.h"

#include <stdexcept>

namespace sizing {

namespace {
double factor(int unitIndex, int kind)
{
    if (kind == PressureUnit) {
        switch (unitIndex) {
        case 1: return 1.019716; // bar
        case 2: return 10.19716; // MPa
        case 3: return 1.0;      // kgf/cm²
        default: break;
        }
    } else if (kind == LoadUnit) {
        switch (unitIndex) {
        case 1: return 0.8598; // MW
        case 2: return 1.0;    // Gcal/h
        default: break;
        }
    }
    throw std::invalid_argument("unknown unit");
}
} // namespace

double Translate(int unitIndex, int kind, double value)
{
    return (Checked(value) * factor(unitIndex, kind)).value();
}

} // namespace sizing
