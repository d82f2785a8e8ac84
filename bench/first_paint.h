#pragma once
// What the start benchmark measures inside a started process, shared by the
// program's stand-in (bench_start --child) and the floor (bench_floor), so
// both are timed and weighed the same way.
//
// Times are in ms since the parent's clock reading just before the process
// was spawned (CLOCK_MONOTONIC is shared between processes); memory is the
// process's peak resident set so far (VmHWM), in KiB.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <functional>
#include <utility>

namespace firstpaint {

inline long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

inline double msSince(long long startNs) { return static_cast<double>(nowNs() - startNs) / 1e6; }

// Peak resident set size of this process so far, KiB (0 if unknown).
inline long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Sees the first paint event of `window` or of anything inside it and queues
// `onPainted`, so it runs once that whole paint has been flushed. Install it
// on the application after everything the measured program installs: filters
// installed later see events first, so the step it queues comes before any
// the program queues from the same paint.
class Watch : public QObject {
public:
    Watch(const QWidget *window, std::function<void()> onPainted) : m_window(window), m_painted(std::move(onPainted)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            m_seen = true;
            QTimer::singleShot(0, qApp, m_painted);
        }
        return false;
    }

private:
    const QWidget *m_window;
    std::function<void()> m_painted;
    bool m_seen = false;
};

} // namespace firstpaint
