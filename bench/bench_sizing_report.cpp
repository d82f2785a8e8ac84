// Building and writing the sizing sheet, the way "Распечатать результат
// подбора" does it, without handing the workbook to anyone.

#include "selection/hydro_elevator_sizing.h"
#include "selection/sizing_report.h"
#include "spreadsheet/excel_application.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Fills the same texts as the window's defaults, with pressures in kgf/cm², the load in Gcal/h and
// decimal commas.
SizingReportSources defaultSources()
{
    SizingReportSources s;
    s.caption = QStringLiteral("Регулирующий гидроэлеватор");
    s.inletPressure = QStringLiteral("4");
    s.inletPressureUnit = QStringLiteral("кг/см2");
    s.outletPressure = QStringLiteral("3,8");
    s.outletPressureUnit = QStringLiteral("кг/см2");
    s.supplyTemperature = QStringLiteral("115");
    s.returnTemperature = QStringLiteral("70");
    s.load = QStringLiteral("0,08");
    s.loadUnit = QStringLiteral("Гкал/час");
    s.resistance = QStringLiteral("1");
    s.resistanceUnit = QStringLiteral("М.в,стб.");
    // The result lines come from the numbers that the texts above spell out: 115/70, 0.08, 4 and
    // 3.8, 1.
    s.resultLines = sizing::PodborEV({115, 70, 0.08, 4, 3.8, 1}).lines;
    s.madeAt = QDateTime::currentDateTime();
    return s;
}

void BM_PodborEV(benchmark::State &state)
{
    // This benchmark uses inputs different from the sheet's sources, and it does not check the
    // outcome before timing.
    const SizingInputs inputs{130, 70, 0.5, 6, 3, 1.5};
    for (auto _ : state)
        benchmark::DoNotOptimize(sizing::PodborEV(inputs));
}
BENCHMARK(BM_PodborEV);

void BM_BuildSizingReport(benchmark::State &state)
{
    const SizingReportSources sources = defaultSources();
    for (auto _ : state)
        benchmark::DoNotOptimize(selection::buildSizingReport(sources));
}
BENCHMARK(BM_BuildSizingReport);

void BM_BuildAndWriteSizingReport(benchmark::State &state)
{
    // TExcelApplication's reports folder and launcher are static settings, so they are reset by
    // hand after the loop. The temporary folder is still alive then, because it is destroyed only
    // at the function's end.
    QTemporaryDir folder;
    TExcelApplication::setReportsFolder(folder.path());
    TExcelApplication::setLauncher([](const QString &path) { QFile::remove(path); });
    const SizingReportSources sources = defaultSources();
    TExcelApplication xlApp;
    for (auto _ : state)
        xlApp.writeReport(selection::buildSizingReport(sources));
    TExcelApplication::setLauncher({});
    TExcelApplication::setReportsFolder({});
}
BENCHMARK(BM_BuildAndWriteSizingReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The Russian locale is made the default before any benchmark runs, so texts such as "3,8" and
    // "0,08" are read with a comma as the decimal separator.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
