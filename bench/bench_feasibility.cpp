// The feasibility study of heating and hot water together, from the typed
// inputs to the pane's lines, and its calculations alone.

#include "feasibility/teo_calculation.h"
#include "feasibility_study.h"

#include <benchmark/benchmark.h>

using namespace feasibility;

namespace {

void BM_FeasibilityStudy(benchmark::State &state)
{
    const TeoInputTexts texts = defaultTeoTexts();
    TTeoBlank blank;
    if (feasibilityStudyBoth(texts, blank).isEmpty()) {
        state.SkipWithError("the study did not complete");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(feasibilityStudyBoth(texts, blank));
}
BENCHMARK(BM_FeasibilityStudy);

void BM_FeasibilityCalculations(benchmark::State &state)
{
    TTeoBlank blank;
    if (!readTeoInputs(defaultTeoTexts(), HeatingAndHotWater, blank)) {
        state.SkipWithError("the default inputs were not read");
        return;
    }
    for (auto _ : state) {
        const CalculationLines heating = teoOt(blank, HeatingAndHotWater);
        const CalculationLines hotWater = teoGvs(blank, HeatingAndHotWater);
        benchmark::DoNotOptimize(combinedPayback(blank, heating.saving, hotWater.saving));
    }
}
BENCHMARK(BM_FeasibilityCalculations);

} // namespace
