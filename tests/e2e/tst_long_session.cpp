// A long session through the real app root leaves nothing behind: the profile page opened, its
// picture source sheet, "Gallery" and Qt's own file dialog, Escape, and back, again and again.
// After each round every object the round made has gone; Qt 6.4 kept its Qt Quick file dialog
// (a folder model with a thread and a file watcher) in the window for good, one per opening.
#include "app/app_setup.h"
#include "app/idle_graphics.h"
#include "app_driver.h"
#include "live_objects.h"
#include "utils/navigator.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

bool isFileDialog(QObject *o)
{
    return o->inherits("QQuickFileDialogImpl");
}

// Objects of the round, not of a cache with its own bound: Qt Quick keeps pictures no longer
// shown for a while (one texture factory each, and their textures).
bool counted(QObject *o)
{
    return !o->inherits("QQuickTextureFactory") && !o->inherits("QSGTexture");
}

} // namespace

class TestLongSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void galleryRoundsLeaveNothing();
    void stillWindowHandsBackRendererCaches();

private:
    // The app started, through to the home shell, its settings tab shown.
    void openSettings();
    // The profile from the settings tab, its gallery opened and cancelled, and back.
    void profileGalleryRound();

    AppDriver m_app;
};

void TestLongSession::initTestCase()
{
    LiveObjects::install();
    orvane::initApplication();
    orvane::finishStartup(nullptr);
}

void TestLongSession::profileGalleryRound()
{
    m_app.click(m_app.find("profileRow"));
    QTRY_VERIFY(m_app.find("ProfileScreen") && m_app.settled());
    QQuickItem *profile = m_app.find("ProfileScreen");
    auto *picker = profile->property("picker").value<QObject *>();
    QVERIFY(picker);
    m_app.click(m_app.find("editBadge", profile));
    QTRY_VERIFY(m_app.find("PictureSourceSheet") && m_app.settled());
    m_app.click(m_app.find("galleryTile", m_app.find("PictureSourceSheet")));
    QTRY_VERIFY(!m_app.find("PictureSourceSheet") && m_app.settled());
    // The gallery dialog, and Qt Quick's file dialog behind it in the window.
    QTRY_VERIFY(picker->property("dialog").value<QObject *>());
    QTRY_COMPARE(LiveObjects::count(isFileDialog), 1);
    // Escape reaches the dialog once it has opened (its opening transition over).
    const auto opened = [this] {
        const QList<QObject *> all = m_app.window()->findChildren<QObject *>();
        return std::any_of(all.cbegin(), all.cend(),
                           [](QObject *o) { return isFileDialog(o) && o->property("opened").toBool(); });
    };
    QTRY_VERIFY(opened());
    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!picker->property("dialog").value<QObject *>());
    QVERIFY(m_app.find("ProfileScreen"));
    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!m_app.find("ProfileScreen") && m_app.settled());
    m_app.drain();
}

void TestLongSession::openSettings()
{
    m_app.start(QSize(450, 900));
    QVERIFY(!QTest::currentTestFailed());
    m_app.reachHome();
    QVERIFY(!QTest::currentTestFailed());
    m_app.click(m_app.find("barItem3"));
    QTRY_VERIFY(m_app.find("SettingsScreen"));
}

void TestLongSession::galleryRoundsLeaveNothing()
{
    openSettings();
    QVERIFY(!QTest::currentTestFailed());

    // The first round loads the types and fills the caches the later ones reuse.
    profileGalleryRound();
    QVERIFY(!QTest::currentTestFailed());
    // A leak grows with every round; something made once, late (on a loaded machine a style
    // singleton may first be asked for in the third round), grows only once. So a class counts as
    // left behind when it grew in each of three rounds.
    QHash<QByteArray, int> last = LiveObjects::byClass(counted);
    QSet<QByteArray> grewEveryRound;
    for (int round = 2; round <= 4; ++round) {
        profileGalleryRound();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(LiveObjects::count(isFileDialog), 0);
        // What is still on its way out on a loaded machine (an animation's last frame) is given
        // a moment.
        QHash<QByteArray, int> now = LiveObjects::byClass(counted);
        for (int wait = 0; wait < 10 && !LiveObjects::differences(last, now).isEmpty(); ++wait) {
            QTest::qWait(100);
            m_app.drain();
            now = LiveObjects::byClass(counted);
        }
        QSet<QByteArray> grew;
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (it.value() > last.value(it.key()))
                grew.insert(it.key());
        }
        grewEveryRound = round == 2 ? grew : grewEveryRound.intersect(grew);
        last = now;
    }
    QVERIFY2(grewEveryRound.isEmpty(),
             qPrintable(QStringLiteral("grew in every round: %1")
                            .arg(QString::fromLatin1(grewEveryRound.values().join(", ")))));
    m_app.stop();
}

// Qt Quick's renderer keeps pooled batches and update buffers that grow over a long session on a
// large window; the app root hands them back once its window has been still a while, and the
// next frame looks the same (CTest runs this on X11 with OpenGL too).
void TestLongSession::stillWindowHandsBackRendererCaches()
{
    openSettings();
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(m_app.settled());
    QTest::qWait(500);
    QQuickWindow *window = m_app.window();
    auto *idle = window->findChild<orvane::IdleGraphicsRelease *>();
    QVERIFY(idle);
    QCOMPARE(idle->window(), window);
    const QImage before = window->grabWindow();
    QVERIFY(!before.isNull());

    idle->setIdleMs(200);
    idle->setMinimumGapMs(0);
    QSignalSpy released(idle, &orvane::IdleGraphicsRelease::released);
    window->update();
    QVERIFY(released.wait(20000));
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    QVERIFY(swapped.wait(20000));
    QCOMPARE(window->grabWindow(), before);
    m_app.stop();
}

QTEST_MAIN(TestLongSession)
#include "tst_long_session.moc"
