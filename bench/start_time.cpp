// Start of the program to the hub's first paint, and its peak memory, against
// the floor: bench_floor, a plain Qt program that shows the same hub and
// nothing else (floor_window.cpp).
//
//   bench_start [PAIRS] [--floor PATH]
//
// Starts the floor and the program alternately, PAIRS times each (100 by
// default), one fresh process per start, the two in a pair back to back and
// taking turns at going first; one unreported pair warms the page cache.
// Prints every pair and then the medians. The figure that compares across
// machines is the ratio program / floor: taken per pair (both members of a
// pair see the same load on the machine), its median is the result; the
// ratio of the two medians is printed beside it.
//
// Each start is timed from just before its process is spawned (so loading
// the executable and its libraries counts) to the moment its first paint has
// been delivered and flushed; its memory is its peak resident set (VmHWM) at
// that moment. The program's child does what the program's main() does; once
// the hub has painted, the task windows follow from the event loop, and the
// child also reports when they all exist ("ready") and its peak by then.
// The program itself takes no options, so the measuring lives here.

#include "first_paint.h"

#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "ui/placement.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr const char *childFlag = "--child";
constexpr int defaultPairs = 100;

using firstpaint::msSince;
using firstpaint::nowNs;
using firstpaint::peakKb;

int runChild(int argc, char **argv, long long startNs)
{
    const double atMain = msSince(startNs);
    QApplication app(argc, argv);
    app::prepareApplication(app);
    const double appReady = msSince(startNs);
    app::createHub();
    const double hubCreated = msSince(startNs);

    double painted = -1, ready = -1;
    long paintedKb = 0, readyKb = 0;
    // The staged creation is queued from the same paint, before this step
    // re-queues itself, so one round is normally enough.
    int rounds = 0;
    std::function<void()> awaitTaskWindows = [&] {
        if (InfoForm) {
            ready = msSince(startNs);
            readyKb = peakKb();
            QApplication::quit();
        } else if (++rounds > 1000) {
            QApplication::quit();
        } else {
            QTimer::singleShot(1, qApp, awaitTaskWindows);
        }
    };
    firstpaint::Watch watch(MainForm, [&] {
        painted = msSince(startNs);
        paintedKb = peakKb();
        QTimer::singleShot(0, qApp, awaitTaskWindows);
    });
    app.installEventFilter(&watch);
    ui::centerOnScreen(MainForm);
    MainForm->show();
    const int code = QApplication::exec();
    app.removeEventFilter(&watch);
    app::destroyWindows();
    if (code != 0 || painted < 0 || ready < 0)
        return 1;
    std::printf("%.3f %.3f %.3f %.3f %ld %.3f %ld\n", atMain, appReady, hubCreated, painted, paintedKb, ready, readyKb);
    return 0;
}

struct Run {
    double atMain = 0, appReady = 0, created = 0, painted = 0, ready = 0;
    double paintedMb = 0, readyMb = 0;
};

bool spawnOnce(const std::string &path, std::vector<std::string> args, Run &run)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    const long long startNs = nowNs();
    args.push_back(std::to_string(startNs));
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", path.c_str(), std::strerror(spawned));
        return false;
    }

    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            text.append(buffer, static_cast<size_t>(n));
    close(out[0]);

    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not reach its first paint\n", path.c_str());
        return false;
    }
    long paintedKb = 0, readyKb = 0;
    if (std::sscanf(text.c_str(), "%lf %lf %lf %lf %ld %lf %ld", &run.atMain, &run.appReady, &run.created, &run.painted,
                    &paintedKb, &run.ready, &readyKb)
        != 7)
        return false;
    run.paintedMb = static_cast<double>(paintedKb) / 1024.0;
    run.readyMb = static_cast<double>(readyKb) / 1024.0;
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Field>
std::vector<double> column(const std::vector<Run> &runs, Field field)
{
    std::vector<double> values;
    for (const Run &run : runs)
        values.push_back(run.*field);
    return values;
}

std::string siblingFloor()
{
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string();
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/bench_floor";
}

