#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
// ("phase-load-ns ...") and the page faults so far ("faults-load ..."), to see where the time
// goes; the runner ignores these lines.
inline void markPhase(const char *name)
{
    static const bool enabled = qEnvironmentVariableIsSet("ORVANE_PROBE_PHASES");
    if (!enabled)
        return;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("phase-%s-ns %lld\nfaults-%s %ld\n", name, wallClockNs(), name, usage.ru_minflt);
}

// With ORVANE_PROBE_PHASES set, prints the process's CPU time and page faults so far, to tell
// work from waiting.
inline void printUsage()
{
    static const bool enabled = qEnvironmentVariableIsSet("ORVANE_PROBE_PHASES");
    if (!enabled)
        return;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    std::printf("usage-user-ms %.1f\nusage-sys-ms %.1f\nusage-minflt %ld\nusage-majflt %ld\n",
                ms(usage.ru_utime), ms(usage.ru_stime), usage.ru_minflt, usage.ru_majflt);
}

// With ORVANE_PROBE_PHASES set, prints the resident memory by kind (RssAnon, RssFile, RssShmem).
inline void printMemory()
{
    static const bool enabled = qEnvironmentVariableIsSet("ORVANE_PROBE_PHASES");
    if (!enabled)
        return;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("Rss"))
            std::printf("%s\n", line.simplified().constData());
    }
#if defined(__GLIBC__)
    // What the heap holds in use, against what it has taken from the system.
    const struct mallinfo2 heap = mallinfo2();
    std::printf("heap-in-use-kb %zu\nheap-arena-kb %zu\n", heap.uordblks / 1024, heap.arena / 1024);
#endif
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
            std::printf("first-frame-peak-rss-kb %ld\n", peakRssKb());
            printUsage();
            printMemory();
            // With ORVANE_PROBE_SMAPS=FILE, the memory map at the first frame, to compare
            // mapping by mapping.
            if (const QString to = qEnvironmentVariable("ORVANE_PROBE_SMAPS"); !to.isEmpty()) {
                QFile from(QStringLiteral("/proc/self/smaps"));
                QFile copy(to);
                if (from.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
                    copy.write(from.readAll());
            }
            std::fflush(stdout);
            // For counting instructions up to the first frame (valgrind --tool=callgrind):
            // that count repeats exactly from run to run, where times do not.
            if (qEnvironmentVariableIsSet("ORVANE_PROBE_EXIT_AT_FIRST_FRAME"))
                _exit(0);
            QTimer::singleShot(1000, qApp, [] {
                std::printf("peak-rss-kb %ld\n", peakRssKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        },
        Qt::DirectConnection);
}
