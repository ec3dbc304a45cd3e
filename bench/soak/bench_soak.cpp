// A long session in one process: the real app root driven through every screen, round after
// round, with the resident memory, the live QObjects and the cached pictures after each round.
//
// One round: every tab of the home shell (each scrolled to its end), the appointment card's
// menu and cancel dialog, the logout dialog, the profile's picture source sheet and Qt's file
// dialog behind its "Gallery", an invoice saved (its snack message), then every screen type of
// the module pushed (the three sheets as sheets), each of its lists scrolled to the end and
// popped, and the booking calendar paged four weeks on and back. Only the highlight player's
// web view is left out unless --player is given: it starts Chromium, whose own caches are not
// the app's.
//
// Each round ends as a customer pauses: the home tab shown, nothing touched, for --pause-ms
// (4000 by default; the banner there turns every 3 s). The app hands its renderer's caches back
// in such still spells (IdleGraphicsRelease); the last column counts how often it has so far.
//
// After each round the benchmark lets deleted objects go (deferred deletes, picture decodes
// done, the script heap collected) and reads VmRSS from /proc/self/status, then again after
// malloc_trim(0), which gives back what glibc holds freed; both are printed (--no-trim never
// trims). Live QObjects are counted through Qt's object hooks (tests/support/live_objects.h),
// and at the end the classes whose count changed since the third round are listed.
// Cached pictures are the Qt Quick pixmap cache's entries (one live QQuickTextureFactory
// each, whether an Image still shows it or the cache keeps it unreferenced) and the app's
// prefetched packaged pictures.
//
//   xvfb-run -a -s "-screen 0 1400x1024x24" build/bench/soak/bench_soak [--rounds N] [--desktop]
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software build/bench/soak/bench_soak --rounds 2
//
// --hard-exit ends the process after the last round without taking the app down, so that a heap
// profiler lists all it still holds as leaked: the difference between a run of 3 rounds and one
// of 9 is what grows, e.g.
//   heaptrack -o long bench_soak --rounds 9 --hard-exit; heaptrack -o short bench_soak --rounds 3 --hard-exit
//   heaptrack_print -f long.zst -d short.zst --print-leaks 1
// --smaps DIR copies /proc/self/smaps to DIR/round-N.smaps after each reading, to tell which
// mappings grow (the malloc heap, big blocks of their own, the graphics driver's).
// --release-graphics asks the window to release the scene graph's cached resources before each
// reading (QQuickWindow::releaseResources()), to tell the renderer's caches from the app's growth.
#include "app/app_setup.h"
#include "app/idle_graphics.h"
#include "app/startup_heap.h"
#include "app_driver.h"
#include "live_objects.h"
#include "screen_fixtures.h"
#include "utils/navigator.h"
#include "utils/platform.h"
#include "widgets/pictures/system_picture_picker.h"
#include "widgets/prefetched_images.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

struct Census {
    qsizetype objects = 0;
    qsizetype pixmaps = 0; // the Qt Quick pixmap cache's entries
    QHash<QByteArray, int> byClass;
};

// Read while nothing else runs (the decoders and the pool have finished).
Census census()
{
    Census c;
    c.objects = LiveObjects::count();
    c.pixmaps = LiveObjects::count([](QObject *o) { return o->inherits("QQuickTextureFactory"); });
    c.byClass = LiveObjects::byClass();
    return c;
}

// Items in the window's tree, pop-ups and dialogs too.
int itemCount(QQuickItem *root)
{
    int n = 1;
    const auto children = root->childItems();
    for (QQuickItem *child : children)
        n += itemCount(child);
    return n;
}

// What the program holds from malloc now, whatever the heap's pages: unlike the resident size,
// not moved by freed memory that glibc keeps or by pages that a trim gives back.
double heapMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// A field of /proc/self/status in MiB: VmRSS (all resident pages), RssAnon (the process's own
// memory, without the pages of mapped files such as its libraries and fonts).
double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// /proc files report no size, so they are read to their end rather than copied by size.
void copySmaps(const QString &to)
{
    QFile in(QStringLiteral("/proc/self/smaps"));
    QFile out(to);
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(in.readAll());
}

bool isSheet(const QString &screen)
{
    return screen == QLatin1String("PictureSourceSheet") || screen == QLatin1String("SelectPaymentScreen") ||
           screen == QLatin1String("CouponCodeScreen");
}

} // namespace

