/*
 * Exercises a queue that shows text messages one at a time, each for a display time followed by an
 * exit time, on real timers. Tests either shorten both times so that messages run out by
 * themselves, or set a display time of a minute so that only dismiss() moves the queue on. A spy
 * on the shown signal, whose first argument is the message text, gives the order and number of
 * messages that came up.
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
    void equalMessagesAreNotQueuedTwice_data();
    void equalMessagesAreNotQueuedTwice();
    void holdsATagWhileItsMessagesAreUp();
};

namespace {
// At 40 ms of display and 10 ms of exit, three messages need roughly 150 ms, far below the default
// five-second limit of the QTRY macros.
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
    queue.enqueue(QStringLiteral("Invoice saved"));

    // The first shows at once; the others wait their turn.
    QVERIFY(queue.showing());
    QCOMPARE(queue.text(), QStringLiteral("Notification On"));
    // The message showing is not counted as pending: three were queued, two wait.
    QCOMPARE(queue.pendingCount(), 2);

    // The waiting macro also runs the event loop, without which the queue's timers could not fire.
    QTRY_COMPARE(shown.count(), 3);
    const QStringList order{shown.at(0).at(0).toString(), shown.at(1).at(0).toString(),
                            shown.at(2).at(0).toString()};
    QCOMPARE(order, (QStringList{"Notification On", "Notification Off", "Invoice saved"}));
    // The third signal marks the start of the last message, so its end has to be waited for
    // separately.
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
    // The text stays in place during the exit, although showing() is already false.
    QCOMPARE(queue.text(), QStringLiteral("first"));
    QTRY_VERIFY(queue.showing());
    QCOMPARE(queue.text(), QStringLiteral("second"));
    QCOMPARE(shown.count(), 2);

    // Dismissing with nothing showing changes nothing.
    queue.dismiss();
    // The call before ended "second"; this one arrives during its exit and must not bring up
    // anything.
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
    QSignalSpy shown(&queue, &SnackQueue::shown);
    // The same text again is a new message, not a no-op.
    queue.enqueue(QStringLiteral("Download Starting..."));
    // The first message may still be leaving when its equal is queued, so showing is waited for
    // rather than expected at once. The spy was created after the first message came up and counts
    // only the second.
    QTRY_VERIFY(queue.showing());
    QCOMPARE(shown.count(), 1);
}

void TestSnackQueue::equalMessagesAreNotQueuedTwice_data()
{
    QTest::addColumn<QStringList>("asked");
    // Whether each enqueue() queued its message.
    QTest::addColumn<QList<bool>>("queued");
    QTest::addColumn<QStringList>("shownInOrder");

    const QString start = QStringLiteral("Download Starting...");
    const QString saved = QStringLiteral("Invoice saved as invoice-859685.pdf in /tmp");
    QTest::newRow("equal to the one showing")
        << QStringList{"a", "a"} << QList<bool>{true, false} << QStringList{"a"};
    QTest::newRow("equal to one waiting")
        << QStringList{"a", "b", "b"} << QList<bool>{true, true, false} << QStringList{"a", "b"};
    // The last "a" is refused because the first is still showing, even though "b" would come
    // between them.
    QTest::newRow("showing one again behind another")
        << QStringList{"a", "b", "a"} << QList<bool>{true, true, false} << QStringList{"a", "b"};
    QTest::newRow("all different") << QStringList{"a", "b", "c"} << QList<bool>{true, true, true}
                                   << QStringList{"a", "b", "c"};
    QTest::newRow("case and spacing differ")
        << QStringList{"a", "A", "a "} << QList<bool>{true, true, true} << QStringList{"a", "A", "a "};
    // The first two are accepted; each of the other eight equals either the one showing or the one
    // waiting.
    QTest::newRow("five download taps")
        << QStringList{start, saved, start, saved, start, saved, start, saved, start, saved}
        << QList<bool>{true, true, false, false, false, false, false, false, false, false}
        << QStringList{start, saved};
}

void TestSnackQueue::equalMessagesAreNotQueuedTwice()
{
    QFETCH(QStringList, asked);
    QFETCH(QList<bool>, queued);
    QFETCH(QStringList, shownInOrder);

    SnackQueue queue;
    makeQuick(queue);
    QSignalSpy shown(&queue, &SnackQueue::shown);
    QList<bool> answers;
    // No events are processed inside this loop, so no timer can end a message: the first stays up
    // and the others stay waiting while every answer is collected.
    for (const QString &message : asked)
        answers.append(queue.enqueue(message));
    QCOMPARE(answers, queued);

    // All three conditions are needed: between two messages showing() is false while others still
    // wait, and after the last one its exit is still running.
    QTRY_VERIFY(!queue.showing() && queue.pendingCount() == 0 && !queue.leaving());
    QStringList order;
    for (const QList<QVariant> &args : shown)
        order.append(args.at(0).toString());
    QCOMPARE(order, shownInOrder);
}

void TestSnackQueue::holdsATagWhileItsMessagesAreUp()
{
    SnackQueue queue;
    queue.setDisplayMs(60000); // only a dismissal ends a message here
    queue.setExitMs(10);
    queue.enqueue(QStringLiteral("Download Starting..."), QStringLiteral("invoice-1"));
    queue.enqueue(QStringLiteral("Notification On"), QStringLiteral("settings"));
    // Shares its tag with the first message but not its text, so it is queued and not taken for a
    // duplicate.
    queue.enqueue(QStringLiteral("Invoice saved"), QStringLiteral("invoice-1"));

    QVERIFY(queue.holds(QStringLiteral("invoice-1"))); // showing
    QVERIFY(queue.holds(QStringLiteral("settings")));  // waiting
    QVERIFY(!queue.holds(QStringLiteral("invoice-2")));
    QVERIFY(!queue.holds(QString()));

    queue.dismiss();
    // Sliding away is not showing; a later one of the same tag still waits.
    QVERIFY(queue.holds(QStringLiteral("invoice-1")));
    // The text changes only when the next message takes over, so waiting for it also waits out the
    // exit.
    QTRY_COMPARE(queue.text(), QStringLiteral("Notification On"));
    queue.dismiss();
    QTRY_COMPARE(queue.text(), QStringLiteral("Invoice saved"));
    // The only message with this tag has been shown and has left, so the tag is released.
    QVERIFY(!queue.holds(QStringLiteral("settings")));
    QVERIFY(queue.holds(QStringLiteral("invoice-1")));
    queue.dismiss();
    // Nothing with this tag waits any more, so it is released as soon as the dismissal begins, not
    // when the exit ends.
    QVERIFY(!queue.holds(QStringLiteral("invoice-1")));
    QTRY_VERIFY(!queue.showing());
    QVERIFY(!queue.holds(QStringLiteral("invoice-1")));
}

QTEST_GUILESS_MAIN(TestSnackQueue)
#include "tst_snack_queue.moc"
