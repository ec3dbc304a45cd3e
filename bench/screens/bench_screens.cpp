// For every screen type of the module: the time to create it in a window of the given size and
// the time until its first frame has been laid out and drawn (polish, sync and a software
// render), each the median of N runs. The catalogue screens then load their document off the
// UI thread; that load is not part of either figure.
//
// With --check-texts (a test, run by CTest with --locale pseudo) it measures nothing: it opens
// every screen once, lets it settle and checks its shown texts (text_check.h).
#include "app/app_setup.h"
#include "app/translations.h"
#include "screen_fixtures.h"
#include "text_check.h"
#include "utils/context_x.h"
#include "utils/navigator.h"
#include "utils/platform.h"
#include "values/style.h"
#include "widgets/picture_decoder.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// Lets deleted pages go, background loads finish and the script heap be collected, so that runs
// do not overlap and no run pays for the garbage of the screens before it.
void drain(QQmlEngine *engine = nullptr)
{
    QThreadPool::globalInstance()->waitForDone(2000);
    orvane::PictureDecoder::pool()->waitForDone(2000);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    if (engine)
        engine->collectGarbage();
    // Each run decodes its pictures as a first showing would.
    orvane::PictureDecoder::forgetShared();
}

struct Figures {
    double createMs = -1;
    double frameMs = -1;
    QString error;
};

Figures measure(QQmlEngine &engine, QQuickWindow *window, QQuickItem *stage, orvane::Navigator *navigator,
                const QString &screen, int runs)
{
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport Orvane\n%1 {}").arg(screen).toUtf8(),
                      QUrl(QStringLiteral("qrc:/bench/%1.qml").arg(screen)));
    if (component.isError())
        return {-1, -1, component.errorString().trimmed()};
    QVariantMap props = screenProperties(screen, stage);
    props.insert(QStringLiteral("navigator"), QVariant::fromValue(navigator));
    props.insert(QStringLiteral("width"), stage->width());
    props.insert(QStringLiteral("height"), stage->height());
    std::vector<double> create, frame;
    // One run more than asked: the first loads the type and is not counted.
    for (int r = 0; r <= runs; ++r) {
        QElapsedTimer clock;
        clock.start();
        QObject *object = component.createWithInitialProperties(props);
        auto *page = qobject_cast<QQuickItem *>(object);
        if (!page) {
            delete object;
            return {-1, -1, component.errorString().trimmed()};
        }
        page->setParentItem(stage);
        const double created = clock.nsecsElapsed() / 1e6;
        (void)window->grabWindow();
        const double drawn = clock.nsecsElapsed() / 1e6;
        if (r > 0) {
            create.push_back(created);
            frame.push_back(drawn);
        }
        page->setParentItem(nullptr);
        page->deleteLater();
        drain(&engine);
    }
    return {median(create), median(frame), {}};
}

// Every string of a JSON value.
void collectStrings(const QJsonValue &value, QSet<QString> &out)
{
    if (value.isString()) {
        out.insert(value.toString());
    } else if (value.isArray()) {
        for (const auto &v : value.toArray())
            collectStrings(v, out);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectStrings(it.value(), out);
    }
}

void collectStrings(const QVariant &value, QSet<QString> &out)
{
    collectStrings(QJsonValue::fromVariant(value), out);
}

