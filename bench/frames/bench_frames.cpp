// Frame intervals on the app's real window (xcb, default render loop) through a scripted walk:
// the banner carousel's autoplay, five pushes and pops of picture screens, a week swipe of the
// booking calendar and a flick down the style wall. Prints p50/p90/p99 of the intervals between
// frames while something moves, and the share over 16.7 and 33.4 ms, per part and in all.
//
// Frames are stamped as the window swaps them. Intervals over 250 ms are nothing moving (an
// autoplay waiting for its next slide) and are counted apart, not as frames.
#include "app/app_setup.h"
#include "app_driver.h"
#include "utils/navigator.h"
#include "utils/platform.h"
#include "utils/slide_route.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

constexpr double kIdleMs = 250;

struct Part {
    const char *name;
    std::vector<double> intervals;
    int idle = 0;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p / 100.0 * double(v.size())));
    return v[i];
}

void print(const Part &part)
{
    const auto &v = part.intervals;
    const double over16 = double(std::count_if(v.begin(), v.end(), [](double d) { return d > 16.7; }));
    const double over33 = double(std::count_if(v.begin(), v.end(), [](double d) { return d > 33.4; }));
    const double n = std::max<double>(1, double(v.size()));
    std::printf("%-22s %6zu %8.1f %8.1f %8.1f %9.1f %% %9.1f %% %6d\n", part.name, v.size(),
                percentile(v, 50), percentile(v, 90), percentile(v, 99), 100 * over16 / n, 100 * over33 / n,
                part.idle);
}

} // namespace

class FrameWalk : public QObject {
    Q_OBJECT
public:
    QSize size;

private slots:
    void walk();

private:
    // Records the frames swapped while work() runs and wait() has not run out, into part.
    template <typename Work, typename Done> void measure(Part &part, Work work, Done done, int atLeastMs = 0);

    AppDriver m_app;
    QMutex m_lock;
    std::vector<qint64> m_stamps;
    std::atomic<bool> m_recording{false};
    QElapsedTimer m_clock;
};

template <typename Work, typename Done>
void FrameWalk::measure(Part &part, Work work, Done done, int atLeastMs)
{
    {
        QMutexLocker lock(&m_lock);
        m_stamps.clear();
    }
    m_recording = true;
    QElapsedTimer since;
    since.start();
    work();
    QTRY_VERIFY_WITH_TIMEOUT(done() && since.elapsed() >= atLeastMs, atLeastMs + 10000);
    QTest::qWait(100); // the last frames of the move
    m_recording = false;
    QMutexLocker lock(&m_lock);
    for (size_t i = 1; i < m_stamps.size(); ++i) {
        const double ms = double(m_stamps[i] - m_stamps[i - 1]) / 1e6;
        if (ms > kIdleMs)
            ++part.idle;
        else
            part.intervals.push_back(ms);
    }
}

void FrameWalk::walk()
{
    m_app.start(size);
    QQuickWindow *window = m_app.window();
    m_clock.start();
    // Swapped on the render thread under the threaded loop: stamped there.
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (!m_recording)
                return;
            QMutexLocker lock(&m_lock);
            m_stamps.push_back(m_clock.nsecsElapsed());
        },
        Qt::DirectConnection);
    m_app.reachHome();
    if (QTest::currentTestFailed())
        return;
    orvane::Navigator *nav = m_app.nav();
    auto settled = [this] { return m_app.settled(); };

    Part carousel{"carousel autoplay", {}};
    measure(
        carousel, [] {}, [] { return true; }, 7000);

    Part slides{"push and pop", {}};
    const char *screens[] = {"ServiceDetailsScreen", "StyleListScreen", "ArrivalDetailsScreen",
                             "SpecialistDetailsScreen", "HighLightsListScreen"};
    for (const char *screen : screens) {
        measure(
            slides, [&] { nav->push(nav->componentFor(QLatin1String(screen))); }, settled, 400);
        QTest::qWait(300);
        measure(
            slides, [&] { nav->pop(); }, settled, 400);
        QTest::qWait(300);
    }

    Part swipe{"calendar week swipe", {}};
    nav->push(nav->componentFor(QStringLiteral("BookAppointmentScreen")));
    QTRY_VERIFY(settled());
    QTest::qWait(300);
    QQuickItem *pager = m_app.find("calendarPager");
    QVERIFY(pager);
    const QPoint from = pager->mapToScene(QPointF(pager->width() * 0.8, pager->height() * 0.6)).toPoint();
    measure(
        swipe,
        [&] {
            // A finger's drag over 200 ms, leftwards by half the week.
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            for (int step = 1; step <= 12; ++step) {
                QTest::qWait(16);
                QTest::mouseMove(window, from - QPoint(int(pager->width() * 0.5 * step / 12), 0));
            }
            QTest::mouseRelease(window, Qt::LeftButton, {}, from - QPoint(int(pager->width() * 0.5), 0));
        },
        [&] { return !pager->property("moving").toBool(); }, 600);
    nav->pop();
    QTRY_VERIFY(settled());

    Part scroll{"style wall flick", {}};
    nav->push(nav->componentFor(QStringLiteral("StyleListScreen")));
    QTRY_VERIFY(settled());
    QTest::qWait(300);
    QQuickItem *wall = m_app.find("styleWall");
    QVERIFY(wall);
    measure(
        scroll, [&] { QMetaObject::invokeMethod(wall, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -2500)); },
        [&] { return !wall->property("moving").toBool(); }, 300);

    std::printf("window %dx%d, %s layout, render loop: %s\n", window->width(), window->height(),
                qgetenv(orvane::Platform::kLayoutVariable).constData(),
                qPrintable(qEnvironmentVariable("QSG_RENDER_LOOP", QStringLiteral("default"))));
    std::printf("%-22s %6s %8s %8s %8s %11s %11s %6s\n", "part", "frames", "p50 ms", "p90 ms", "p99 ms",
                "> 16.7 ms", "> 33.4 ms", "idle");
    Part all{"all", {}};
    for (const Part *part : {&carousel, &slides, &swipe, &scroll}) {
        print(*part);
        all.intervals.insert(all.intervals.end(), part->intervals.begin(), part->intervals.end());
        all.idle += part->idle;
    }
    print(all);
    m_app.stop();
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QStringList args;
    bool desktop = false;
    QSize size;
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "--desktop") == 0) {
            desktop = true;
        } else if (qstrcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            const QList<QByteArray> wh = QByteArray(argv[++i]).split('x');
            size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        } else {
            args << QString::fromLocal8Bit(argv[i]);
        }
    }
    qputenv(orvane::Platform::kLayoutVariable, desktop ? "desktop" : "phone");
    QGuiApplication app(argc, argv);
    orvane::initApplication();
    orvane::finishStartup(nullptr);
    FrameWalk walk;
    walk.size = size.isValid() && !size.isEmpty() ? size : desktop ? QSize(1300, 900) : QSize(450, 900);
    return QTest::qExec(&walk, QStringList{args.value(0)});
}

#include "bench_frames.moc"
