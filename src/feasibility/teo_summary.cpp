/*
 * Studies each saved blank as heating and hot water together and sums the results for the summary
 * sheet. studyBlanks numbers the sources from 1 and hands each to studyForSummary. That function
 * gives a row with a note and no figures when the blank could not be read, holds a non-finite
 * value, or meets a math error in a calculation step; otherwise it fills the figures.
 * summaryTotals then adds up only the rows that have figures and divides their total cost by their
 * total money to get the overall payback.
 */
#include "feasibility/teo_summary.h"

#include "common/checked.h"
#include "common/error_text.h"
#include "feasibility/teo_calculation.h"
#include "feasibility/teo_inputs.h"
#include "feasibility/teo_study.h"

#include <cmath>

namespace feasibility {

namespace {
// A blank holding NaN or infinity reads in the window as a text that is not
// a number; the summary words it as the window would.
bool allFinite(const TTeoBlank &b)
{
    // One NaN or infinity in any of these fields rejects the whole blank before any formula runs.
    for (const double value :
         {b.GkalPrice, b.CostTotal, b.LoadOt, b.TempExist, b.TempReq, b.TempNight, b.TempOutMean, b.TempOutCold,
          b.NightHours, b.Holidays, b.CostOt, b.LoadGvs, b.TempHot, b.TempColdSummer, b.TempColdWinter, b.CostGvs})
        if (!std::isfinite(value))
            return false;
    return true;
}
} // namespace

SummaryRow studyForSummary(int number, const SummarySource &source)
{
    SummaryRow row;
    row.number = number;
    row.fileName = source.fileName;
    if (!source.blank) {
        row.note = withFullStop(source.readError);
        return row;
    }
    const TTeoBlank &b = *source.blank;
    row.objectName = b.ObjectName;
    if (!allFinite(b)) {
        row.note = conversionMessage();
        return row;
    }
    // The steps run in order, and each later step runs only while no earlier one has reported an
    // error: hot water waits on heating, and the combined payback needs both savings.
    const CalculationLines heating = teoOt(b, HeatingAndHotWater);
    std::optional<MathError::Kind> error = heating.error;
    CalculationLines hotWater;
    CalculationLines payback;
    if (!error) {
        hotWater = teoGvs(b, HeatingAndHotWater);
        error = hotWater.error;
    }
    if (!error) {
        payback = combinedPayback(b, heating.saving, hotWater.saving);
        error = payback.error;
    }
    if (error) {
        row.note = withFullStop(MathError(*error).text());
        return row;
    }
    SummaryFigures f;
    f.heatingGcal = heating.saving;
    f.heatingMoney = heating.money;
    f.hotWaterGcal = hotWater.saving;
    f.hotWaterMoney = hotWater.money;
    // The row's total is the plain sum of the two money figures, e.g. 120.5 + 30.0 = 150.5
    // thousand roubles a year.
    f.totalMoney = heating.money + hotWater.money;
    // The cost is the one stored in the blank, not a computed value.
    f.cost = b.CostTotal;
    // A payback step that ends without a value shows as 0 years in the row.
    f.payback = payback.payback.value_or(0);
    row.figures = f;
    return row;
}

QList<SummaryRow> studyBlanks(const QList<SummarySource> &sources)
{
    QList<SummaryRow> rows;
    rows.reserve(sources.size());
    for (qsizetype i = 0; i < sources.size(); ++i)
        rows << studyForSummary(int(i) + 1, sources[i]);
    return rows;
}

SummaryTotals summaryTotals(const QList<SummaryRow> &rows)
{
    SummaryTotals t;
    for (const SummaryRow &row : rows) {
        if (!row.figures)
            continue;
        const SummaryFigures &f = *row.figures;
        t.heatingGcal += f.heatingGcal;
        t.heatingMoney += f.heatingMoney;
        t.hotWaterGcal += f.hotWaterGcal;
        t.hotWaterMoney += f.hotWaterMoney;
        t.totalMoney += f.totalMoney;
        t.cost += f.cost;
        ++t.rowsWithFigures;
    }
    // When no row has figures, the payback stays empty. Otherwise the checked division throws
    // MathError, e.g. when the total money is 0, and the payback is left empty. A cost of 600 over
    // money of 150 gives 4 years.
    if (t.rowsWithFigures > 0) {
        try {
            t.payback = (Checked(t.cost) / t.totalMoney).value();
        } catch (const MathError &) {
            t.payback.reset();
        }
    }
    return t;
}

} // namespace feasibility
