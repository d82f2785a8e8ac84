// Each report built (the list of sheet operations), and built and written as
// the window does it: the worksheet made, the .xlsx written into the reports
// folder and handed over (here to a launcher that deletes it). The sources are
// made once, outside the timed loop, as the window has them before the button
// is pressed.

#include "bench_folder.h"
#include "feasibility/teo_report.h"
#include "report_sources.h"

#include <benchmark/benchmark.h>

using namespace feasibility;

namespace {

// Each of these structs pairs a sources() that makes the input once with a build() that turns it
// into a sheet report. BM_Build and BM_BuildAndWrite use only these two static members, so a new
// report needs one such struct and two BENCHMARK_TEMPLATE lines.
struct SizingReport {
    static SizingReportSources sources() { return sizingSources(); }
    static spreadsheet::SheetReport build(const SizingReportSources &s) { return selection::buildSizingReport(s); }
};

struct FeasibilityReport {
    static QStringList sources() { return feasibilityPaneLines(); }
    static spreadsheet::SheetReport build(const QStringList &paneLines)
    {
        // The object name is the same text as the objectName in defaultTeoTexts.
        return teoReport(paneLines, QStringLiteral("г. Город  ул. Улица д. 10"));
    }
};

struct IndividualHeatPointSheet {
    static questionnaires::IndividualHeatPointEntries sources() { return individualHeatPointEntries(); }
    static spreadsheet::SheetReport build(const questionnaires::IndividualHeatPointEntries &e)
    {
        // The current time is read on each build, so the timed build includes reading the clock.
        return questionnaires::individualHeatPointSheet(e, QDateTime::currentDateTime());
    }
};

struct PlateExchangerSheet {
    static questionnaires::PlateExchangerEntries sources() { return plateExchangerEntries(); }
    static spreadsheet::SheetReport build(const questionnaires::PlateExchangerEntries &e)
    {
        return questionnaires::plateExchangerSheet(e, QDateTime::currentDateTime());
    }
};

struct BlockHeatPointSheet {
    static questionnaires::BlockHeatPointEntries sources() { return blockHeatPointEntries(); }
    static spreadsheet::SheetReport build(const questionnaires::BlockHeatPointEntries &e)
    {
        return questionnaires::blockHeatPointSheet(e, QDateTime::currentDateTime());
    }
};

// Times only building the list of sheet operations; the sources are made before the loop.
template <typename Report>
void BM_Build(benchmark::State &state)
{
    const auto sources = Report::sources();
    for (auto _ : state)
        benchmark::DoNotOptimize(Report::build(sources));
}

template <typename Report>
void BM_BuildAndWrite(benchmark::State &state)
{
    const auto sources = Report::sources();
    // For the lifetime of this object, reports go to its temporary folder and each written
    // workbook is deleted. XLApp is declared after it, so XLApp is destroyed first, before the
    // folder and launcher are reset.
    const ScratchReports reports;
    TExcelApplication XLApp;
    for (auto _ : state)
        XLApp.writeReport(Report::build(sources));
}

// Builds alone are reported in microseconds, and the build-and-write runs below in milliseconds.
BENCHMARK_TEMPLATE(BM_Build, SizingReport)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Build, FeasibilityReport)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Build, IndividualHeatPointSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Build, PlateExchangerSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Build, BlockHeatPointSheet)->Unit(benchmark::kMicrosecond);

BENCHMARK_TEMPLATE(BM_BuildAndWrite, SizingReport)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildAndWrite, FeasibilityReport)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildAndWrite, IndividualHeatPointSheet)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildAndWrite, PlateExchangerSheet)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildAndWrite, BlockHeatPointSheet)->Unit(benchmark::kMillisecond);

} // namespace
