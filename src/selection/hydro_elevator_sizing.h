#pragma once
// Sizing of a regulating hydro-elevator (a jet pump with an adjustable nozzle):
// network water flow, mixing ratio, available head, throat and nozzle
// diameters, and the model chosen by the nozzle diameter.

#include "selection/sizing_inputs.h"

#include <QString>

namespace sizing {

// The model whose nozzle band (lower bound excluded, upper included) holds the
// nozzle diameter, provided the available head lies strictly between 6 and
// 40 m; empty when none fits.
QString chooseHydroElevator(double nozzleDiameter, double availableHead);

// Nine result lines ending in the verdict, or the lines before a math error.
SizingResult PodborEV(const SizingInputs &in);

} // namespace sizing
