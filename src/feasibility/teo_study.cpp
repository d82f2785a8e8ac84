/*
 * Runs one feasibility study on a copy of the blank: the header, the input checks, the input
 * listing, the calculations and the payback figures. Study keeps a reference to the inputs while
 * it builds a TeoStudyResult step by step, so runTeoStudy creates and runs it in one expression.
 * Each early exit returns the lines gathered so far with a message or an error.
 */
#include "feasibility/teo_study.h"

#include "feasibility/teo_calculation.h"
#include "feasibility/teo_listing.h"

namespace feasibility {

QString noSystemMessage() { return QStringLiteral("Выберите систему для расчета ТЭО."); }

namespace {
// The steps of the study, named as the window's actions were.
class Study {
public:
    // The record starts as the caller's blank, so fields the chosen systems do not read keep their
    // given values.
    Study(const TeoStudyInputs &inputs, const TTeoBlank &record) : m_in(inputs) { m_result.record = record; }

    TeoStudyResult run()
    {
        const int choice = m_in.choice;
        if (choice == NoSystem) {
            m_result.message = noSystemMessage();
            return m_result;
        }
        // The pane exists from here on, so each later stop and append can dereference it.
        m_result.paneLines = studyHeader(m_in.choiceText, m_in.texts.objectName, m_in.texts.gkalPrice);

        // A missing unit is reported before a bad number, except for both
        // systems, whose inputs are read first.
        const bool heatingUnit = m_in.texts.loadOtUnit != 0;
        const bool hotWaterUnit = m_in.texts.loadGvsUnit != 0;
        switch (choice) {
        case Heating:
            if (!heatingUnit)
                return stop(loadUnitMessage());
            if (!ReadData())
                return stop(conversionMessage());
            break;
        case HotWater:
            if (!hotWaterUnit)
                return stop(loadUnitMessage());
            if (!ReadData())
                return stop(conversionMessage());
            break;
        default:
            if (!ReadData())
                return stop(conversionMessage());
            if (!heatingUnit || !hotWaterUnit)
                return stop(loadUnitMessage());
            break;
        }

        *m_result.paneLines << inputListing(m_result.record, choice);
        const TTeoBlank &b = m_result.record;
        if (choice == Heating) {
            const CalculationLines heating = TeoOt();
            keepPayback(heating, b.CostOt, heating.money);
        } else if (choice == HotWater) {
            const CalculationLines hotWater = TeoGvs();
            keepPayback(hotWater, b.CostGvs, hotWater.money);
        } else {
            // With both systems, a failing heating calculation skips hot water and the combined
            // payback, leaving the result without a payback.
            const CalculationLines heating = TeoOt();
            if (heating.error)
                return m_result;
            const CalculationLines hotWater = TeoGvs();
            if (hotWater.error)
                return m_result;
            const CalculationLines both = append(combinedPayback(b, heating.saving, hotWater.saving));
            // The combined chart sets the total cost against both yearly money figures added
            // together.
            keepPayback(both, b.CostTotal, heating.money + hotWater.money);
        }
        return m_result;
    }

private:
    TeoStudyResult stop(const QString &message)
    {
        m_result.message = message;
        return m_result;
    }

    bool ReadData() { return readTeoInputs(m_in.texts, m_in.choice, m_result.record); }
    CalculationLines TeoOt() { return append(teoOt(m_result.record, m_in.choice)); }
    CalculationLines TeoGvs() { return append(teoGvs(m_result.record, m_in.choice)); }

    // The calculation's lines go to the pane, its error to the result.
    CalculationLines append(const CalculationLines &calculation)
    {
        *m_result.paneLines << calculation.lines;
        // Later calculations only ever set the error, never clear it.
        if (calculation.error)
            m_result.error = calculation.error;
        return calculation;
    }

    void keepPayback(const CalculationLines &calculation, double cost, double yearlyMoney)
    {
        // A payback is kept only from an error-free calculation that recorded one. teoOt and
        // teoGvs record it only for their own choice.
        if (!calculation.error && calculation.payback)
            m_result.payback = TeoPaybackFigures{cost, yearlyMoney, *calculation.payback};
    }

    const TeoStudyInputs &m_in;
    TeoStudyResult m_result;
};
} // namespace

TeoStudyResult runTeoStudy(const TeoStudyInputs &inputs, const TTeoBlank &record)
{
    return Study(inputs, record).run();
}

} // namespace feasibility
