/*
 * Catches only MathError; other exceptions propagate, and the lines already appended stay.
 */
#include "common/line_steps.h"

std::optional<MathError::Kind> runLineSteps(QStringList &lines, const std::function<void(QStringList &lines)> &steps)
{
    try {
        steps(lines);
    } catch (const MathError &error) {
        return error.kind();
    }
    return std::nullopt;
}
