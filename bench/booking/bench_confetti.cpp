// Frame intervals of the success screen on the real app window while the confetti runs.
// Run it as the app runs (threaded render loop), e.g. under `xvfb-run -a -s "-screen 0 1300x900x24"`.
#include "app/app_setup.h"
#include "utils/navigator.h"
#include "utils/slide_route.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// Runs the real app, puts the success screen on top and prints how evenly its frames follow one
// another. Three timers set before the event loop starts carry it through: push the screen, begin
// measuring, then stop, report and quit. A slot on the window's frame swap fills the interval list
// that the last timer sums up.
Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

// Pages are delegates without a QObject parent: walk the visual tree.
QQuickItem *findItem(QQuickItem *from, const QString &name)
{
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    orvane::initApplication();
    const QStringList args = app.arguments();
    // The first argument is the measuring time in seconds, the second the window size: "450x900"
    // splits into width 450 and height 900.
    const int seconds = args.size() > 1 ? args.at(1).toInt() : 10;
    const QStringList size = (args.size() > 2 ? args.at(2) : QStringLiteral("450x900")).split('x');

    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    orvane::loadApp(engine);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    window->resize(size.value(0).toInt(), size.value(1).toInt());
    // The root loads behind the window's first frame.
    QQuickItem *root = nullptr;
    while (!(root = window->findChild<QQuickItem *>(QStringLiteral("appRoot"))))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    auto *nav = root->property("navigator").value<orvane::Navigator *>();

    QObject *confetti = nullptr;
    std::vector<double> intervals;
    QElapsedTimer clock;
    qint64 last = -1;
    bool measuring = false;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            if (!measuring)
                return;
            const qint64 now = clock.nsecsElapsed();
            // The first swap has no earlier one to compare with and only sets last, so N swaps
            // leave N - 1 intervals. The report adds that one back.
            if (last >= 0)
                intervals.push_back(double(now - last) / 1e6);
            last = now;
        },
        Qt::DirectConnection);

    // Past the splash, straight onto the success screen.
    QTimer::singleShot(500, [&] {
        nav->push(nav->componentFor(QStringLiteral("AppointmentSuccessScreen")), {},
                  orvane::RouteKind::FadeThrough);
    });
    QTimer::singleShot(2000, [&] {
        confetti = findItem(window->contentItem(), QStringLiteral("confetti"));
        clock.start();
        measuring = true;
    });
    // All three delays count from the same moment, so the two seconds before measuring are added
    // here: 10 seconds of frames end at 12000 ms. A particle count of -1 means that no item named
    // confetti was found.
    QTimer::singleShot(2000 + seconds * 1000, [&] {
        measuring = false;
        const int particles = confetti ? confetti->property("particleCount").toInt() : -1;
        std::printf("success screen %dx%d, %s render loop, %zu frames in %d s, %d particles at the end\n",
                    window->width(), window->height(),
                    qEnvironmentVariableIsSet("QSG_RENDER_LOOP")
                        ? qPrintable(qEnvironmentVariable("QSG_RENDER_LOOP"))
                        : "default",
                    intervals.size() + 1, seconds, particles);
        std::printf("frame interval ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n", percentile(intervals, 0.5),
                    percentile(intervals, 0.9), percentile(intervals, 0.99), percentile(intervals, 1.0));
        app.quit();
    });
    return app.exec();
}
