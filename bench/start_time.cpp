// Start of the program to the hub's first paint, and its peak memory.
//
//   bench_start [RUNS]    starts itself RUNS times (20 by default), one fresh
//                         process each, and prints every run and the medians.
//
// Each run is timed from just before the process is spawned (so loading the
// executable and its libraries counts) to the moment the hub's first paint has
// been delivered and flushed. The child does what the program's main() does;
// the program itself takes no options, so the measuring lives here.

#include "app/main_form.h"
#include "app/placement.h"
#include "app/startup.h"
#include "app/windows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr const char *childFlag = "--child";

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

double msSince(long long startNs) { return static_cast<double>(nowNs() - startNs) / 1e6; }

// Seen on the first paint event of the hub or of anything inside it; the
// finishing step is queued so it runs once the whole paint has been flushed.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> onPainted) : painted(std::move(onPainted)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == hubWidget()) {
            seen = true;
            QTimer::singleShot(0, qApp, painted);
        }
        return false;
    }

private:
    std::function<void()> painted;
    bool seen = false;
};

int runChild(int argc, char **argv, long long startNs)
{
    const double atMain = msSince(startNs);
    QApplication app(argc, argv);
    prepareApplication(app);
    const double appReady = msSince(startNs);
    createWindows();
    const double windowsCreated = msSince(startNs);

    double painted = -1;
    FirstPaintWatch watch([&] {
        painted = msSince(startNs);
        QApplication::quit();
    });
    app.installEventFilter(&watch);
    centerOnScreen(MainForm);
    MainForm->show();
    const int code = QApplication::exec();
    app.removeEventFilter(&watch);
    destroyWindows();
    if (code != 0 || painted < 0)
        return 1;
    std::printf("%.3f %.3f %.3f %.3f\n", atMain, appReady, windowsCreated, painted);
    return 0;
}

struct Run {
    double atMain = 0, appReady = 0, windowsCreated = 0, painted = 0;
    double peakMb = 0;
};

bool spawnOnce(Run &run)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    const long long startNs = nowNs();
    std::string start = std::to_string(startNs);
    char self[] = "/proc/self/exe";
    char name[] = "bench_start";
    std::string flag = childFlag;
    char *args[] = {name, flag.data(), start.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start the child: %s\n", std::strerror(spawned));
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
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return std::sscanf(text.c_str(), "%lf %lf %lf %lf", &run.atMain, &run.appReady, &run.windowsCreated,
                       &run.painted) == 4;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int runParent(int runs)
{
    std::vector<double> atMain, appReady, windowsCreated, painted, peak;
    std::printf("%-5s %10s %14s %16s %14s %10s\n", "run", "main() ms", "QApplication", "windows created",
                "first paint", "peak MB");
    for (int i = 1; i <= runs; ++i) {
        Run run;
        if (!spawnOnce(run)) {
            std::fprintf(stderr, "run %d failed\n", i);
            return 1;
        }
        std::printf("%-5d %10.1f %14.1f %16.1f %14.1f %10.1f\n", i, run.atMain, run.appReady, run.windowsCreated,
                    run.painted, run.peakMb);
        atMain.push_back(run.atMain);
        appReady.push_back(run.appReady);
        windowsCreated.push_back(run.windowsCreated);
        painted.push_back(run.painted);
        peak.push_back(run.peakMb);
    }
    std::printf("%-5s %10.1f %14.1f %16.1f %14.1f %10.1f\n", "median", median(atMain), median(appReady),
                median(windowsCreated), median(painted), median(peak));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], childFlag) == 0)
        return runChild(argc, argv, std::atoll(argv[2]));
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [RUNS]\n", argv[0]);
        return 2;
    }
    return runParent(runs);
}
