// The highlight player page with a real web view. It needs a display with OpenGL, so CTest
// runs it under Xvfb; there is no network here, so the web view shows its own offline page.
// It sets nothing for the engine's sandbox and starts as the app does: run as root (CI), the
// engine must still start and the process live on.
#include "app/app_setup.h"
#include "app_driver.h"
#include "ui/service/highlight_links.h"
#include "utils/navigator.h"

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <utility>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

Q_LOGGING_CATEGORY(lcTest, "tst.player", QtInfoMsg)

// What reached the console while the web view lived, apart from this test's and the app's own
// lines: the player is meant to open and close without a word from Qt or the engine.
QtMessageHandler g_testLog = nullptr;
QStringList g_heard;

void hear(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    if (type != QtDebugMsg && category != "tst.player" && !category.startsWith("orvane."))
        g_heard.append(QStringLiteral("%1: %2").arg(QString::fromLatin1(category), message));
    g_testLog(type, context, message);
}

// Resident memory of this process in kB.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

} // namespace

class TestHighlightPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void playsTheEmbeddedPlayer();
    void fromTheHighlightsListAndBack();
    void openAndCloseTenTimes();

private:
    // Opens the player page for `id` in the window; the caller deletes it.
    QQuickItem *openPlayer(const QString &id);

    QQmlEngine *m_engine = nullptr;
    QQuickWindow *m_window = nullptr;
};

