// Benchmarks of the catalogue: loading the home document into the dashboard, decoding a
// large document, memory after browsing every catalogue list, and "Choose Service" with one
// category of many services.
#include "app/app_setup.h"
#include "ui/home/arrival_list_controller.h"
#include "ui/home/dashboard_controller.h"
#include "ui/home/data/home_document.h"
#include "ui/home/data/json_reader.h"
#include "ui/home/data/scalar_text.h"
#include "ui/home/specialist_list_controller.h"
#include "ui/service/select_service_controller.h"
#include "utils/context_x.h"
#include "utils/navigator.h"
#include "utils/platform.h"
#include "utils/slide_route.h"

#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

// Times the catalogue screens and their data loading, one mode per run, and prints the figures to
// standard output. The benchmarks that need a window build a Stage, which holds the engine, a
// navigator and the pages pushed on it, and drive it by running the event loop by hand until a
// condition holds. StallMeter watches that same loop for gaps, while memory comes from the process
// status file. Larger documents are generated, written to a temporary directory and loaded from
// there by path.
Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

using namespace orvane;

namespace {

// For an even count this is the upper of the two middle values, not their mean: ten samples give
// index 5, the sixth smallest. An empty list gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Rounds the rank down and holds it to the last element: with 50 samples p 0.9 reads index 45, and
// p 1.0 would be index 50, which becomes 49.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// Runs the event loop until done() or the timeout; returns false on timeout.
bool spinUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the time, so one that already holds returns at once without
    // handling events. A single slow handler can overrun the timeout, because the clock is only
    // looked at between rounds.
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The longest stretch during which the UI thread did not get back to its event loop,
// sampled by a 1 ms timer; frames drawn inside a stretch (the software renderer draws on
// the UI thread) are counted apart, so that the load's own work can be told from drawing.
class StallMeter : public QObject {
public:
    // Without a window no drawing is recorded, and longestWorkMs() then equals longestMs(). The
    // window's signals are connected directly so that the clock is read when the frame starts and
    // ends, not when a queued call gets its turn.
    explicit StallMeter(QQuickWindow *window = nullptr)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        if (window) {
            connect(
                window, &QQuickWindow::beforeSynchronizing, this,
                [this] { m_frameStart = m_clock.nsecsElapsed(); }, Qt::DirectConnection);
            connect(
                window, &QQuickWindow::afterRendering, this,
                [this] {
                    // A frame that was already under way when start() ran has no start time here,
                    // because start() sets it to -1. Its end adds nothing, rather than a span
                    // measured from the wrong point.
                    if (m_frameStart >= 0)
                        m_drawing += m_clock.nsecsElapsed() - m_frameStart;
                    m_frameStart = -1;
                },
                Qt::DirectConnection);
        }
    }
    void start()
    {
        // Everything is cleared along with the clock, so one meter can serve many runs. m_last is
        // 0 because the restarted clock counts from here.
        m_longest = m_longestWork = m_drawing = 0;
        m_frameStart = -1;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop()
    {
        // The last tick is made by hand to count the stretch between the last timeout and this
        // call. If the thread was busy the whole time and the timer had no chance to fire, this
        // tick is the one that records the stall.
        m_timer.stop();
        tick();
    }
    // Longest stretch, all included.
    [[nodiscard]] double longestMs() const { return m_longest / 1e6; }
    // Longest stretch less the drawing of frames inside it.
    [[nodiscard]] double longestWorkMs() const { return m_longestWork / 1e6; }

private:
    // Closes one gap and opens the next. A gap of 20 ms with 12 ms of drawing in it counts as 20
    // for the longest and 8 for the work. The two maxima are kept apart and may come from
    // different gaps, so subtracting one from the other does not give the drawing time.
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 gap = now - m_last;
        m_longest = std::max(m_longest, gap);
        m_longestWork = std::max(m_longestWork, gap - m_drawing);
        m_drawing = 0;
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_longestWork = 0;
    qint64 m_drawing = 0;
    qint64 m_frameStart = -1;
};

// Items made by views and repeaters are found through the visual tree only.
QQuickItem *findItem(QQuickItem *parent, const QString &name)
{
    // A null parent gives null, so a failed lookup can be passed straight on. The search goes
    // depth first and does not test the parent itself; with two items of one name, the first on
    // that path wins.
    if (!parent)
        return nullptr;
    for (QQuickItem *child : parent->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// One window with a navigator, built anew for a benchmark. The engine is declared first and so is
// destroyed last, after the destructor body has removed the pages and windows that depend on it.
// The components in pages are children of the engine and go with it.
struct Stage {
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QQuickItem *root = nullptr;
    Navigator *navigator = nullptr;
    QHash<QString, QQmlComponent *> pages;

    Stage(int width, int height)
    {
        setupEngine(engine);
        // The harness item exposes the navigator through an alias, which is how C++ gets hold of
        // it below. The two numbers are put into the source text, so the window has its size from
        // the moment it is created.
        engine.loadData(QStringLiteral("import QtQuick\nimport Orvane\n"
                                       "Window { width: %1; height: %2; visible: true; color: 'white'\n"
                                       "  Item { objectName: 'harness'; anchors.fill: parent\n"
                                       "    property alias navigator: nav\n"
                                       "    Navigator { id: nav; screenModule: \"Orvane\" }\n"
                                       "    NavigatorView { anchors.fill: parent; navigator: nav } } }")
                            .arg(width)
                            .arg(height)
                            .toUtf8());
        if (engine.rootObjects().isEmpty())
            qFatal("harness did not load");
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        root = window->findChild<QQuickItem *>(QStringLiteral("harness"));
        navigator = root->property("navigator").value<Navigator *>();
        // The singleton is told the same size as the window, so that code asking it for dimensions
        // agrees with what is on screen.
        auto *context = engine.singletonInstance<ContextX *>(qmlTypeId("Orvane.Shared", 1, 0, "ContextX"));
        if (context)
            context->setSize(width, height);
    }

    // Pages and windows go before the engine (and its singletons) do.
    ~Stage()
    {
        // Popping needs the navigator, so it comes before the root objects are deleted. The wait
        // lets items still being built in the background finish, for at most two seconds; without
        // an incubation controller there is nothing to wait for.
        popAll();
        spinUntil(
            [&] {
                return engine.incubationController() == nullptr ||
                       engine.incubationController()->incubatingObjectCount() == 0;
            },
            2000);
        // rootObjects() returns the list by value, so the loop walks a copy that does not change
        // as the windows are deleted.
        for (QObject *object : engine.rootObjects())
            delete object;
        std::fflush(stdout);
    }

    QQuickItem *push(const QString &screen, const QVariantMap &props = {})
    {
        // The reference points into the hash: an unknown screen gets a null entry, which is filled
        // in place below. Later pushes of the same screen reuse the component, so only the first
        // push pays for compiling it.
        QQmlComponent *&c = pages[screen];
        if (!c) {
            c = new QQmlComponent(&engine, &engine);
            c->setData(QStringLiteral("import QtQuick\nimport Orvane\n%1 {}").arg(screen).toUtf8(),
                       QUrl(QStringLiteral("qrc:/bench/%1.qml").arg(screen)));
        }
        if (c->isError())
            qFatal("%s: %s", qPrintable(screen), qPrintable(c->errorString()));
        navigator->push(c, props, RouteKind::FadeThrough);
        QQuickItem *page = nullptr;
        // The page is recognised by an objectName equal to the screen's type name. As the first
        // match wins, a page of the same name must be gone before another is pushed, or the old
        // one is returned.
        if (!spinUntil([&] { return (page = findItem(root, screen)) != nullptr; }))
            qFatal("%s was not built", qPrintable(screen));
        return page;
    }

    void popAll()
    {
        // Pages leave one at a time: after each popRoute() the loop runs events until count() has
        // dropped below its earlier value. The time spent in here therefore includes the pages'
        // way out.
        while (navigator->depth() > 0) {
            const int before = navigator->count();
            navigator->popRoute(navigator->topRouteId());
            spinUntil([&] { return navigator->count() < before; });
        }
    }

    // Waits for the next frame to be drawn.
    void nextFrame()
    {
        bool swapped = false;
        // The lambda refers to the local flag, so the connection must be cut before returning; a
        // later frame would otherwise write to a variable that no longer exists. It is made before
        // the wait starts, so that a frame drawn early in the wait is noticed.
        auto c = QObject::connect(window, &QQuickWindow::afterRendering, [&] { swapped = true; });
        window->contentItem()->update();
        spinUntil([&] { return swapped; });
        QObject::disconnect(c);
    }
};

// Scrolls a flickable (list, grid or page) from its start to its end, a screen at a time.
// Scrolls half a view at a time to the end; with settle, then waits for the last pictures.
int scrollThrough(Stage &stage, QQuickItem *flickable, bool horizontal = false, bool settle = true)
{
    // A list that was not found counts as zero steps, which shows up in the printed step figures.
    if (!flickable)
        return 0;
    int steps = 0;
    const char *pos = horizontal ? "contentX" : "contentY";
    const double size = flickable->property(horizontal ? "contentWidth" : "contentHeight").toDouble();
    const double view = horizontal ? flickable->width() : flickable->height();
    // The bound runs half a view past the last position so that the end itself is reached, and
    // min() holds the position there. Content of 2000 in a view of 900 gives p = 0, 450, 900 and
    // 1350, set as 0, 450, 900 and 1100: four steps. The content size was read once above, so
    // growth during the scroll is not followed.
    for (double p = 0; p <= size - view + view / 2; p += view / 2) {
        flickable->setProperty(pos, std::min(p, std::max(0.0, size - view)));
        ++steps;
        stage.nextFrame();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() leaves deleteLater() alone; the app's event loop would delete the
        // delegates the views let go of, so do it here too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (settle) {
        QThread::msleep(200); // let the decoders finish the last pictures
        QCoreApplication::processEvents();
        stage.nextFrame();
    }
    return steps;
}

// The field name must include its colon, as in "VmRSS:". For a line such as "VmRSS:   123456 kB"
// the rest is trimmed and cut at the first space, which leaves 123456. A missing field or an
// unreadable file gives -1.
long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int benchLoad()
{
    Stage stage(450, 900);
    QElapsedTimer clock;

    // The first load reads the packaged asset; every later one uses the kept text.
    clock.start();
    // The clock is already running, so the first-load figures include compiling and building the
    // page as well as reading the document.
    QQuickItem *dashboard = stage.push(QStringLiteral("DashboardScreen"));
    auto *state = dashboard->property("dashboardState").value<DashboardController *>();
    spinUntil([&] { return state->loaded(); });
    const double firstLoaded = clock.nsecsElapsed() / 1e6;
    stage.nextFrame();
    const double firstShown = clock.nsecsElapsed() / 1e6;

    std::vector<double> toStored, toShown, stalls, work;
    StallMeter meter(stage.window);
    for (int i = 0; i < 50; ++i) {
        bool finished = false;
        // Connected anew in each round because the lambda refers to that round's flag, and
        // disconnected at the end of the round for the same reason. The connection is made before
        // the load is asked for, so its signal cannot be missed.
        auto c = QObject::connect(state, &HomeDataController::loadFinished, [&] { finished = true; });
        meter.start();
        clock.restart();
        state->dummyDataLoad();
        spinUntil([&] { return finished; });
        toStored.push_back(clock.nsecsElapsed() / 1e6);
        stage.nextFrame();
        toShown.push_back(clock.nsecsElapsed() / 1e6);
        // The meter stops after the rebuilt dashboard has been drawn, so the stall covers the load
        // and the frame that shows it. The work figure then takes the drawing out again.
        meter.stop();
        stalls.push_back(meter.longestMs());
        work.push_back(meter.longestWorkMs());
        QObject::disconnect(c);
    }

    // What one frame of the loaded dashboard costs to draw, without any load.
    std::vector<double> frames;
    for (int i = 0; i < 30; ++i) {
        clock.restart();
        stage.nextFrame();
        frames.push_back(clock.nsecsElapsed() / 1e6);
    }

    // Where the rebuild goes: each list stored on its own.
    const auto lists =
        decodeHomeDocument(*readTextAsset(QString::fromLatin1(kHomeDocumentPath)), HomeKey::All);
    // Only fill() is timed. The frame after clear() lets the view take in the empty list first, so
    // that each fill starts from nothing, and the frame after fill() keeps leftover work out of
    // the next round. Work that a view puts off until that frame is not in the figure.
    auto timeStore = [&](const std::function<void()> &clear, const std::function<void()> &fill) {
        std::vector<double> v;
        for (int i = 0; i < 10; ++i) {
            clear();
            stage.nextFrame();
            clock.restart();
            fill();
            v.push_back(clock.nsecsElapsed() / 1e6);
            stage.nextFrame();
        }
        return median(v);
    };
    const double categories = timeStore([&] { state->categories()->setItems({}); },
                                        [&] { state->categories()->setItems(lists.categories); });
    const double specialists = timeStore([&] { state->specialists()->setItems({}); },
                                         [&] { state->specialists()->setItems(lists.specialists); });

    // The completion event alone: the worker has read and decoded; the UI thread stores
    // the lists and rebuilds (card contents then follow between frames).
    std::vector<double> delivery;
    for (int i = 0; i < 30; ++i) {
        state->dummyDataLoad();
        // Blocking here runs no events, so the finished worker's completion stays in the queue.
        // The call after the clock restarts then delivers the meta calls posted to the application
        // object, and nothing else is timed with them.
        QThreadPool::globalInstance()->waitForDone();
        clock.restart();
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
        delivery.push_back(clock.nsecsElapsed() / 1e6);
        stage.nextFrame();
        // Card contents are still being built after the frame. Waiting until none are left keeps
        // one round's work from running into the next round's figure.
        spinUntil([&] { return stage.engine.incubationController()->incubatingObjectCount() == 0; });
    }

    // A fresh dashboard each time, as when the Home tab is selected again.
    std::vector<double> freshShown, freshStalls, freshWork;
    // The old page leaves before the meter and the clock start, so its exit is not counted. The
    // first round removes the dashboard that dashboard and state refer to; neither may be used
    // from here on.
    for (int i = 0; i < 10; ++i) {
        stage.popAll();
        meter.start();
        clock.restart();
        QQuickItem *fresh = stage.push(QStringLiteral("DashboardScreen"));
        auto *freshState = fresh->property("dashboardState").value<DashboardController *>();
        spinUntil([&] { return freshState->loaded(); });
        stage.nextFrame();
        freshShown.push_back(clock.nsecsElapsed() / 1e6);
        meter.stop();
        freshStalls.push_back(meter.longestMs());
        freshWork.push_back(meter.longestWorkMs());
    }

    std::printf("dummyDataLoad, dashboard, 450x900, software renderer\n");
    std::printf("  one frame of the loaded dashboard: median %.2f ms\n", median(frames));
    std::printf(
        "  storing categories (grid rebuilt): %.2f ms; specialists (row rebuilt at next polish): %.2f ms\n",
        categories, specialists);
    std::printf("  first load (asset read + decode + rebuild): stored %.2f ms, first frame %.2f ms\n",
                firstLoaded, firstShown);
    std::printf("  request -> lists stored and delegates rebuilt: median %.2f ms (max %.2f)\n",
                median(toStored), *std::max_element(toStored.begin(), toStored.end()));
    std::printf("  request -> rebuilt dashboard drawn:           median %.2f ms\n", median(toShown));
    std::printf("  longest UI-thread stall while loading:        median %.2f ms, max %.2f ms\n",
                median(stalls), *std::max_element(stalls.begin(), stalls.end()));
    std::printf(
        "    of which load work (drawing excluded):      median %.2f ms, 90th pct %.2f ms, max %.2f ms\n",
        median(work), percentile(work, 0.9), *std::max_element(work.begin(), work.end()));
    std::printf("  completion event on the UI thread (store + rebuild): median %.2f ms, max %.2f ms\n",
                median(delivery), *std::max_element(delivery.begin(), delivery.end()));
    std::printf("  new dashboard page -> loaded and drawn:       median %.2f ms\n", median(freshShown));
    std::printf("  longest UI-thread stall, new page + load:     median %.2f ms, max %.2f ms\n",
                median(freshStalls), *std::max_element(freshStalls.begin(), freshStalls.end()));
    std::printf(
        "    of which work (drawing excluded):           median %.2f ms, 90th pct %.2f ms, max %.2f ms\n",
        median(freshWork), percentile(freshWork, 0.9), *std::max_element(freshWork.begin(), freshWork.end()));
    return 0;
}

// Times the decoder on the packaged document, on one a hundred times as long and on single objects
// with very many keys. It ends with a real load through a controller, to see what the event loop
// feels of it.
int benchDecode()
{
    const auto text = readTextAsset(QString::fromLatin1(kHomeDocumentPath));
    if (!text)
        return 1;
    // 100 times our document: every list repeated 100 times.
    const auto doc = readJson(*text);
    QCborMap big;
    // Each array is repeated whole, in its own order, so nine categories become 900. A key that is
    // absent from the document gives an empty array.
    for (const char *key : {"category", "banner", "hair_specialist", "arrival"}) {
        QCborArray repeated;
        const QCborArray one = doc->toMap().value(QLatin1String(key)).toArray();
        for (int i = 0; i < 100; ++i) {
            for (const QCborValue v : one)
                repeated.append(v);
        }
        big.insert(QLatin1String(key), repeated);
    }
    const QByteArray bigText = QJsonDocument(big.toJsonObject()).toJson(QJsonDocument::Indented);

    // Returns the median in milliseconds over the given number of runs. Small inputs get more
    // runs, since a single short run is easily disturbed.
    auto time = [](const std::function<void()> &f, int runs) {
        std::vector<double> v;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            f();
            v.push_back(t.nsecsElapsed() / 1e6);
        }
        return median(v);
    };
    int records = 0;
    const double ours =
        time([&] { records = decodeHomeDocument(*text, HomeKey::All).categories.size(); }, 200);
    // This overwrites the record count left by the runs on the small text, so the number of
    // categories printed below belongs to the large document.
    const double large =
        time([&] { records = decodeHomeDocument(bigText, HomeKey::All).categories.size(); }, 20);
    const double qtLarge = time([&] { (void)QJsonDocument::fromJson(bigText); }, 20);
    std::printf("decodeHomeDocument (all four lists)\n");
    std::printf("  ours:      %7.1f KiB  median %.3f ms\n", text->size() / 1024.0, ours);
    // The time is in milliseconds, hence the division by 1000: 2 MiB decoded in 40 ms is 2 / 0.04
    // = 50 MiB/s.
    std::printf("  100x ours: %7.1f KiB  median %.2f ms (%d categories)  = %.1f MiB/s\n",
                bigText.size() / 1024.0, large, records,
                bigText.size() / (1024.0 * 1024.0) / (large / 1000.0));
    std::printf("  for scale, QJsonDocument::fromJson on the 100x text: median %.2f ms\n", qtLarge);

    // One object with many keys: reading stays linear in their number.
    for (const int keys : {20000, 80000, 250000}) {
        QByteArray object = "{";
        // The comma goes before each key but the first, so three keys make {"k0":0,"k1":1,"k2":2}.
        // The keys are all different, so the reader has to keep every one.
        for (int i = 0; i < keys; ++i)
            object += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":" + QByteArray::number(i);
        object += "}";
        const double ms = time([&] { (void)readJson(object); }, 5);
        std::printf("  one object of %6d keys (%.1f MiB): median %.1f ms\n", keys, object.size() / 1048576.0,
                    ms);
    }

    // The 100x document through the screen's own load: decoding stays off the UI thread.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("home_100x.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(bigText);
    // Closing writes out what is still buffered; the load below opens the file by its path and
    // must find it complete. The temporary directory lives until the function returns, past the
    // end of the load.
    f.close();
    ArrivalListController state; // one list, so that the stall is the decode's, not a 900-tile rebuild
    state.setDocumentPath(path);
    // There is no window in this part, so the meter has no drawing to take out and the longest gap
    // is the figure to read.
    StallMeter meter;
    bool finished = false;
    QObject::connect(&state, &HomeDataController::loadFinished, [&] { finished = true; });
    meter.start();
    state.dummyDataLoad();
    spinUntil([&] { return finished; });
    meter.stop();
    std::printf("  100x document via dummyDataLoad: longest UI-thread stall %.2f ms (%d arrivals stored)\n",
                meter.longestMs(), state.arrivals()->count());
    return 0;
}

// A document with 10,000 categories: the stall and memory of showing it on the dashboard
// and scrolling its page from top to bottom.
int benchManyCategories()
{
    // VmHWM is a peak and does not fall by itself, so the starting value is read before anything
    // is built. Growth measured against it includes making the document here, not only showing it.
    const long before = statusKb("VmHWM:");
    QCborArray categories;
    // Three services for each category make 30,000 in all. The titles carry their indexes, as in
    // "Service 12.2", so no two are alike.
    for (int i = 0; i < 10000; ++i) {
        QCborArray services;
        for (int j = 0; j < 3; ++j)
            services.append(
                QCborMap{{QStringLiteral("img"), QStringLiteral("assets/service/haircut.png")},
                         {QStringLiteral("title"), QStringLiteral("Service %1.%2").arg(i).arg(j)}});
        categories.append(QCborMap{{QStringLiteral("img"), QStringLiteral("assets/category/haircut.png")},
                                   {QStringLiteral("title"), QStringLiteral("Category %1").arg(i)},
                                   {QStringLiteral("categoryData"), services}});
    }
    const QCborMap doc{{QStringLiteral("category"), categories},
                       {QStringLiteral("banner"), QCborArray{}},
                       {QStringLiteral("hair_specialist"), QCborArray{}},
                       {QStringLiteral("arrival"), QCborArray{}}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    const QByteArray text = QJsonDocument(doc.toJsonObject()).toJson(QJsonDocument::Compact);
    f.write(text);
    f.close();

    Stage stage(450, 900);
    StallMeter meter(stage.window);
    QElapsedTimer clock;
    meter.start();
    clock.start();
    // The path is set before the screen is pushed, because the load awaited below must already
    // find it. The clock and the meter are running by then, so building the page counts too.
    setCatalogueDocumentPath(path);
    QQuickItem *dashboard = stage.push(QStringLiteral("DashboardScreen"), {});
    auto *state = dashboard->property("dashboardState").value<DashboardController *>();
    if (!spinUntil([&] { return state->loaded(); }, 60000))
        return 1;
    // The first frame shows the stored lists, the wait lets the remaining items be built, and the
    // second frame draws those. Without the wait the figure would stop at a page that is only
    // partly filled.
    stage.nextFrame();
    spinUntil([&] { return stage.engine.incubationController()->incubatingObjectCount() == 0; }, 60000);
    stage.nextFrame();
    const double shown = clock.nsecsElapsed() / 1e6;
    meter.stop();
    const double loadStall = meter.longestMs();
    const double loadWork = meter.longestWorkMs();

    // Read before scrolling, so that the report can tell the memory used by loading from what
    // scrolling adds.
    const long loadedPeak = statusKb("VmHWM:");
    QQuickItem *page = findItem(dashboard, QStringLiteral("dashboardPage"));
    meter.start();
    const int steps = scrollThrough(stage, page, false, false); // the settling wait is no stall
    meter.stop();
    int tiles = 0;
    // A std::function is used because the lambda has to call itself by name. It walks the visual
    // tree and so counts the tiles that exist now, whereas the number of categories stored comes
    // from the model.
    std::function<void(QQuickItem *)> count = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            tiles += child->objectName() == QLatin1String("categoryTile") ? 1 : 0;
            count(child);
        }
    };
    count(dashboard);
    std::printf("dashboard with 10,000 categories (%.1f KiB document), 450x900, software renderer\n",
                text.size() / 1024.0);
    std::printf("  %d categories stored; page -> loaded and drawn: %.1f ms\n", state->categories()->count(),
                shown);
    std::printf("  longest UI-thread stall while loading: %.2f ms (drawing excluded %.2f ms)\n", loadStall,
                loadWork);
    std::printf("  longest UI-thread stall scrolling the page to its end (%d steps): %.2f ms (drawing "
                "excluded %.2f ms)\n",
                steps, meter.longestMs(), meter.longestWorkMs());
    std::printf("  category tiles alive at the end: %d\n", tiles);
    std::printf(
        "  peak resident (VmHWM): %ld KiB (loaded, before scrolling: %ld KiB; before the window: %ld KiB)\n",
        statusKb("VmHWM:"), loadedPeak, before);
    return 0;
}

// Resets VmHWM to the present resident size, so that the next peak is the page's own.
void resetPeak()
{
    // If the file cannot be opened nothing is reset, and the next peak still includes whatever
    // came before it.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// "Choose Service" with one category of many services: the stall and memory of opening it,
// of scrolling its one card to the end, and what leaving it gives back.
int benchChooseService(int services)
{
    // The pictures go round from 1 to 6, so service 7 uses haircut_2 (7 % 6 + 1). However many
    // services are asked for, at most six different pictures are named.
    QCborArray list;
    for (int j = 0; j < services; ++j)
        list.append(QCborMap{
            {QStringLiteral("img"), QStringLiteral("assets/images/service/haircut_%1.png").arg(j % 6 + 1)},
            {QStringLiteral("title"), QStringLiteral("Service %1").arg(j)}});
    const QCborMap doc{
        {QStringLiteral("category"),
         QCborArray{QCborMap{{QStringLiteral("img"), QStringLiteral("assets/images/category/haircut.png")},
                             {QStringLiteral("title"), QStringLiteral("Haircut")},
                             {QStringLiteral("categoryData"), list}}}},
        {QStringLiteral("banner"), QCborArray{}},
        {QStringLiteral("hair_specialist"), QCborArray{}},
        {QStringLiteral("arrival"), QCborArray{}}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("services.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    const QByteArray text = QJsonDocument(doc.toJsonObject()).toJson(QJsonDocument::Compact);
    f.write(text);
    f.close();
    setCatalogueDocumentPath(path);

    Stage stage(450, 900);
    // The packaged pages and pictures once, so that the figures below are the page's own.
    {
        // This dashboard is loaded, drawn and dropped before any baseline is taken. What it loads
        // once and keeps is then not charged to the page measured below.
        QQuickItem *warm = stage.push(QStringLiteral("DashboardScreen"));
        auto *state = warm->property("dashboardState").value<DashboardController *>();
        spinUntil([&] { return state->loaded(); }, 60000);
        stage.nextFrame();
        stage.popAll();
        // The collector may leave objects to deleteLater(), and running events by hand does not
        // carry that out. The deferred deletions are therefore sent explicitly, here and after the
        // later pages.
        stage.engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const auto tilesAlive = [&](QQuickItem *from) {
        int n = 0;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                n += child->objectName() == QLatin1String("choiceTile") ? 1 : 0;
                walk(child);
            }
        };
        walk(from);
        return n;
    };

    // Taken after the warm-up page has gone, as the base for both differences in the last memory
    // line. The peak is reset right after it, so peakOpen belongs to the page alone.
    const long residentBefore = statusKb("VmRSS:");
    resetPeak();
    StallMeter meter(stage.window);
    QElapsedTimer clock;
    meter.start();
    clock.start();
    QQuickItem *page = stage.push(QStringLiteral("SelectServiceScreen"));
    auto *choice = page->property("choice").value<SelectServiceController *>();
    // Five minutes are allowed, because the number of services comes from the command line and may
    // be large. Running out of time ends the benchmark with status 1 and no report.
    if (!spinUntil([&] { return choice->loaded(); }, 300000))
        return 1;
    stage.nextFrame();
    spinUntil([&] { return stage.engine.incubationController()->incubatingObjectCount() == 0; }, 300000);
    stage.nextFrame();
    const double shown = clock.nsecsElapsed() / 1e6;
    meter.stop();
    const double openStall = meter.longestMs();
    const double openWork = meter.longestWorkMs();
    const int tilesOpen = tilesAlive(page);
    const long peakOpen = statusKb("VmHWM:");

    QQuickItem *cards = findItem(page, QStringLiteral("categoryCards"));
    meter.start();
    QElapsedTimer scrollClock;
    scrollClock.start();
    // Long lists: a screen at a time through the first and the last 50 screens, and jumps between.
    int steps = 0;
    if (cards) {
        const double view = cards->height();
        const double end = std::max(0.0, cards->property("contentHeight").toDouble() - view);
        std::vector<double> stops;
        // With a view of 800 and a long list this gives 100 stops for the first 50 screens, 19
        // jumps at twentieths of the way, 100 stops for the last 50 screens and the end itself:
        // 220 in all. On a short list the ranges overlap and positions are visited again; if
        // everything fits in the view, the 20 stops left are all 0.
        for (double y = 0; y < std::min(end, 50 * view); y += view / 2)
            stops.push_back(y);
        for (int k = 1; k < 20; ++k)
            stops.push_back(end * k / 20);
        for (double y = std::max(0.0, end - 50 * view); y < end; y += view / 2)
            stops.push_back(y);
        stops.push_back(end);
        for (double y : stops) {
            // Each stop gets a drawn frame, a short run of events and the deferred deletions.
            // Tiles the list has let go are thus really gone before the next stop, and the count
            // at the end means something.
            cards->setProperty("contentY", y);
            ++steps;
            stage.nextFrame();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    meter.stop();
    const double scrollStall = meter.longestMs();
    const double scrollWork = meter.longestWorkMs();
    const int tilesEnd = tilesAlive(page);
    const long peakScrolled = statusKb("VmHWM:");

    // Leaving: the page goes, its tiles and lists with it.
    clock.restart();
    // The clock is read again straight after this, so the figure covers the pages leaving and not
    // the garbage collection that follows.
    stage.popAll();
    const double left = clock.nsecsElapsed() / 1e6;
    stage.engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Read once the deletions and the remaining events are through, but before the allocator is
    // asked to give memory back. The gap between this and the next reading is memory that was free
    // but still held by the process.
    const long residentAfter = statusKb("VmRSS:");
    // What of that the allocator keeps as free memory for the next page, rather than the page.
    malloc_trim(0);
    const long residentTrimmed = statusKb("VmRSS:");

    // Far jumps on a fresh page: End, as the keyboard asks for the last service, then a fling
    // back to the top. Each must build only what lands in view.
    struct Jump {
        // The text is kept as a pointer only, so it must outlive the list of jumps; the string
        // literals passed to settle() do.
        const char *what;
        double stall = 0;
        int tiles = 0;
        long peak = 0;
    };
    std::vector<Jump> jumps;
    {
        // Starts a new peak for the second page. It is not reset between the jumps, so each jump
        // reports the highest value since this point and the figures cannot fall from one to the
        // next.
        resetPeak();
        QQuickItem *again = stage.push(QStringLiteral("SelectServiceScreen"));
        auto *state = again->property("choice").value<SelectServiceController *>();
        if (!spinUntil([&] { return state->loaded(); }, 300000))
            return 1;
        stage.nextFrame();
        QQuickItem *list = findItem(again, QStringLiteral("categoryCards"));
        // The caller starts the meter just before its jump and this stops it. Sixty rounds of 16
        // ms make about 960 ms, and asking for a frame in each keeps the movement going. The meter
        // is stopped before the tiles are counted, so that walking the tree is not taken for a
        // stall.
        const auto settle = [&](const char *what) {
            for (int i = 0; i < 60; ++i) { // about a second of frames: a fling runs out
                stage.window->update();
                QEventLoop frame;
                QTimer::singleShot(16, &frame, &QEventLoop::quit);
                frame.exec();
            }
            meter.stop();
            jumps.push_back({what, meter.longestMs(), tilesAlive(again), statusKb("VmHWM:")});
        };
        if (list) {
            // Key events sent to the window go to the item with active focus, so the list must
            // have it before End is pressed.
            list->forceActiveFocus(Qt::TabFocusReason);
            meter.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
            QCoreApplication::sendEvent(stage.window, &press);
            QCoreApplication::sendEvent(stage.window, &release);
            settle("End key");
            meter.start();
            // A positive vertical velocity moves the content down, that is towards the top of the
            // list; the negative one below goes back to the end. The second fling starts from
            // wherever the first came to rest.
            QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 100000));
            settle("fling to the top");
            meter.start();
            QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -100000));
            settle("fling to the end");
        }
        // The page is removed before the report is printed. The results outlive it because they
        // hold plain numbers and no pointers to its items.
        stage.popAll();
        stage.engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::printf(
        "Choose Service, one category of %d services (%.1f KiB document), 450x900, software renderer\n",
        services, text.size() / 1024.0);
    std::printf(
        "  page -> loaded and drawn: %.1f ms; longest UI-thread stall %.2f ms (drawing excluded %.2f ms)\n",
        shown, openStall, openWork);
    std::printf("  tiles alive once open: %d; peak resident (VmHWM) %ld KiB (%ld KiB before the page)\n",
                tilesOpen, peakOpen, residentBefore);
    std::printf("  scrolling the card through %d steps: longest stall %.2f ms (drawing excluded %.2f ms); "
                "tiles alive at the end: %d; peak resident %ld KiB\n",
                steps, scrollStall, scrollWork, tilesEnd, peakScrolled);
    // The first figure is absolute and the next two are differences with their sign. With 100000
    // KiB before, 104000 after and 101000 once trimmed, the line reads 104000, +4000 and +1000.
    std::printf(
        "  leaving (the page slides out in 300 ms): %.1f ms; resident after %ld KiB (%+ld KiB against "
        "before the page; %+ld KiB once the allocator returns its free memory)\n",
        left, residentAfter, residentAfter - residentBefore, residentTrimmed - residentBefore);
    // Empty if the list of cards was not found, in which case no jump lines are printed.
    for (const Jump &jump : jumps)
        std::printf(
            "  %s on a fresh page: longest stall %.2f ms; tiles alive after: %d; peak resident %ld KiB\n",
            jump.what, jump.stall, jump.tiles, jump.peak);
    return 0;
}

// Walks through the dashboard and the list screens in a single process and reports the memory at
// the end. The peak covers the whole tour, not any one page.
int benchMemory(bool desktop)
{
    const long before = statusKb("VmHWM:");
    const int width = desktop ? 1300 : 450;
    Stage stage(width, 900);
    auto *platform = stage.engine.singletonInstance<Platform *>(qmlTypeId("Orvane.Shared", 1, 0, "Platform"));
    // The layout is chosen before the first page is pushed, so that the pages are built for it
    // from the start and not switched over while being measured.
    platform->overrideForTesting(desktop ? 1 : 0);
    QStringList scrolled;
    auto find = [&](QQuickItem *page, const char *name) { return findItem(page, QString::fromLatin1(name)); };

    QQuickItem *dashboard = stage.push(QStringLiteral("DashboardScreen"));
    auto *state = dashboard->property("dashboardState").value<DashboardController *>();
    spinUntil([&] { return state->loaded(); });
    stage.nextFrame();
    QQuickItem *page = find(dashboard, "dashboardPage");
    scrolled << QStringLiteral("dashboard page %1 steps").arg(scrollThrough(stage, page));
    // The content height is read afresh here, whereas scrollThrough() worked with the value it
    // took when it began. The two rows are then scrolled with the page at its end.
    page->setProperty("contentY", page->property("contentHeight").toDouble() - page->height());
    stage.nextFrame();
    scrolled << QStringLiteral("specialists row %1")
                    .arg(scrollThrough(stage, find(dashboard, "specialistRow"), true));
    scrolled
        << QStringLiteral("arrivals row %1").arg(scrollThrough(stage, find(dashboard, "arrivalRow"), true));
    page->setProperty("contentY", 0);
    QThread::msleep(3500); // a banner or two goes by
    QCoreApplication::processEvents();
    stage.nextFrame();

    // Each entry names the screen to push, the objectName of the item to scroll in it and the
    // properties to push it with. A wrong list name does not stop the run; it shows as 0 steps.
    const struct {
        const char *screen;
        const char *list;
        QVariantMap props;
    } lists[] = {
        {"SpecialistListScreen", "specialistList", {{"title", "Hair Specialist"}}},
        {"SpecialistListScreen", "specialistList", {{"title", "Ready to serve"}}},
        {"SpecialistDetailsScreen", "detailsPage", {}},
        {"ArrivalListScreen", "arrivalGrid", {}},
        {"ArrivalDetailsScreen", "detailsPage", {}},
        {"ReviewListScreen", "reviewList", {}},
        {"NotificationScreen", "notificationList", {}},
    };
    for (const auto &l : lists) {
        QQuickItem *screen = stage.push(QString::fromLatin1(l.screen), l.props);
        QCoreApplication::processEvents();
        // The sleep holds up the UI thread only. Worker threads carry on meanwhile, and the
        // processEvents() after it takes in what they have posted.
        QThread::msleep(300);
        QCoreApplication::processEvents();
        stage.nextFrame();
        scrolled << QStringLiteral("%1 %2")
                        .arg(QLatin1String(l.screen))
                        .arg(scrollThrough(stage, find(screen, l.list)));
        stage.navigator->popRoute(stage.navigator->topRouteId());
        // SpecialistListScreen comes twice in a row. Unless the first one is gone from the tree,
        // push() would find it by name and return the old page in place of the new one.
        spinUntil([&] { return !findItem(stage.root, QString::fromLatin1(l.screen)); });
    }
    std::printf(
        "memory at %dx900%s after scrolling the dashboard (page, specialists row, arrivals row) and every "
        "catalogue list\n  (%s)\n",
        width, desktop ? " (desktop layout)" : "", qPrintable(scrolled.join(QStringLiteral(", "))));
    // The peak is read here, after the last screen has been popped, and still includes it. The
    // resident size on the next line shows what remains in use at this moment.
    std::printf("  peak resident (VmHWM): %ld KiB (before the window: %ld KiB)\n", statusKb("VmHWM:"),
                before);
    std::printf("  resident now  (VmRSS): %ld KiB\n", statusKb("VmRSS:"));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Both variables must be set before the application object exists, since the platform plugin
    // is chosen as it is built. A value already in the environment wins, so the same benchmark can
    // be run on a real display or another renderer.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    initApplication();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("load");
    if (mode == QLatin1String("load"))
        return benchLoad();
    if (mode == QLatin1String("decode"))
        return benchDecode();
    if (mode == QLatin1String("many"))
        return benchManyCategories();
    // Only the exact word "desktop" selects the wide layout; anything else, or no argument, gives
    // the narrow one.
    if (mode == QLatin1String("memory"))
        return benchMemory(argc > 2 && QByteArray(argv[2]) == "desktop");
    // Without a number 10000 services are used. Text that is not a number becomes 0 and gives a
    // category with no services.
    if (mode == QLatin1String("choose"))
        return benchChooseService(argc > 2 ? QByteArray(argv[2]).toInt() : 10000);
    // An unknown mode ends with status 2, which sets it apart from the 1 returned by a benchmark
    // that could not do its work.
    std::fprintf(stderr, "usage: bench_catalogue [load|decode|many|memory [desktop]|choose [SERVICES]]\n");
    return 2;
}
