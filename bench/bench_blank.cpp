// A feasibility blank saved (atomic replace of the file) and loaded, and its
// 256-byte record encoded and decoded in memory.

#include "bench_folder.h"
#include "feasibility/teo_blank_codec.h"
#include "feasibility/teo_blank_file.h"
#include "feasibility_study.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace feasibility;

namespace {

// Reads the shared default input texts as the heating-and-hot-water study into a new blank, so
// every benchmark here starts from the same record.
TTeoBlank defaultBlank()
{
    TTeoBlank blank;
    readTeoInputs(defaultTeoTexts(), HeatingAndHotWater, blank);
    return blank;
}

void BM_SaveBlank(benchmark::State &state)
{
    // The temporary folder and the file in it are removed when this function returns; the Cyrillic
    // file name makes saving and loading go through a non-ASCII path.
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Заготовка.teo"));
    const TTeoBlank blank = defaultBlank();
    // After the first pass, each iteration replaces a file that already exists.
    for (auto _ : state)
        saveBlankFile(path, blank);
}
BENCHMARK(BM_SaveBlank)->Unit(benchmark::kMicrosecond);

void BM_LoadBlank(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Заготовка.teo"));
    const TTeoBlank blank = defaultBlank();
    saveBlankFile(path, blank);
    // One load is checked against the saved blank before timing, so a load that gives back a
    // different record is skipped instead of timed.
    if (!(loadBlankFile(path) == blank)) {
        state.SkipWithError("the blank did not load back");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(loadBlankFile(path));
}
BENCHMARK(BM_LoadBlank)->Unit(benchmark::kMicrosecond);

void BM_EncodeBlank(benchmark::State &state)
{
    const TTeoBlank blank = defaultBlank();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeBlank(blank));
}
BENCHMARK(BM_EncodeBlank);

void BM_DecodeBlank(benchmark::State &state)
{
    // The record is encoded once before the loop, so only decoding is timed.
    const QByteArray record = encodeBlank(defaultBlank());
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeBlank(record));
}
BENCHMARK(BM_DecodeBlank);

} // namespace
