/*
 * Turns the window's typed texts into the numeric fields of a TTeoBlank. Each number is parsed by
 * readNumber or readInteger, loads are converted through the load unit list, and the set-back
 * window becomes a count of hours. Reading stops at the first text that fails, with no rollback.
 */
#include "feasibility/teo_inputs.h"

#include "common/numbers.h"
#include "common/one_line_text.h"
#include "common/units.h"

namespace feasibility {

namespace {

// On failure the field keeps its previous value, which is why a partial read leaves old values
// behind.
bool readReal(const QString &text, double &field)
{
    const std::optional<double> value = readNumber(text);
    if (!value)
        return false;
    field = *value;
    return true;
}

bool readHeating(const TeoInputTexts &t, TTeoBlank &b)
{
    double load = 0;
    if (!readReal(t.loadOt, load))
        return false;
    b.LoadOt = translateLoad(t.loadOtUnit, load);
    if (!readReal(t.tempExist, b.TempExist) || !readReal(t.tempReq, b.TempReq) || !readReal(t.tempNight, b.TempNight)
        || !readReal(t.holidays, b.Holidays) || !readReal(t.tempOutMean, b.TempOutMean)
        || !readReal(t.tempOutCold, b.TempOutCold))
        return false;
    b.NightSetback = t.nightSetback;
    double start = 0;
    double end = 0;
    if (!readReal(t.nightStart, start) || !readReal(t.nightEnd, end))
        return false;
    b.NightHours = nightHours(start, end);
    return readReal(t.costOt, b.CostOt);
}

bool readHotWater(const TeoInputTexts &t, TTeoBlank &b)
{
    double load = 0;
    if (!readReal(t.loadGvs, load))
        return false;
    b.LoadGvs = translateLoad(t.loadGvsUnit, load);
    if (!readReal(t.tempHot, b.TempHot) || !readReal(t.tempColdSummer, b.TempColdSummer)
        || !readReal(t.tempColdWinter, b.TempColdWinter))
        return false;
    b.NightSetbackGvs = t.nightSetbackGvs;
    return readReal(t.costGvs, b.CostGvs);
}

} // namespace

// A unit index with no factor in the list, such as 0, leaves the value unconverted.
double translateLoad(int unitIndex, double value)
{
    const double *factor = units::load().meaningAt(unitIndex);
    return factor ? value * *factor : value;
}

// From 22 to 6 gives 24 − 22 + 6 = 8 hours, and from 1 to 5 gives 4. Equal hours give 0, meaning
// no set-back.
double nightHours(double startHour, double endHour)
{
    if (startHour > endHour)
        return 24 - startHour + endHour;
    if (startHour < endHour)
        return endHour - startHour;
    return 0;
}

bool readTeoInputs(const TeoInputTexts &texts, int choice, TTeoBlank &blank)
{
    // The name is stored before any number is checked, so it is updated even when the reading
    // fails.
    blank.ObjectName = cutObjectName(oneLineText(texts.objectName));
    if (!readReal(texts.gkalPrice, blank.GkalPrice))
        return false;
    const std::optional<int> days = readInteger(texts.days);
    if (!days)
        return false;
    blank.Days = *days;

    switch (choice) {
    case Heating:
        return readHeating(texts, blank);
    case HotWater:
        return readHotWater(texts, blank);
    case HeatingAndHotWater:
        // For both systems the heating fields are read first, then hot water, then the total cost,
        // stopping at the first failure.
        return readHeating(texts, blank) && readHotWater(texts, blank) && readReal(texts.costTotal, blank.CostTotal);
    default:
        return true;
    }
}

} // namespace feasibility
