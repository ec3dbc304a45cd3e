#include "app/idle_graphics.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using orvane::IdleGraphicsRelease;

// The window's caches go back only after a still spell, never while something moves, and not
// again before the least gap has passed.
class TestIdleGraphics : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void notWhileSomethingMoves();
    void notAgainBeforeTheGap();
    void notWhileHidden();

private:
    // Animates the window's content for ms milliseconds, a frame at a time.
    void move(int ms);

    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_box = nullptr;
};

void TestIdleGraphics::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(200, 200);
    m_box = new QQuickItem(m_window->contentItem());
    m_box->setSize(QSizeF(20, 20));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestIdleGraphics::cleanup()
{
    m_window.reset();
}

void TestIdleGraphics::move(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!clock.hasExpired(ms)) {
        m_box->setX(double(clock.elapsed() % 100));
        QSignalSpy frame(m_window.get(), &QQuickWindow::afterAnimating);
        m_window->update();
        QVERIFY(frame.wait(1000));
    }
}

void TestIdleGraphics::notWhileSomethingMoves()
{
    IdleGraphicsRelease idle;
    // Longer than any gap between two frames of move(), however busy the machine (a frame
    // that takes longer fails move() itself).
    idle.setIdleMs(1500);
    idle.setMinimumGapMs(0);
    idle.setWindow(m_window.get());
    QSignalSpy released(&idle, &IdleGraphicsRelease::released);

    move(2000);
    QCOMPARE(released.count(), 0);

    QVERIFY(released.wait(20000));
    QCOMPARE(idle.releases(), 1);
    // Still again: nothing drew since, so nothing to hand back twice.
    QTest::qWait(2000);
    QCOMPARE(released.count(), 1);
}

void TestIdleGraphics::notAgainBeforeTheGap()
{
    IdleGraphicsRelease idle;
    idle.setIdleMs(50);
    // A gap no busy machine outlasts within this test.
    idle.setMinimumGapMs(600000);
    idle.setWindow(m_window.get());
    QSignalSpy released(&idle, &IdleGraphicsRelease::released);
    QVERIFY(released.wait(20000));

    // A frame and a still spell within the gap: kept.
    move(50);
    QTest::qWait(300);
    QCOMPARE(released.count(), 1);

    // The gap over (shortened to what has passed): the next still spell releases.
    idle.setMinimumGapMs(300);
    move(50);
    QVERIFY(released.wait(20000));
    QCOMPARE(idle.releases(), 2);
}

void TestIdleGraphics::notWhileHidden()
{
    IdleGraphicsRelease idle;
    idle.setIdleMs(50);
    idle.setMinimumGapMs(0);
    idle.setWindow(m_window.get());
    m_window->hide();
    QSignalSpy released(&idle, &IdleGraphicsRelease::released);
    QTest::qWait(300);
    QCOMPARE(released.count(), 0);

    // A window gone leaves nothing to release, and no dangling pointer.
    m_window.reset();
    QCOMPARE(idle.window(), nullptr);
}

QTEST_MAIN(TestIdleGraphics)
#include "tst_idle_graphics.moc"