class Soak : public QObject {
    Q_OBJECT
public:
    int rounds = 30;
    bool trim = true;
    bool player = false;
    int classes = 15;
    bool hardExit = false;
    bool releaseGraphics = false;
    // Where each round's /proc/self/smaps is copied, to tell which mappings grow; empty: none.
    QString smapsDir;
    // How long the customer pauses at the end of each round, the window still.
    int pauseMs = 4000;
    QSize size;

private slots:
    void soak();

private:
    void round();
    void tabs();
    void layers();
    void screens();
    void calendar();
    void visit(const QString &screen);
    // Scrolls every list shown under root to its end, in steps of a screenful.
    void scrollAll(QQuickItem *root);
    void drain();
    // The customer stops on the home tab for a while (pauseMs), nothing touched.
    void pause();
    bool waitSettled(int timeoutMs = 8000);

    AppDriver m_app;
    orvane::SystemPicturePicker *m_picker = nullptr;
};

bool Soak::waitSettled(int timeoutMs)
{
    return QTest::qWaitFor([this] { return m_app.settled(); }, timeoutMs);
}

void Soak::drain()
{
    if (releaseGraphics)
        m_app.window()->releaseResources();
    m_app.drain();
}

void Soak::pause()
{
    m_app.click(m_app.find("barItem0"));
    QVERIFY(waitSettled());
    QTest::qWait(pauseMs);
}

void Soak::scrollAll(QQuickItem *root)
{
    // Outer lists first; lists inside their delegates exist only once scrolled to.
    for (int pass = 0; pass < 2; ++pass) {
        QList<QQuickItem *> lists;
        QList<QQuickItem *> queue{root};
        while (!queue.isEmpty()) {
            QQuickItem *item = queue.takeFirst();
            if (!item->isVisible() || item->opacity() <= 0)
                continue;
            if (item->inherits("QQuickFlickable"))
                lists.append(item);
            queue.append(item->childItems());
        }
        for (QQuickItem *list : std::as_const(lists)) {
            const QPointer<QQuickItem> guard(list);
            const bool horizontal = list->property("contentWidth").toDouble() > list->width() + 1;
            const char *pos = horizontal ? "contentX" : "contentY";
            const double origin = list->property(horizontal ? "originX" : "originY").toDouble();
            const double page = std::max(50.0, horizontal ? list->width() : list->height());
            for (int step = 1; step <= 200 && guard; ++step) {
                const double extent =
                    list->property(horizontal ? "contentWidth" : "contentHeight").toDouble();
                const double end = origin + extent - page;
                const double at = list->property(pos).toDouble();
                if (at >= end - 0.5)
                    break;
                list->setProperty(pos, std::min(end, at + page));
                QTest::qWait(10);
            }
        }
    }
}

void Soak::visit(const QString &screen)
{
    orvane::Navigator *nav = m_app.nav();
    const int depth = nav->depth();
    QQmlComponent *component = nav->componentFor(screen);
    QVERIFY2(component, qPrintable(screen));
    const QVariantMap props = screenProperties(screen, [this] { return m_picker; });
    if (isSheet(screen))
        nav->pushSheet(component, props);
    else
        nav->push(component, props);
    QVERIFY2(waitSettled() && nav->depth() == depth + 1, qPrintable(screen));
    // The splash and the "verified" page move on by themselves after a few seconds; a page that
    // has started to leave pushes nothing.
    if (screen != QLatin1String("SplashScreen") && screen != QLatin1String("VerifyScreen")) {
        scrollAll(m_app.window()->contentItem());
        QTest::qWait(100);
    }
    QVERIFY2(nav->depth() == depth + 1, qPrintable(screen));
    nav->pop();
    QVERIFY2(waitSettled() && nav->depth() == depth, qPrintable(screen));
}

void Soak::tabs()
{
    for (int tab : {0, 1, 2, 3, 0}) {
        m_app.click(m_app.find(qPrintable(QStringLiteral("barItem%1").arg(tab))));
        QTest::qWait(400);
        QVERIFY(waitSettled());
        scrollAll(m_app.window()->contentItem());
    }
}