int runParent(int pairs, const std::string &floorPath)
{
    const auto startProgram = [](Run &run) { return spawnOnce("/proc/self/exe", {"bench_start", childFlag}, run); };
    const auto startFloor = [&floorPath](Run &run) { return spawnOnce(floorPath, {"bench_floor"}, run); };

    Run warmProgram, warmFloor;
    if (!startFloor(warmFloor) || !startProgram(warmProgram))
        return 1;

    std::vector<Run> program, floor;
    std::vector<double> paintRatios, memoryRatios;
    std::printf("%-5s %-7s %11s %9s %7s %11s %9s %7s %10s %9s\n", "pair", "first", "program ms", "floor ms", "ratio",
                "program MB", "floor MB", "ratio", "ready ms", "ready MB");
    for (int i = 1; i <= pairs; ++i) {
        Run p, f;
        const bool floorFirst = i % 2 == 1;
        const bool ok = floorFirst ? startFloor(f) && startProgram(p) : startProgram(p) && startFloor(f);
        if (!ok) {
            std::fprintf(stderr, "pair %d failed\n", i);
            return 1;
        }
        program.push_back(p);
        floor.push_back(f);
        paintRatios.push_back(p.painted / f.painted);
        memoryRatios.push_back(p.paintedMb / f.paintedMb);
        std::printf("%-5d %-7s %11.1f %9.1f %7.3f %11.1f %9.1f %7.3f %10.1f %9.1f\n", i,
                    floorFirst ? "floor" : "program", p.painted, f.painted, paintRatios.back(), p.paintedMb,
                    f.paintedMb, memoryRatios.back(), p.ready, p.readyMb);
        std::fflush(stdout);
    }

    std::printf("\nMedians over %d pairs (ms since spawn; MB = peak resident set):\n", pairs);
    std::printf("%-8s %10s %13s %14s %12s %14s %10s %14s\n", "", "main()", "QApplication", "window created",
                "first paint", "peak at paint", "ready", "peak at ready");
    for (const auto &[name, runs] : {std::pair{"program", &program}, std::pair{"floor", &floor}})
        std::printf("%-8s %10.1f %13.1f %14.1f %12.1f %14.1f %10.1f %14.1f\n", name,
                    median(column(*runs, &Run::atMain)), median(column(*runs, &Run::appReady)),
                    median(column(*runs, &Run::created)), median(column(*runs, &Run::painted)),
                    median(column(*runs, &Run::paintedMb)), median(column(*runs, &Run::ready)),
                    median(column(*runs, &Run::readyMb)));
    const double programPaint = median(column(program, &Run::painted));
    const double floorPaint = median(column(floor, &Run::painted));
    const double programMb = median(column(program, &Run::paintedMb));
    const double floorMb = median(column(floor, &Run::paintedMb));
    std::printf("\nfirst paint, program / floor: median of pair ratios %.3f, ratio of medians %.3f\n",
                median(paintRatios), programPaint / floorPaint);
    std::printf("peak memory, program / floor: median of pair ratios %.3f, ratio of medians %.3f\n",
                median(memoryRatios), programMb / floorMb);
    // One line for bench/summarize.py.
    std::printf("summary pairs=%d paint_ratio=%.4f paint_ratio_of_medians=%.4f memory_ratio=%.4f "
                "memory_ratio_of_medians=%.4f program_ms=%.2f floor_ms=%.2f program_mb=%.2f floor_mb=%.2f "
                "ready_ms=%.2f ready_mb=%.2f\n",
                pairs, median(paintRatios), programPaint / floorPaint, median(memoryRatios), programMb / floorMb,
                programPaint, floorPaint, programMb, floorMb, median(column(program, &Run::ready)),
                median(column(program, &Run::readyMb)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], childFlag) == 0)
        return runChild(argc, argv, std::atoll(argv[2]));

    int pairs = defaultPairs;
    std::string floorPath = siblingFloor();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--floor") == 0 && i + 1 < argc) {
            floorPath = argv[++i];
        } else {
            char *end = nullptr;
            const long value = std::strtol(argv[i], &end, 10);
            if (*argv[i] == '\0' || *end != '\0' || value < 1 || value > 100000) {
                std::fprintf(stderr, "usage: %s [PAIRS] [--floor PATH]\n", argv[0]);
                return 2;
            }
            pairs = static_cast<int>(value);
        }
    }
    if (access(floorPath.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "the floor program %s cannot be run: %s\n", floorPath.c_str(), std::strerror(errno));
        return 2;
    }
    return runParent(pairs, floorPath);
}
