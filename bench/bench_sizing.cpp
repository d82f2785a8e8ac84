// Each sizing procedure per call, from the window's default inputs in working
// units (115/70 °C, 0,08 Gcal/h, 4 and 3,8 kgf/cm², 1 m).

#include "selection/hydro_elevator_sizing.h"
#include "selection/regulator_sizing.h"
#include "selection/valve_sizing.h"

#include <benchmark/benchmark.h>

namespace {

constexpr SizingInputs defaults{115, 70, 0.08, 4, 3.8, 1};

template <typename Procedure>
void runSizing(benchmark::State &state, Procedure procedure)
{
    if (procedure().outcome != SizingResult::Outcome::Completed) {
        state.SkipWithError("the sizing did not complete");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(procedure());
}

void BM_PodborEV(benchmark::State &state)
{
    runSizing(state, [] { return selection::PodborEV(defaults); });
}
BENCHMARK(BM_PodborEV);

void BM_PodborDMN(benchmark::State &state)
{
    runSizing(state, [] { return selection::PodborDMN(defaults); });
}
BENCHMARK(BM_PodborDMN);

void BM_PodborLVM(benchmark::State &state)
{
    runSizing(state, [] { return selection::PodborLVM(defaults); });
}
BENCHMARK(BM_PodborLVM);

void BM_PodborZhN(benchmark::State &state)
{
    // Differential-pressure regulator, first setting range.
    runSizing(state, [] { return selection::PodborZhN(defaults, 1, 1); });
}
BENCHMARK(BM_PodborZhN);

} // namespace