// Opens each screen once, lets it settle (entrances, the catalogue's load, picture decodes) and
// checks its texts. Returns the number of screens with findings.
int checkTexts(QQmlEngine &engine, QQuickWindow *window, QQuickItem *stage, orvane::Navigator *navigator,
               const QStringList &screens, int settleMs)
{
    QSet<QString> data;
    QFile catalogue(QStringLiteral(":/assets/json/home.json"));
    if (catalogue.open(QIODevice::ReadOnly))
        collectStrings(QJsonValue(QJsonDocument::fromJson(catalogue.readAll()).object()), data);
    int failed = 0;
    int totalTexts = 0;
    for (const QString &screen : screens) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Orvane\n%1 {}").arg(screen).toUtf8(),
                          QUrl(QStringLiteral("qrc:/bench/%1.qml").arg(screen)));
        QVariantMap props = screenProperties(screen, stage);
        QSet<QString> screenData = data;
        collectStrings(props, screenData);
        props.insert(QStringLiteral("navigator"), QVariant::fromValue(navigator));
        props.insert(QStringLiteral("width"), stage->width());
        props.insert(QStringLiteral("height"), stage->height());
        auto *page = qobject_cast<QQuickItem *>(component.createWithInitialProperties(props));
        if (!page) {
            std::printf("FAIL %s: not created: %s\n", qPrintable(screen),
                        qPrintable(component.errorString().trimmed()));
            ++failed;
            continue;
        }
        page->setParentItem(stage);
        (void)window->grabWindow();
        QEventLoop loop;
        QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
        loop.exec();
        drain();
        (void)window->grabWindow();
        int shownTexts = 0;
        const QStringList findings =
            TextCheck(screenData)
                .check(page, QRectF(QPointF(0, 0), QSizeF(window->width(), window->height())), &shownTexts);
        totalTexts += shownTexts;
        if (findings.isEmpty()) {
            std::printf("PASS %s (%d texts)\n", qPrintable(screen), shownTexts);
        } else {
            ++failed;
            for (const QString &finding : findings)
                std::printf("FAIL %s: %s\n", qPrintable(screen), qPrintable(finding));
        }
        // As the timing runs do: the camera page's capture session must not be torn down inside
        // this call (GStreamer can deadlock there).
        page->setParentItem(nullptr);
        page->deleteLater();
        drain(&engine);
    }
    // A walk that finds no text at all checks nothing.
    if (totalTexts == 0) {
        std::printf("FAIL: no screen showed any text\n");
        ++failed;
    }
    return failed;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs per screen."), QStringLiteral("n"),
                      QStringLiteral("20")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size WxH."), QStringLiteral("WxH"),
                      QStringLiteral("450x900")});
    parser.addOption({QStringLiteral("desktop"), QStringLiteral("Desktop layout (phone otherwise).")});
    parser.addOption({QStringLiteral("screen"), QStringLiteral("Measure only this screen (repeatable)."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("check-texts"),
                      QStringLiteral("Check the shown texts of every screen instead of timing them.")});
    parser.addOption({QStringLiteral("locale"), QStringLiteral("The translation to load (e.g. pseudo)."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("settle"),
                      QStringLiteral("With --check-texts: ms to let each screen settle."),
                      QStringLiteral("ms"), QStringLiteral("700")});
    parser.process(app);
    if (parser.isSet(QStringLiteral("locale")) &&
        orvane::installTranslation(app, parser.value(QStringLiteral("locale"))).isEmpty())
        return 2;
    qputenv(orvane::Platform::kLayoutVariable, parser.isSet(QStringLiteral("desktop")) ? "desktop" : "phone");
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    const QStringList size = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
    const int width = size.value(0).toInt();
    const int height = size.value(1).toInt();
    if (width <= 0 || height <= 0)
        parser.showHelp(2);

    orvane::initApplication();
    orvane::loadAppFonts(); // text is laid out in the app's own faces
    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    engine.loadData(QStringLiteral("import QtQuick\nimport Orvane\n"
                                   "Window { width: %1; height: %2; visible: true; color: 'white'\n"
                                   "  Item { objectName: 'stage'; anchors.fill: parent\n"
                                   "    property alias navigator: nav\n"
                                   "    Navigator { id: nav; screenModule: \"Orvane\" } } }")
                        .arg(width)
                        .arg(height)
                        .toUtf8());
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    auto *stage = window->findChild<QQuickItem *>(QStringLiteral("stage"));
    auto *navigator = stage->property("navigator").value<orvane::Navigator *>();
    if (auto *context =
            engine.singletonInstance<orvane::ContextX *>(qmlTypeId("Orvane.Shared", 1, 0, "ContextX")))
        context->setSize(width, height);
    drain();

    if (parser.isSet(QStringLiteral("check-texts"))) {
        // A line at a time, so that a run stopped by its time limit shows the screen it was on.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        QStringList screens = QStringLiteral(ORVANE_SCREEN_TYPES).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parser.isSet(QStringLiteral("screen"))) {
            const QStringList only = parser.values(QStringLiteral("screen"));
            screens.removeIf([&only](const QString &screen) { return !only.contains(screen); });
        }
        const int failed = checkTexts(engine, window, stage, navigator, screens,
                                      parser.value(QStringLiteral("settle")).toInt());
        std::printf("%d of %lld screens with findings\n", failed, static_cast<long long>(screens.size()));
        for (QObject *object : engine.rootObjects())
            delete object;
        return failed == 0 ? 0 : 1;
    }

    // The frame of the empty window, for scale.
    std::vector<double> empty;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer clock;
        clock.start();
        (void)window->grabWindow();
        empty.push_back(clock.nsecsElapsed() / 1e6);
    }

    std::printf("%d runs per screen (medians), window %dx%d, %s layout\n", runs, width, height,
                parser.isSet(QStringLiteral("desktop")) ? "desktop" : "phone");
    std::printf("%-30s %10s %16s\n", "screen", "create", "+ first frame");
    std::printf("%-30s %10s %13.2f ms\n", "(empty window)", "", median(empty));
    int over = 0;
    QStringList screens = QStringLiteral(ORVANE_SCREEN_TYPES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parser.isSet(QStringLiteral("screen"))) {
        const QStringList only = parser.values(QStringLiteral("screen"));
        screens.removeIf([&only](const QString &screen) { return !only.contains(screen); });
    }
    for (const QString &screen : screens) {
        const Figures f = measure(engine, window, stage, navigator, screen, runs);
        if (!f.error.isEmpty()) {
            std::printf("%-30s not created: %s\n", qPrintable(screen),
                        qPrintable(f.error.section(QLatin1Char('\n'), 0, 0)));
            continue;
        }
        const bool slow = f.frameMs >= 16;
        over += slow ? 1 : 0;
        std::printf("%-30s %7.2f ms %13.2f ms%s\n", qPrintable(screen), f.createMs, f.frameMs,
                    slow ? "  (16 ms or more)" : "");
    }
    std::printf("%d of %lld screens at 16 ms or more to their first frame\n", over,
                static_cast<long long>(screens.size()));
    for (QObject *object : engine.rootObjects())
        delete object;
    return 0;
}
