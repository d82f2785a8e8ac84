#pragma once
// The fixed messages both the selection and the feasibility windows give
// about what was typed.

#include <QString>

// A number that does not read under the regional settings.
QString conversionMessage();
// A load typed with its unit list still on the prompt.
QString loadUnitMessage();