void Soak::layers()
{
    QQuickWindow *window = m_app.window();
    // The appointment card's menu, then its cancel dialog; Escape closes each.
    m_app.click(m_app.find("barItem1"));
    QTRY_VERIFY(m_app.find("AppointmentScreen"));
    QQuickItem *hub = m_app.find("AppointmentScreen");
    QTRY_VERIFY(!m_app.findAll("currentCard", hub).isEmpty());
    QQuickItem *card = m_app.findAll("currentCard", hub).constFirst();
    m_app.click(m_app.find("menuButton", card));
    QTRY_VERIFY(card->property("menu").value<QObject *>() &&
                card->property("menu").value<QObject *>()->property("opened").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!card->property("menu").value<QObject *>()->property("opened").toBool());
    m_app.click(m_app.find("menuButton", card));
    QTRY_VERIFY(card->property("menu").value<QObject *>()->property("opened").toBool());
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(m_app.find("cancelDialog"));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!m_app.find("cancelDialog"));

    // A past appointment's details: the invoice saved, and its snack message shown.
    m_app.click(m_app.find("cardDate", m_app.findAll("pastCard", hub).constFirst()));
    QTRY_VERIFY(m_app.find("AppointmentDetailsScreen") && m_app.settled());
    m_app.click(m_app.find("downloadInvoice", m_app.find("AppointmentDetailsScreen")));
    QTRY_VERIFY(m_app.find("snackBar", m_app.find("AppointmentDetailsScreen")));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!m_app.find("AppointmentDetailsScreen") && m_app.settled());

    // Settings: the logout dialog, then the profile's picture source sheet and the file dialog.
    m_app.click(m_app.find("barItem3"));
    QTRY_VERIFY(m_app.find("SettingsScreen"));
    m_app.click(m_app.find("logoutRow"));
    QTRY_VERIFY(m_app.find("logoutDialog"));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!m_app.find("logoutDialog"));
    m_app.click(m_app.find("profileRow"));
    QTRY_VERIFY(m_app.find("ProfileScreen") && m_app.settled());
    m_app.click(m_app.find("editBadge"));
    QTRY_VERIFY(m_app.find("PictureSourceSheet") && m_app.settled());
    m_app.click(m_app.find("galleryTile", m_app.find("PictureSourceSheet")));
    // Qt's own file dialog, in the window's pop-up layer: it takes the focus.
    QTRY_VERIFY(!m_app.find("PictureSourceSheet") && m_app.settled());
    QTest::qWait(500);
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::qWait(300);
    QTRY_VERIFY(m_app.find("ProfileScreen"));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!m_app.find("ProfileScreen") && m_app.settled());
    m_app.click(m_app.find("barItem0"));
    QTRY_VERIFY(m_app.find("DashboardScreen"));
}

void Soak::calendar()
{
    orvane::Navigator *nav = m_app.nav();
    nav->push(nav->componentFor(QStringLiteral("BookAppointmentScreen")));
    QVERIFY(waitSettled());
    for (const char *chevron : {"calendarRightChevron", "calendarLeftChevron"}) {
        for (int i = 0; i < 4; ++i) {
            m_app.click(chevron);
            QTest::qWait(350);
            QVERIFY(waitSettled());
        }
    }
    nav->pop();
    QVERIFY(waitSettled());
}

