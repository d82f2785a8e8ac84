#pragma once
// Conversion of a typed value into its working unit, by the item index of the
// unit list beside it (index 0, the prompt, is rejected before conversion).

namespace selection {

enum UnitKind {
    PressureUnit = 1, // "Бар", "Мпа", "кг/см2" -> kgf/cm²
    LoadUnit = 2,     // "МВт", "Гкал/час" -> Gcal/h
};

// Throws MathError when the converted value overflows, and
// std::invalid_argument for an index the unit list does not have.
double Translate(int unitIndex, int kind, double value);

} // namespace selection