void TestHighlightPlayer::initTestCase()
{
    // Under the app's own filter, as in the app: it is put in front by initApplication().
    g_testLog = qInstallMessageHandler(hear);
    orvane::initApplication();
    orvane::finishStartup(nullptr);
    m_engine = new QQmlEngine(this);
    orvane::setupEngine(*m_engine);
    m_window = new QQuickWindow;
    m_window->resize(450, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    if (!orvane::HighlightLinks::webViewCanRun())
        QSKIP("no OpenGL display for a web view");
}

void TestHighlightPlayer::cleanup()
{
    const QStringList heard = std::exchange(g_heard, {});
    QVERIFY2(heard.isEmpty(), qPrintable(heard.join(QLatin1Char('\n'))));
}

QQuickItem *TestHighlightPlayer::openPlayer(const QString &id)
{
    QQmlComponent component(m_engine);
    component.setData("import Orvane\nHighlightVideoPlayerScreen {}\n",
                      QUrl(QStringLiteral("qrc:/player_test.qml")));
    auto *page = qobject_cast<QQuickItem *>(component.createWithInitialProperties({{"videoId", id}}));
    if (!page) {
        qWarning() << component.errors();
        return nullptr;
    }
    page->setParentItem(m_window->contentItem());
    page->setSize(QSizeF(450, 900));
    return page;
}

void TestHighlightPlayer::playsTheEmbeddedPlayer()
{
    QQuickItem *page = openPlayer(QStringLiteral("K-L1PNLLLFw"));
    QVERIFY(page);
    auto *player = page->property("player").value<QQuickItem *>();
    QVERIFY(player);
    QTRY_VERIFY(player->property("item").value<QQuickItem *>());
    auto *view = player->property("item").value<QQuickItem *>();
    QVERIFY(view->inherits("QQuickWebEngineView"));
    // Already starting: the player's address asks for autoplay and the full-screen button.
    const QUrl url = view->property("url").toUrl();
    QCOMPARE(url, orvane::HighlightLinks::playerUrl(QStringLiteral("K-L1PNLLLFw")));
    QVERIFY(url.query().contains(QStringLiteral("autoplay=1")));
    QVERIFY(url.query().contains(QStringLiteral("fs=1")));
    // 16 : 9, as wide as the page.
    QCOMPARE(player->width(), 450.0);
    QCOMPARE(player->height(), 450.0 * 9 / 16);
    // Offline, the load ends (with the web view's own error page) and the page stays.
    QTRY_VERIFY_WITH_TIMEOUT(!view->property("loading").toBool(), 20000);
    delete page;

    // A malformed identifier builds no web view at all.
    page = openPlayer(QStringLiteral("bad id"));
    QVERIFY(page);
    player = page->property("player").value<QQuickItem *>();
    QTest::qWait(200);
    QVERIFY(!player->property("item").value<QQuickItem *>());
    delete page;
}

// The whole road in the app: a highlight opens the player page, whose web view loads, and
// back leaves it for the list again.
void TestHighlightPlayer::fromTheHighlightsListAndBack()
{
    AppDriver app;
    app.start(QSize(450, 900));
    app.reachHome();
    if (QTest::currentTestFailed())
        return;
    QQuickItem *haircut = nullptr;
    for (QQuickItem *tile : app.findAll("categoryTile")) {
        if (tile->property("title").toString() == QLatin1String("Haircut"))
            haircut = tile;
    }
    QVERIFY(haircut);
    app.click(haircut);
    QTRY_VERIFY(app.find("ServiceListScreen") && app.settled());
    app.click(app.findAll("serviceTile", app.find("ServiceListScreen")).value(1));
    QTRY_VERIFY(app.find("ServiceDetailsScreen") && app.settled());
    app.click(app.find("viewAllButton", app.find("highlightsHeader", app.find("ServiceDetailsScreen"))));
    QTRY_VERIFY(app.find("HighLightsListScreen") && app.settled());
    const int listRoute = app.nav()->topRouteId();

    app.click(app.find("highlightEntry"));
    QTRY_VERIFY(app.find("HighlightVideoPlayerScreen") && app.settled());
    QQuickItem *page = app.find("HighlightVideoPlayerScreen");
    auto *player = page->property("player").value<QQuickItem *>();
    QVERIFY(player);
    QTRY_VERIFY(player->property("item").value<QQuickItem *>());
    auto *view = player->property("item").value<QQuickItem *>();
    QVERIFY(view->inherits("QQuickWebEngineView"));
    QCOMPARE(view->property("url").toUrl(), orvane::HighlightLinks::playerUrl(QStringLiteral("K-L1PNLLLFw")));
    QTRY_VERIFY_WITH_TIMEOUT(!view->property("loading").toBool(), 20000);

    // The page and its web view are gone before the tree is walked again: the view's
    // teardown must not be met half-way.
    const QPointer<QQuickItem> left(page);
    app.click(app.find("appBarBack", page));
    QTRY_VERIFY(app.nav()->topRouteId() == listRoute && app.settled());
    QTRY_VERIFY(left.isNull());
    QVERIFY(!app.find("HighlightVideoPlayerScreen"));
    app.stop();
}

// Leaving the page frees its web view: after ten open/close cycles this process holds
// within 10 % of the memory it held after the first one.
void TestHighlightPlayer::openAndCloseTenTimes()
{
    const auto cycle = [this] {
        QQuickItem *page = openPlayer(QStringLiteral("OOODXJX3QIg"));
        QVERIFY(page);
        auto *player = page->property("player").value<QQuickItem *>();
        QTRY_VERIFY(player->property("item").value<QQuickItem *>());
        auto *view = player->property("item").value<QQuickItem *>();
        QTRY_VERIFY_WITH_TIMEOUT(!view->property("loading").toBool(), 20000);
        delete page;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(300);
    };
    cycle();
    const qint64 before = residentKb();
    for (int i = 0; i < 10; ++i)
        cycle();
    const qint64 after = residentKb();
    qCInfo(lcTest, "resident memory after the first cycle %lld kB, after ten more %lld kB (%+.1f %%)", before,
           after, 100.0 * double(after - before) / double(before));
    QVERIFY(before > 0);
    QVERIFY2(after <= before * 1.10, qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(before).arg(after)));
}

int main(int argc, char *argv[])
{
    // In the order of the app's main().
    orvane::prepareWebEngine();
    QGuiApplication app(argc, argv);
    TestHighlightPlayer test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_highlight_player.moc"