void Soak::screens()
{
    QStringList all = QStringLiteral(ORVANE_SCREEN_TYPES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The home shell is the page under the walk; its tabs are walked on it.
    all.removeAll(QStringLiteral("HomeScreen"));
    if (!player)
        all.removeAll(QStringLiteral("HighlightVideoPlayerScreen"));
    for (const QString &screen : std::as_const(all)) {
        visit(screen);
        if (QTest::currentTestFailed())
            return;
    }
}

void Soak::round()
{
    tabs();
    if (QTest::currentTestFailed())
        return;
    layers();
    if (QTest::currentTestFailed())
        return;
    screens();
    if (QTest::currentTestFailed())
        return;
    calendar();
}

void Soak::soak()
{
    QTemporaryDir downloads;
    QVERIFY(downloads.isValid());
    qputenv("ORVANE_DOWNLOADS_DIR", downloads.path().toLocal8Bit());
    m_app.start(size);
    QVERIFY(!QTest::currentTestFailed());
    // The pages that need a picker are handed this one, as their openers hand theirs.
    m_picker = new orvane::SystemPicturePicker(m_app.window()->contentItem());
    m_app.reachHome();
    QVERIFY(!QTest::currentTestFailed());
    drain();
    // The app hands the renderer's caches back in still spells; how often is printed.
    const auto *idle = m_app.window()->findChild<orvane::IdleGraphicsRelease *>();

    std::printf("window %dx%d, %s layout, %d rounds, RSS after malloc_trim(0): %s\n", m_app.window()->width(),
                m_app.window()->height(), qgetenv(orvane::Platform::kLayoutVariable).constData(), rounds,
                trim ? "yes" : "no (--no-trim)");
    std::printf("%5s %6s %8s %12s %9s %9s %9s %6s %8s %9s %9s\n", "round", "secs", "RSS MiB", "trimmed MiB",
                "anon MiB", "heap MiB", "QObjects", "items", "pixmaps", "prefetch", "released");
    std::fflush(stdout);
    std::vector<double> raw, trimmed, anon, heap;
    std::vector<double> objects;
    Census third;
    QElapsedTimer clock;
    for (int r = 1; r <= rounds; ++r) {
        clock.start();
        round();
        if (QTest::currentTestFailed()) {
            std::printf("round %d failed\n", r);
            return;
        }
        pause();
        drain();
        const double before = statusMiB("VmRSS");
        if (trim)
            malloc_trim(0);
        const double after = statusMiB("VmRSS");
        if (!smapsDir.isEmpty())
            copySmaps(smapsDir + QStringLiteral("/round-%1.smaps").arg(r));
        const double own = statusMiB("RssAnon");
        const Census c = census();
        const int items = itemCount(m_app.window()->contentItem());
        raw.push_back(before);
        trimmed.push_back(after);
        objects.push_back(double(c.objects));
        if (r == std::min(3, rounds))
            third = c;
        const double inUse = heapMiB();
        heap.push_back(inUse);
        anon.push_back(own);
        std::printf("%5d %6.1f %8.1f %12.1f %9.1f %9.1f %9lld %6d %8lld %9d %9d\n", r,
                    clock.elapsed() / 1000.0, before, after, own, inUse, static_cast<long long>(c.objects),
                    items, static_cast<long long>(c.pixmaps), orvane::PrefetchedImages::cached(),
                    idle ? idle->releases() : -1);
        std::fflush(stdout);
    }
    if (rounds > 3) {
        // The least-squares slope from the third round on: a line through every round, not two
        // rounds' noise.
        const auto slope = [this](const std::vector<double> &v) {
            double sx = 0, sy = 0, sxx = 0, sxy = 0;
            const double count = rounds - 2;
            for (int r = 3; r <= rounds; ++r) {
                sx += r;
                sy += v[size_t(r - 1)];
                sxx += double(r) * r;
                sxy += r * v[size_t(r - 1)];
            }
            return (count * sxy - sx * sy) / (count * sxx - sx * sx);
        };
        std::printf(
            "growth a round from the third to round %d (least squares): RSS %+.2f MiB, trimmed %+.2f MiB, "
            "anon %+.2f MiB, heap %+.2f MiB, QObjects %+.1f\n",
            rounds, slope(raw), slope(trimmed), slope(anon), slope(heap), slope(objects));
        // What changed in number since the third round, most changed first.
        const QByteArray moved = LiveObjects::differences(third.byClass, census().byClass, classes);
        std::printf("live objects by class against the third round:%s\n%s",
                    moved.isEmpty() ? " the same" : "", moved.constData());
    }
    if (hardExit) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    m_app.stop();
}

int main(int argc, char *argv[])
{
    // The heap set up as the app's main() does (one arena, its thresholds after start-up), so
    // that what the allocator holds is what the app's would.
    orvane::reserveStartupHeap();
    LiveObjects::install();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    Soak soak;
    QStringList args;
    bool desktop = false;
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "--desktop") == 0)
            desktop = true;
        else if (qstrcmp(argv[i], "--no-trim") == 0)
            soak.trim = false;
        else if (qstrcmp(argv[i], "--release-graphics") == 0)
            soak.releaseGraphics = true;
        else if (qstrcmp(argv[i], "--hard-exit") == 0)
            soak.hardExit = true;
        else if (qstrcmp(argv[i], "--player") == 0)
            soak.player = true;
        else if (qstrcmp(argv[i], "--pause-ms") == 0 && i + 1 < argc)
            soak.pauseMs = std::max(0, atoi(argv[++i]));
        else if (qstrcmp(argv[i], "--smaps") == 0 && i + 1 < argc)
            soak.smapsDir = QString::fromLocal8Bit(argv[++i]);
        else if (qstrcmp(argv[i], "--classes") == 0 && i + 1 < argc)
            soak.classes = std::max(0, atoi(argv[++i]));
        else if (qstrcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            soak.rounds = std::max(1, atoi(argv[++i]));
        else
            args << QString::fromLocal8Bit(argv[i]);
    }
    qputenv(orvane::Platform::kLayoutVariable, desktop ? "desktop" : "phone");
    orvane::prepareWebEngine();
    QGuiApplication app(argc, argv);
    orvane::initApplication();
    orvane::finishStartup(nullptr);
    soak.size = desktop ? QSize(1300, 900) : QSize(450, 900);
    // The walk is one test function: a failed step says where, and the exit status is not 0.
    // QtTest ends a function after five minutes; a round takes under one.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::max(300, soak.rounds * 120 + 120) * 1000));
    args << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    return QTest::qExec(&soak, args);
}

#include "bench_soak.moc"
