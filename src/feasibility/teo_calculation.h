#pragma once
// The savings calculations of the feasibility study: heating, hot water and
// the combined payback of both. Each gives the lines it lists and the yearly
// heat saving; a step that divides by zero (or overflows) ends it with the
// lines listed before that step and the error.

#include "common/checked.h"
#include "feasibility/teo_blank.h"

#include <QStringList>
#include <optional>

namespace feasibility {

struct CalculationLines {
    QStringList lines;
    double saving = 0;             // yearly heat saving, Gcal; meaningful without an error
    double money = 0;              // what it saves a year, thousand roubles; likewise
    std::optional<double> payback; // years, where the calculation lists one
    std::optional<MathError::Kind> error;
};

// Heating: consumption without regulation, savings by the required and the
// lowered indoor temperature and the heating curve, money saved; the payback
// is listed for choice 1 only (but computed for every choice).
CalculationLines teoOt(const TTeoBlank &blank, int choice);

// Hot water: yearly consumption, the saving share (15 % with night set-back,
// 2 % without), money saved; the payback is computed and listed for choice 2 only.
CalculationLines teoGvs(const TTeoBlank &blank, int choice);

// Choice 3: the overall title and the payback of the total cost from both
// yearly heat savings.
CalculationLines combinedPayback(const TTeoBlank &blank, double heatingSaving, double hotWaterSaving);

} // namespace feasibility
