#include "spreadsheet/launch_watch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#if __has_include(<linux/close_range.h>)
#include <linux/close_range.h>
#endif

extern char **environ;

namespace spreadsheet {

namespace {

// What the watcher process tells this one, in single writes (atomic on a pipe).
struct Report {
    enum Kind : int { NotStarted, Started, Ended, StillRunning } kind;
    int value; // errno for NotStarted, the wait status for Ended
};

constexpr long PollNanoseconds = 20'000'000;

// Everything below runs in the forked processes of a threaded program:
// async-signal-safe calls only, no allocation.

void send(int fd, Report report)
{
    while (::write(fd, &report, sizeof report) < 0 && errno == EINTR) {
    }
}

bool readReport(int fd, Report &report)
{
    ssize_t n;
    do
        n = ::read(fd, &report, sizeof report);
    while (n < 0 && errno == EINTR);
    return n == ssize_t(sizeof report);
}

long long nowNanoseconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

[[noreturn]] void runProgram(const char *path, char *const argv[], int execReport)
{
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &byDefault, nullptr);
    ::sigaction(SIGCHLD, &byDefault, nullptr);
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (null > STDERR_FILENO)
            ::close(null);
    }
#if defined(SYS_close_range) && defined(CLOSE_RANGE_CLOEXEC)
    // None of this program's files is the started program's business.
    ::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC);
#endif
    ::execve(path, argv, environ);
    send(execReport, {Report::NotStarted, errno});
    ::_exit(127);
}

[[noreturn]] void watchProgram(const char *path, char *const argv[], long long watchNanoseconds, int out)
{
    // A session of its own: the program is not ended with this one's
    // terminal or process group.
    ::setsid();
    // This process waits for its child itself; a handler inherited from the
    // program that forked it must not reap the child first.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(SIGCHLD, &byDefault, nullptr);
    int exec[2];
    if (::pipe2(exec, O_CLOEXEC) != 0) {
        send(out, {Report::NotStarted, errno});
        ::_exit(0);
    }
    const pid_t program = ::fork();
    if (program < 0) {
        send(out, {Report::NotStarted, errno});
        ::_exit(0);
    }
    if (program == 0)
        runProgram(path, argv, exec[1]);

    // The pipe closes unread when execve succeeds.
    ::close(exec[1]);
    Report started{Report::Started, 0};
    Report failed{};
    if (readReport(exec[0], failed))
        started = failed;
    ::close(exec[0]);
    send(out, started);
    if (started.kind == Report::NotStarted) {
        ::waitpid(program, nullptr, 0);
        ::_exit(0);
    }

    // The program that started this may be gone by the time there is
    // something to tell: a write to nobody must not end this process early.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
    const long long deadline = nowNanoseconds() + watchNanoseconds;
    for (;;) {
        int status = 0;
        if (::waitpid(program, &status, WNOHANG) == program) {
            send(out, {Report::Ended, status});
            ::_exit(0);
        }
        const long long left = deadline - nowNanoseconds();
        if (left <= 0) {
            // Left to run on its own, a child of the system from now on.
            send(out, {Report::StillRunning, 0});
            ::_exit(0);
        }
        const timespec pause{0, left < PollNanoseconds ? long(left) : PollNanoseconds};
        ::nanosleep(&pause, nullptr);
    }
}

QString howItEnded(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("сигнал %1").arg(WTERMSIG(status));
    return QStringLiteral("код завершения %1").arg(WEXITSTATUS(status));
}

// Waits on this thread's event loop for the watcher's last report.
class Watch : public QObject {
public:
    Watch(int fd, pid_t watcher, EarlyFailure onFailure)
        : m_fd(fd), m_watcher(watcher), m_onFailure(std::move(onFailure)), m_notifier(fd, QSocketNotifier::Read)
    {
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { finish(); });
    }
    ~Watch() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

private:
    void finish()
    {
        Report report{};
        ssize_t n;
        do
            n = ::read(m_fd, &report, sizeof report);
        while (n < 0 && errno == EINTR);
        if (n < 0 && errno == EAGAIN)
            return;
        m_notifier.setEnabled(false);
        ::close(std::exchange(m_fd, -1));
        // The watcher ends right after its report (or has ended without one).
        ::waitpid(m_watcher, nullptr, 0);
        deleteLater();
        const bool ended = n == ssize_t(sizeof report) && report.kind == Report::Ended;
        if (ended && !(WIFEXITED(report.value) && WEXITSTATUS(report.value) == 0) && m_onFailure)
            m_onFailure(howItEnded(report.value));
    }

    int m_fd;
    pid_t m_watcher;
    EarlyFailure m_onFailure;
    QSocketNotifier m_notifier;
};

} // namespace

bool startWatched(const QString &program, const QStringList &arguments, std::chrono::milliseconds watch,
                  EarlyFailure onFailure)
{
    // Everything the forked processes need is made before the fork.
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> storage;
    storage.reserve(std::size_t(arguments.size()) + 1);
    storage.push_back(path);
    for (const QString &argument : arguments)
        storage.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    const long long watchNanoseconds = std::chrono::nanoseconds(watch).count();

    int reports[2];
    if (::pipe2(reports, O_CLOEXEC) != 0)
        return false;
    const pid_t watcher = ::fork();
    if (watcher < 0) {
        ::close(reports[0]);
        ::close(reports[1]);
        return false;
    }
    if (watcher == 0) {
        ::close(reports[0]);
        watchProgram(path.constData(), argv.data(), watchNanoseconds, reports[1]);
    }
    ::close(reports[1]);

    Report first{};
    if (!readReport(reports[0], first) || first.kind != Report::Started) {
        ::close(reports[0]);
        ::waitpid(watcher, nullptr, 0);
        return false;
    }
    if (QAbstractEventDispatcher::instance()) {
        // Ended with the application when it ends first; the watcher then
        // finds nobody to tell and ends too.
        auto *watchObject = new Watch(reports[0], watcher, std::move(onFailure));
        QCoreApplication *app = QCoreApplication::instance();
        if (app && app->thread() == QThread::currentThread())
            watchObject->setParent(app);
    } else {
        // Nobody to tell: the watcher is only reaped.
        ::close(reports[0]);
        std::thread([watcher] { ::waitpid(watcher, nullptr, 0); }).detach();
    }
    return true;
}

} // namespace spreadsheet
