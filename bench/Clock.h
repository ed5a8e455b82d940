// Timing shared by the benchmark programs: one clock for every process, the
// moment the launcher exec'd the program, and the end of a window's first
// paint.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench {

// CLOCK_MONOTONIC, which every process on the machine shares.
inline double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// When bench-launch exec'd this process; now if it was started otherwise.
inline double execMs()
{
    const char *exec = std::getenv("BENCH_EXEC_MS");
    return exec ? std::atof(exec) : nowMs();
}

// Resident memory now, anonymous and file-backed, in kB.
inline QString residentParts()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    QString parts;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon") || line.startsWith("RssFile") || line.startsWith("RssShmem"))
            parts += QString::fromLatin1(line.simplified()).replace(QLatin1String(": "), QLatin1String("=")).remove(QLatin1String(" kB")) +
                     QLatin1Char(' ');
    return parts;
}

inline long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Pages first touched so far (minor faults): on a virtual machine each one
// costs microseconds, so memory touched is time spent.
inline long pagesTouched()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Calls `done` once the first paint of `window` has been drawn and handed to
// the window system: the paint events of one pass are followed by the flush,
// and a zero timer fires after the pass.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *window, std::function<void()> done) : m_window(window), m_done(std::move(done)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, m_done);
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_done;
};

}  // namespace bench
