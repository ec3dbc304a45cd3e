#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>

// Prints the wall-clock time of the window's first frame and, a moment later, the peak
// resident memory, then quits. The runner subtracts the time it started the process.
inline long long wallClockNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

inline long peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// With ORVANE_PROBE_PHASES set, prints the wall-clock time of a named point of the start-up
// ("phase-load-ns ..."), to see where the time goes; the runner ignores these lines.
inline void markPhase(const char *name)
{
    static const bool enabled = qEnvironmentVariableIsSet("ORVANE_PROBE_PHASES");
    if (enabled)
        std::printf("phase-%s-ns %lld\n", name, wallClockNs());
}

inline void installFirstFrameProbe(QQuickWindow *window)
{
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            static bool seen = false;
            if (seen)
                return;
            seen = true;
            std::printf("first-frame-ns %lld\n", wallClockNs());
            std::fflush(stdout);
            QTimer::singleShot(1000, qApp, [] {
                std::printf("peak-rss-kb %ld\n", peakRssKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        },
        Qt::DirectConnection);
}
