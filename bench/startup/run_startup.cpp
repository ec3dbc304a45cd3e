// Runs the app probe and the bare probe alternately and prints their median start-up time to
// the first frame, their peak memory at the first frame and a second later, and the app's ratio
// to the bare window.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
// What one probe run reported: milliseconds from launch to the first frame, and the peak memory in
// KiB at that frame and a second later. Each field stays -1 until its line is read, so main()
// tells a run without a first frame by a negative ms.
struct Sample {
    double ms = -1;
    long firstFrameKb = -1;
    long rssKb = -1;
};

// Reads the same CLOCK_REALTIME as the probes do, since the start taken here is subtracted from a
// time printed by another process.
long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

Sample runOnce(const QString &program)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The phone window is the bare window's size, so both draw the same area.
    env.insert(QStringLiteral("ORVANE_LAYOUT"), QStringLiteral("phone"));
    p.setProcessEnvironment(env);
    // Taken before start(), so that creating the process and loading its libraries count as
    // start-up time.
    const long long started = nowNs();
    p.start(program, {});
    // False both for a probe that cannot start and for one still running after 30 s, which
    // QProcess's destructor then kills.
    if (!p.waitForFinished(30000))
        return {};
    Sample s;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        // A start at 5,000,000,000 ns and a frame at 5,420,000,000 ns give 420 ms.
        if (parts[0] == "first-frame-ns")
            s.ms = (parts[1].toLongLong() - started) / 1e6;
        else if (parts[0] == "first-frame-peak-rss-kb")
            s.firstFrameKb = parts[1].toLong();
        else if (parts[0] == "peak-rss-kb")
            s.rssKb = parts[1].toLong();
    }
    return s;
}

// Sorts its own copy, so the caller's samples keep their order. Nine values give v[4], the fifth
// smallest; an even count gives the upper of the middle two, such as v[2] of four.
template <typename T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? T{} : v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 9;
    const QStringList args = app.arguments();
    const int i = args.indexOf(QStringLiteral("--runs"));
    // toInt() gives 0 for text that is not a number, which max() raises to one run.
    if (i >= 0 && i + 1 < args.size())
        runs = std::max(1, args.at(i + 1).toInt());
    const QDir dir(QCoreApplication::applicationDirPath());
    const QString appProbe = dir.filePath(QStringLiteral("orvane_startup_app"));
    const QString bareProbe = dir.filePath(QStringLiteral("orvane_startup_bare"));

    std::vector<double> appMs, bareMs;
    std::vector<long> appKb, bareKb, appFirstKb, bareFirstKb;
    runOnce(appProbe); // warm the file cache for both
    runOnce(bareProbe);
    for (int r = 0; r < runs; ++r) {
        const Sample a = runOnce(appProbe);
        const Sample b = runOnce(bareProbe);
        if (a.ms < 0 || b.ms < 0) {
            std::fprintf(stderr, "a probe failed to report\n");
            return 1;
        }
        appMs.push_back(a.ms);
        bareMs.push_back(b.ms);
        appKb.push_back(a.rssKb);
        bareKb.push_back(b.rssKb);
        appFirstKb.push_back(a.firstFrameKb);
        bareFirstKb.push_back(b.firstFrameKb);
    }
    const double am = median(appMs), bm = median(bareMs);
    const long ak = median(appKb), bk = median(bareKb);
    const long af = median(appFirstKb), bf = median(bareFirstKb);
    std::printf("runs: %d (medians)\n", runs);
    std::printf("%-22s %11s %19s %16s\n", "", "first frame", "peak memory there", "a second later");
    std::printf("%-22s %8.1f ms %15.1f MiB %12.1f MiB\n", "Orvane", am, af / 1024.0, ak / 1024.0);
    std::printf("%-22s %8.1f ms %15.1f MiB %12.1f MiB\n", "bare Qt Quick window", bm, bf / 1024.0,
                bk / 1024.0);
    // Above 1 the app costs more than the bare window: 300 ms against 120 ms prints 2.50.
    std::printf("%-22s %11.2f %19.2f %16.2f\n", "ratio", am / bm, double(af) / double(bf),
                double(ak) / double(bk));
    return 0;
}
