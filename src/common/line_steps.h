#pragma once
// Calculations that list their results as they go: the steps append lines in
// order, and a math error stops them there, keeping the lines listed so far.
// The sizing procedures and the feasibility calculations all run this way.

#include "common/checked.h"

#include <QStringList>
#include <functional>
#include <optional>

// Runs the steps; returns the math error that stopped them, if one did.
std::optional<MathError::Kind> runLineSteps(QStringList &lines, const std::function<void(QStringList &lines)> &steps);
