/*
 * Carries out the sizing request in three stages. It first checks that the resistance, pressure
 * and load unit lists are past their prompts, then reads and converts the six numbers, then
 * dispatches to the procedure of the caption's variant. A failed check or reading returns at once
 * with no lines and its message; only the procedure stage can return lines together with a
 * message. A caption that names no variant gives neither lines nor a message.
 */
#include "selection/sizing_action.h"

#include "common/checked.h"
#include "common/numbers.h"
#include "selection/hydro_elevator_sizing.h"
#include "selection/regulator_sizing.h"
#include "selection/selection_variant.h"
#include "selection/unit_conversion.h"
#include "selection/valve_sizing.h"

namespace selection {

QString resistanceUnitMessage() { return QStringLiteral("Выберите величину сопротивления системы"); }
QString pressureUnitMessage() { return QStringLiteral("Выберите величину измерения давления"); }
QString mathErrorMessage() { return QStringLiteral("Неправильный ввод данных.!!!"); }
QString regulatorNotChosenMessage() { return QStringLiteral("Выбраны не все параметры!"); }

namespace {
// Thrown by numberIn so that a text that is not a number is told apart from a MathError raised by
// the unit conversion.
struct ConversionError {};

double numberIn(const QString &text)
{
    const std::optional<double> value = readNumber(text);
    if (!value)
        throw ConversionError();
    return *value;
}

// Reads in the order T1, T2, Q, P1, P2, H; the first unreadable text or
// overflowing conversion stops the reading.
SizingInputs readInputs(const SelectionFormValues &v)
{
    SizingInputs in;
    in.T1 = numberIn(v.supplyTemperature);
    in.T2 = numberIn(v.returnTemperature);
    // Load and both pressures pass through Translate into working units; the temperatures and the
    // resistance are used as typed.
    in.Q = selection::Translate(v.loadUnit, selection::LoadUnit, numberIn(v.load));
    in.P1 = selection::Translate(v.inletPressureUnit, selection::PressureUnit, numberIn(v.inletPressure));
    in.P2 = selection::Translate(v.outletPressureUnit, selection::PressureUnit, numberIn(v.outletPressure));
    in.H = numberIn(v.resistance);
    return in;
}

SizingResult runVariant(SelectionVariant variant, const SizingInputs &in, const SelectionFormValues &v)
{
    switch (variant) {
    case SelectionVariant::HydroElevator:
        return selection::PodborEV(in);
    case SelectionVariant::ShutOffValve:
        return selection::PodborDMN(in);
    case SelectionVariant::MixingValve:
        return selection::PodborLVM(in);
    case SelectionVariant::Regulator:
        // Only the regulator uses the two extra list indices; the other procedures work from the
        // six inputs alone.
        return selection::PodborZhN(in, v.regulatorType, v.regulatorRange);
    }
    return {};
}
} // namespace

SizingActionResult runSizingAction(const SelectionFormValues &values)
{
    // The lists are checked in this order, whatever their order on screen.
    if (values.resistanceUnit == 0)
        return {{}, resistanceUnitMessage()};
    if (values.inletPressureUnit == 0 || values.outletPressureUnit == 0)
        return {{}, pressureUnitMessage()};
    if (values.loadUnit == 0)
        return {{}, loadUnitMessage()};

    SizingInputs inputs;
    try {
        // Either error from any reading ends the action here, before the caption is looked at.
        inputs = readInputs(values);
    } catch (const ConversionError &) {
        return {{}, conversionMessage()};
    } catch (const MathError &) {
        return {{}, mathErrorMessage()};
    }

    const std::optional<SelectionVariant> variant = variantOfCaption(values.caption);
    // An unknown caption returns the default result: an empty line list and an empty message.
    if (!variant)
        return {};
    const SizingResult result = runVariant(*variant, inputs, values);
    switch (result.outcome) {
    case SizingResult::Outcome::Completed:
        return {result.lines, {}};
    case SizingResult::Outcome::MathFailed:
        // The lines written before the failing step are kept and the fixed message is added; the
        // result's mathErrorText is not passed on.
        return {result.lines, mathErrorMessage()};
    case SizingResult::Outcome::NotChosen:
        // Any lines are dropped and only the message about the unchosen parameters is shown.
        return {{}, regulatorNotChosenMessage()};
    }
    return {};
}

} // namespace selection
