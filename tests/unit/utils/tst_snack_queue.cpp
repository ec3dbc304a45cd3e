/*
 * Tests a queue that shows one message at a time: each stays for the display time, leaves during
 * the exit time, and then the next follows. The tests shorten or stretch these two times, record
 * the shown signal and let the event loop run through the QTRY macros, because the queue moves on
 * only while events are handled.
 */
#include <QSignalSpy>
#include <QTest>

#include "widgets/snack_queue.h"

using orvane::SnackQueue;

class TestSnackQueue : public QObject {
    Q_OBJECT
private slots:
    void messagesShowOneAfterAnother();
    void dismissLetsTheNextFollow();
    void aMessageAfterTheQueueRanDryShowsAgain();
};

namespace {
// With 40 ms of display and 10 ms of exit, three messages take about 150 ms, far less than the
// QTRY timeout.
void makeQuick(SnackQueue &queue)
{
    queue.setDisplayMs(40);
    queue.setExitMs(10);
}
} // namespace

void TestSnackQueue::messagesShowOneAfterAnother()
{
    SnackQueue queue;
    makeQuick(queue);
    QSignalSpy shown(&queue, &SnackQueue::shown);

    queue.enqueue(QStringLiteral("Notification On"));
    queue.enqueue(QStringLiteral("Notification Off"));
    queue.enqueue(QStringLiteral("Notification On"));

    // The first shows at once; the others wait their turn.
    QVERIFY(queue.showing());
    QCOMPARE(queue.text(), QStringLiteral("Notification On"));
    // The message on show is not counted as pending: three were queued, so two are left.
    QCOMPARE(queue.pendingCount(), 2);

    QTRY_COMPARE(shown.count(), 3);
    const QStringList order{shown.at(0).at(0).toString(), shown.at(1).at(0).toString(),
                            shown.at(2).at(0).toString()};
    QCOMPARE(order, (QStringList{"Notification On", "Notification Off", "Notification On"}));
    QTRY_VERIFY(!queue.showing());
    QCOMPARE(queue.pendingCount(), 0);
}

void TestSnackQueue::dismissLetsTheNextFollow()
{
    SnackQueue queue;
    queue.setDisplayMs(60000); // only a dismissal ends a message here
    queue.setExitMs(10);
    QSignalSpy shown(&queue, &SnackQueue::shown);

    queue.enqueue(QStringLiteral("first"));
    queue.enqueue(QStringLiteral("second"));
    queue.dismiss();
    // While the first slides away nothing new shows.
    QVERIFY(!queue.showing());
    // The text stays until the exit time is over, so it does not change while the message is still
    // sliding away.
    QCOMPARE(queue.text(), QStringLiteral("first"));
    QTRY_VERIFY(queue.showing());
    QCOMPARE(queue.text(), QStringLiteral("second"));
    QCOMPARE(shown.count(), 2);

    // Dismissing with nothing showing changes nothing.
    queue.dismiss();
    // The call before this one ended "second"; this one finds nothing showing.
    queue.dismiss();
    QTRY_VERIFY(!queue.showing());
    QCOMPARE(shown.count(), 2);
}

void TestSnackQueue::aMessageAfterTheQueueRanDryShowsAgain()
{
    SnackQueue queue;
    makeQuick(queue);
    queue.enqueue(QStringLiteral("Download Starting..."));
    QTRY_VERIFY(!queue.showing());
    // Created after the first message has gone, so it counts only the repeated one.
    QSignalSpy shown(&queue, &SnackQueue::shown);
    // The same text again is a new message, not a no-op.
    queue.enqueue(QStringLiteral("Download Starting..."));
    QTRY_VERIFY(queue.showing());
    QCOMPARE(shown.count(), 1);
}

QTEST_GUILESS_MAIN(TestSnackQueue)
#include "tst_snack_queue.moc"
