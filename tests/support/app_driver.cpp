/*
 * Runs the real application inside the test process and works it with synthetic mouse and key
 * events, finding items by objectName. start() has to come first, as it sets the engine, window
 * and navigator that the other steps rely on. The reach methods then walk from the intro to the
 * login page and on to the dashboard, polling settled() between clicks. A failed check returns
 * only from the method it stands in, so callers ask QTest::currentTestFailed() before they go on.
 */
#include "app_driver.h"

#include "fake_picture_picker.h"

#include "app/app_setup.h"
#include "utils/navigator.h"
#include "widgets/deferred_content.h"
#include "widgets/picture_decoder.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

AppDriver::AppDriver() = default;
AppDriver::~AppDriver() = default;

void AppDriver::start(QSize size)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    orvane::setupEngine(*m_engine);
    orvane::loadApp(*m_engine);
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    // An empty size keeps the size the window was loaded with.
    if (!size.isEmpty())
        m_window->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The root loads behind the window's first frame, and its navigator is set after the root
    // item exists: wait for the navigator itself.
    const auto navigator = [this]() -> orvane::Navigator * {
        const auto *root = m_window->findChild<QQuickItem *>(QStringLiteral("appRoot"));
        return root ? root->property("navigator").value<orvane::Navigator *>() : nullptr;
    };
    // The assignment is repeated at each poll, so m_nav holds the navigator as soon as one is
    // found and stays null if the time runs out.
    QTRY_VERIFY_WITH_TIMEOUT((m_nav = navigator()), 30000);
}

void AppDriver::stop()
{
    // The window is a root object of the engine and dies with it, so the pointers are cleared
    // before the engine goes.
    m_nav = nullptr;
    m_window = nullptr;
    m_engine.reset();
}

QList<QQuickItem *> AppDriver::findAll(const char *name, QQuickItem *from) const
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> queue{from ? from : m_window->contentItem()};
    while (!queue.isEmpty()) {
        QQuickItem *item = queue.takeFirst();
        // Opacity is not inherited through the item's own property, so a transparent parent has to
        // cut off its whole subtree here. A hidden page therefore counts as not found.
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        if (item->objectName() == QLatin1String(name))
            found.append(item);
        // Queued at the end, children come after all items of the level above, so find() returns
        // the match nearest to the start.
        queue.append(item->childItems());
    }
    return found;
}

QQuickItem *AppDriver::find(const char *name, QQuickItem *from) const
{
    const QList<QQuickItem *> all = findAll(name, from);
    return all.isEmpty() ? nullptr : all.constFirst();
}

void AppDriver::bringIntoView(QQuickItem *item)
{
    // Only the nearest flickable that is not purely horizontal is scrolled; without one nothing
    // moves.
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable") ||
            p->property("flickableDirection").toInt() == 1 /* horizontal */)
            continue;
        auto *content = p->property("contentItem").value<QQuickItem *>();
        const QPointF at = item->mapToItem(content, QPointF(0, item->height() / 2));
        const double maxY = qMax(0.0, p->property("contentHeight").toDouble() - p->height());
        // Centres the item within the scroll range. With content 1500 high in a view of 900, maxY
        // is 600: an item at 1000 gives 550, one at 1400 gives 950, cut to 600.
        p->setProperty("contentY", qBound(0.0, at.y() - p->height() / 2, maxY));
        return;
    }
}

void AppDriver::click(QQuickItem *item)
{
    QVERIFY(item);
    bringIntoView(item);
    // Lets work posted by the scroll run before the click position is computed.
    QCoreApplication::processEvents();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(centre),
             qPrintable(item->objectName()));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void AppDriver::click(const char *name, QQuickItem *from)
{
    QQuickItem *item = find(name, from);
    QVERIFY2(item, name);
    click(item);
}

// The keys go to the window, so the field meant to receive them must already have focus.
void AppDriver::type(const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(m_window, *c);
}

void AppDriver::shot(const char *name) const
{
    // Without the variable this returns at once, and ordinary runs skip the one second wait.
    const QString dir = qEnvironmentVariable("ORVANE_SHOT_DIR");
    if (dir.isEmpty())
        return;
    const QString layout = qEnvironmentVariable("ORVANE_LAYOUT", QStringLiteral("phone"));
    QTest::qWait(1000); // pictures fade in
    m_window->grabWindow().save(
        QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name), layout)));
}

bool AppDriver::settled() const
{
    // All three must hold together. Right after a click the old page may still pass, so callers
    // also wait for the page they expect to appear or vanish.
    return m_nav->phaseOf(m_nav->topRouteId()) == int(orvane::Navigator::Active) &&
           m_nav->count() == m_nav->depth() && orvane::DeferredContent::pending() == 0;
}

void AppDriver::drain()
{
    // One round may not be enough: finished pool work can post events, and those can start more
    // work or release more objects.
    for (int i = 0; i < 3; ++i) {
        QThreadPool::globalInstance()->waitForDone(5000);
        orvane::PictureDecoder::pool()->waitForDone(5000);
        QTest::qWait(50);
        // deleteLater() objects can outlive plain event processing, so their deletion is forced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        m_engine->collectGarbage();
        // The collector may itself hand objects to deleteLater(), hence the second pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void AppDriver::reachLogin()
{
    QTRY_VERIFY_WITH_TIMEOUT(find("introSkip") && m_nav->count() == 1 && settled(), 20000);
    click("introSkip");
    QTRY_VERIFY(find("introDone"));
    auto *introState = find("IntroScreen")->property("intro").value<QObject *>();
    // The last button is clicked only once the intro's control has come to rest.
    QTRY_VERIFY(!introState->property("controlMoving").toBool());
    click("introDone");
    QTRY_VERIFY(find("LoginScreen") && settled());
}

void AppDriver::reachHome()
{
    reachLogin();
    if (QTest::currentTestFailed())
        return;
    click("loginButton");
    QTRY_VERIFY(find("DashboardScreen") && settled());
}

// Starts from the dashboard with the fake pickers already enabled, and leaves the review page open
// with exactly one picture.
void AppDriver::reviewWithOnePicture()
{
    click(find("barItem1"));
    QTRY_VERIFY_WITH_TIMEOUT(find("AppointmentScreen"), 20000);
    click(find("writeReviewsChip", findAll("pastCard").constFirst()));
    QTRY_VERIFY_WITH_TIMEOUT(find("WriteReviewScreen") && settled(), 20000);
    QQuickItem *page = find("WriteReviewScreen");
    click(find("addImageTile", page));
    QTRY_VERIFY_WITH_TIMEOUT(find("PictureSourceSheet") && settled(), 20000);
    click(find("galleryTile", find("PictureSourceSheet")));
    QTRY_VERIFY_WITH_TIMEOUT(!find("PictureSourceSheet") && settled(), 20000);
    auto *picker = qobject_cast<orvane::FakePicturePicker *>(page->property("picker").value<QObject *>());
    QVERIFY2(picker, "the review page has no fake picker (FakePickers off?)");
    // Static, so the picture file outlives this call and the page can still read it afterwards.
    static QTemporaryDir gallery;
    const QString file = gallery.filePath(QStringLiteral("signature.png"));
    // QFile::copy() refuses to overwrite, so a second call in the same process reuses the first
    // copy.
    QVERIFY(QFile::exists(file) || QFile::copy(QStringLiteral(":/assets/images/facial/signature.png"), file));
    picker->answer(file);
    QTRY_COMPARE_WITH_TIMEOUT(findAll("reviewImageTile", page).size(), 1, 20000);
}
