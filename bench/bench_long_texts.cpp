// Reports from very long input, built and written (.xlsx) as the window does
// it: the plate heat-exchanger questionnaire whose memo of additional
// requirements has 100,000 lines (a row each, merged over three columns), and
// the feasibility report for an object named by 100,000 characters. Either
// must take time in proportion to its size, not to its square.

#include "bench_folder.h"
#include "feasibility/teo_report.h"
#include "report_sources.h"

#include <benchmark/benchmark.h>

using namespace feasibility;

namespace {

constexpr int LongMemoLines = 100000;
constexpr int LongObjectName = 100000;

void BM_PlateExchangerLongMemo(benchmark::State &state)
{
    questionnaires::PlateExchangerEntries entries = plateExchangerEntries();
    entries.requirements.clear();
    for (int i = 1; i <= LongMemoLines; ++i)
        entries.requirements
            << QStringLiteral("Требование %1: поставка узла в сборе, с паспортом и сертификатом.").arg(i);
    const ScratchReports reports;
    TExcelApplication XLApp;
    for (auto _ : state)
        XLApp.writeReport(questionnaires::plateExchangerSheet(entries, QDateTime::currentDateTime()));
}

void BM_FeasibilityLongObjectName(benchmark::State &state)
{
    const QStringList paneLines = feasibilityPaneLines();
    const QString objectName = QStringLiteral("Школа №5 ").repeated(LongObjectName / 9 + 1).left(LongObjectName);
    const ScratchReports reports;
    TExcelApplication XLApp;
    for (auto _ : state)
        XLApp.writeReport(teoReport(paneLines, objectName));
}

BENCHMARK(BM_PlateExchangerLongMemo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeasibilityLongObjectName)->Unit(benchmark::kMillisecond);

} // namespace
