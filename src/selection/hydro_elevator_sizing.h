#pragma once
// Sizing of a regulating hydro-elevator (a jet pump with an adjustable nozzle):
// network water flow, mixing ratio, available head, throat and nozzle
// diameters, and the model chosen by the nozzle diameter.

#include "selection/sizing_inputs.h"

#include <QString>

namespace selection {

// The elevator works with an available head strictly between these, m.
inline constexpr double hydroElevatorMinHead = 6;
inline constexpr double hydroElevatorMaxHead = 40;
bool hydroElevatorHeadFits(double availableHead);

// The model whose nozzle band (lower bound excluded, upper included) holds the
// nozzle diameter, provided the available head fits; empty when none fits.
QString chooseHydroElevator(double nozzleDiameter, double availableHead);

// What the verdict rests on: the available head (m), the nozzle diameter (mm)
// and the model chosen, empty when none fits.
struct HydroElevatorVerdict {
    double head = 0;
    double nozzle = 0;
    QString model;
};

// Nine result lines ending in the verdict, or the lines before a math error.
SizingResult PodborEV(const SizingInputs &in);
// The same; once the verdict is reached, *verdict (if given) holds it.
SizingResult sizeHydroElevator(const SizingInputs &in, HydroElevatorVerdict *verdict);

} // namespace selection
