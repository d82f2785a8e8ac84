// The summary feasibility study as the menu item and `podbor summary` do it:
// the blank files read, every blank studied as both systems, the workbook with
// its chart built and written (.xlsx) into the reports folder and handed over
// (here to a launcher that deletes it). The blanks are written once, outside
// the timed loop. Run at several counts, so the fitted complexity shows the
// time stays linear in blanks.

#include "bench_folder.h"
#include "feasibility/teo_blank_file.h"
#include "feasibility/teo_summary.h"
#include "feasibility/teo_summary_report.h"

#include <QDateTime>
#include <QDir>

#include <benchmark/benchmark.h>

using namespace feasibility;

namespace {

// Buildings that differ in price, loads, temperatures and costs; every
// twentieth saves nothing in money, so its row carries a reason.
TTeoBlank blankNumber(int i)
{
    TTeoBlank b;
    b.ObjectName = QStringLiteral("Жилой дом № %1, ул. Садовая").arg(i + 1);
    b.GkalPrice = i % 20 == 7 ? 0 : 1400 + (i % 50) * 10;
    b.CostTotal = 300 + (i % 40) * 15;
    b.Days = 214 + i % 10;
    b.LoadOt = 0.1 + (i % 30) * 0.02;
    b.TempExist = 24 + i % 4;
    b.TempReq = 20 + i % 3;
    b.TempNight = 16;
    b.TempOutMean = -2.2 - (i % 5);
    b.TempOutCold = -25 - i % 8;
    b.NightSetback = i % 3 != 0;
    b.NightHours = 8 + i % 8;
    b.Holidays = 10 + i % 10;
    b.CostOt = b.CostTotal * 0.7;
    b.LoadGvs = 0.05 + (i % 10) * 0.01;
    b.TempHot = 55 + i % 6;
    b.TempColdSummer = 15;
    b.TempColdWinter = 5;
    b.NightSetbackGvs = i % 2 == 0;
    b.CostGvs = b.CostTotal * 0.3;
    return b;
}

void BM_FeasibilitySummary(benchmark::State &state)
{
    const ScratchReports reports;
    const QDir blanks(reports.folder.path());
    QStringList paths;
    for (int i = 0; i < state.range(0); ++i) {
        paths << blanks.filePath(QStringLiteral("дом %1.teo").arg(i + 1));
        saveBlankFile(paths.last(), blankNumber(i));
    }
    TExcelApplication XLApp;
    for (auto _ : state) {
        const QList<SummaryRow> rows = feasibility::studyBlanks(feasibility::readSummarySources(paths));
        XLApp.writeWorkbookReport(
            feasibility::summaryReport(rows, feasibility::summaryTotals(rows), QDateTime::currentDateTime()));
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_FeasibilitySummary)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(4000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
