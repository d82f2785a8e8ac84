#pragma once
// The lines of the feasibility study that come before the calculations: the
// header and the listing of the inputs of the chosen systems.

#include "feasibility/teo_blank.h"

#include <QStringList>

namespace feasibility {

// The header of every calculation: the title, the chosen system, the object
// name and the price as typed, an empty line.
QStringList studyHeader(const QString &systemText, const QString &typedObjectName, const QString &typedPrice);

// The inputs of the chosen systems (1 heating, 2 hot water, 3 both) with their
// costs, followed by an empty line and the title of the calculation.
QStringList inputListing(const TTeoBlank &blank, int choice);

} // namespace feasibility
