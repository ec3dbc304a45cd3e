/*
 * Checks the logic behind booking an appointment: the range of days on offer, picking days and
 * time slots, loading and choosing specialists, and the screen that follows a payment option. The
 * form controllers take the current time as an argument, so the expected dates do not depend on
 * the real clock. Redraws are counted through the form's rebuilt signal, which separates accepted
 * input from ignored input.
 */
#include "ui/booking/book_appointment_controller.h"
#include "ui/booking/booking_form_controller.h"
#include "ui/booking/select_payment_controller.h"

#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <ctime>

using namespace orvane;

namespace {

// Switches the process's local zone; QDateTime reads it on every conversion.
void useZone(const QByteArray &zone)
{
    // Setting the variable alone is not enough: tzset() makes the C library read it again.
    qputenv("TZ", zone);
    tzset();
}

} // namespace

class TstBookingForm : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, even when a check failed and
    // returned early, so one row's zone cannot leak into the next test.
    void cleanup() { useZone("UTC"); }

    void range_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("offset"); // proves the zone switch took effect
        QTest::newRow("worked example") << QByteArray("UTC") << QDateTime(QDate(2026, 12, 14), QTime(10, 0))
                                        << QDate(2026, 9, 14) << QDate(2027, 3, 14) << 0;
        // Three months back would be 31 February. With 28 days in that month, the three extra days
        // carry over to 3 March.
        QTest::newRow("31 May rolls into March")
            << QByteArray("Europe/Berlin") << QDateTime(QDate(2027, 5, 31), QTime(9, 0)) << QDate(2027, 3, 3)
            << QDate(2027, 8, 31) << 7200;
        // February has 29 days here, so only two days carry over, to 2 March.
        QTest::newRow("31 May of a leap year")
            << QByteArray("America/New_York") << QDateTime(QDate(2028, 5, 31), QTime(23, 59))
            << QDate(2028, 3, 2) << QDate(2028, 8, 31) << -14400;
        // At three hours behind UTC this moment is already 20 December in UTC. A range worked out
        // from the UTC date would be one day late.
        QTest::newRow("late evening west of UTC keeps the local day")
            << QByteArray("America/Sao_Paulo") << QDateTime(QDate(2026, 12, 19), QTime(21, 0, 0, 500))
            << QDate(2026, 9, 19) << QDate(2027, 3, 19) << -10800;
        // At 13 hours ahead, UTC still shows 29 November. The far end would be 30 February, which
        // carries over to 2 March.
        QTest::newRow("early morning east of UTC keeps the local day")
            << QByteArray("Pacific/Auckland") << QDateTime(QDate(2026, 11, 30), QTime(0, 30))
            << QDate(2026, 8, 30) << QDate(2027, 3, 2) << 46800;
        // Clocks jump from midnight to one o'clock on 6 September, so that day has no 00:00. Its
        // start must still convert back to the 6th and not to the 5th.
        QTest::newRow("first day falls on a midnight clock change")
            << QByteArray("America/Santiago") << QDateTime(QDate(2026, 12, 6), QTime(12, 0))
            << QDate(2026, 9, 6) << QDate(2027, 3, 6) << -10800;
        // Going forward gives 31 April, which carries over to 1 May.
        QTest::newRow("year rolls both ways")
            << QByteArray("Asia/Tokyo") << QDateTime(QDate(2027, 1, 31), QTime(8, 0)) << QDate(2026, 10, 31)
            << QDate(2027, 5, 1) << 32400;
    }
    void range()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(int, offset);
        // The switch must come before any local time is built or converted below.
        useZone(zone);
        // Built after the zone switch so that the row's wall-clock time is local.
        const QDateTime today(now.date(), now.time());
        // If the machine lacks the zone's data, this fails first. Otherwise the date checks might
        // pass without having tested that zone.
        QCOMPARE(today.offsetFromUtc(), offset);
        BookingFormController form(today, nullptr);
        QCOMPARE(form.firstDay(), first);
        QCOMPARE(form.lastDay(), last);
        // What QML receives: a moment on the right local day, whatever the zone.
        QCOMPARE(form.kFirstDay().toLocalTime().date(), first);
        QCOMPARE(form.kLastDay().toLocalTime().date(), last);
        QCOMPARE(form.focusedDay().toLocalTime().date(), today.date());
        // A new form focuses on today but has nothing selected: an invalid day and slot -1.
        QVERIFY(!form.selectedDay().isValid());
        QCOMPARE(form.selectedSlot(), -1);
    }

    void dayPickedAndPageTurned()
    {
        BookingFormController form(QDateTime(QDate(2026, 12, 14), QTime(10, 0)), nullptr);
        QSignalSpy rebuilt(&form, &BookingFormController::rebuilt);
        QVERIFY(!form.isDaySelected(QDate(2026, 12, 14)));

        // One pick moves both the selected and the focused day, with a single redraw.
        form.onDayPicked(QDate(2026, 12, 16).startOfDay(), QDate(2026, 12, 16).startOfDay());
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(form.selectedDate(), QDate(2026, 12, 16));
        QCOMPARE(form.focusedDate(), QDate(2026, 12, 16));
        QVERIFY(form.isDaySelected(QDate(2026, 12, 16)));
        QVERIFY(!form.isDaySelected(QDate(2026, 12, 17)));
        // A null date does not match, even while a day is selected.
        QVERIFY(!form.isDaySelected(QDate()));

        // A turned page is recorded without a redraw.
        form.onPageTurned(QDate(2026, 12, 23).startOfDay());
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(form.focusedDate(), QDate(2026, 12, 23));

        // Picking the selected day again changes nothing, not even the focus.
        form.onDayPicked(QDate(2026, 12, 16).startOfDay(), QDate(2026, 12, 16).startOfDay());
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(form.focusedDate(), QDate(2026, 12, 23));

        // A slot tap redraws with the turned-to week as the focused day.
        form.selectSlot(4);
        QCOMPARE(rebuilt.count(), 2);
        QCOMPARE(form.focusedDay().toLocalTime().date(), QDate(2026, 12, 23));
    }

    void timeSlots_data()
    {
        // Valid slots run from 0 to 8. The redraws column counts the accepted taps.
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("redraws");
        QTest::newRow("fifth") << QList<int>{4} << 4 << 1;
        QTest::newRow("last tap wins") << QList<int>{0, 8, 2} << 2 << 3;
        // Unlike picking the same day twice, tapping the same slot twice redraws both times.
        QTest::newRow("same slot again") << QList<int>{4, 4} << 4 << 2;
        QTest::newRow("outside the grid") << QList<int>{-1, 9} << -1 << 0;
        // The -1 is ignored, so slot 3 stays selected and only the first tap redraws.
        QTest::newRow("no way back to none") << QList<int>{3, -1} << 3 << 1;
    }
    void timeSlots()
    {
        QFETCH(QList<int>, taps);
        QFETCH(int, selected);
        QFETCH(int, redraws);
        BookingFormController form(QDateTime(QDate(2026, 12, 14), QTime(10, 0)), nullptr);
        QSignalSpy rebuilt(&form, &BookingFormController::rebuilt);
        for (int tap : taps)
            form.selectSlot(tap);
        QCOMPARE(form.selectedSlot(), selected);
        QCOMPARE(rebuilt.count(), redraws);
        QCOMPARE(form.slotCount(), 9);
    }

    void specialists()
    {
        BookAppointmentController state(QDateTime(QDate(2026, 12, 14), QTime(10, 0)), nullptr);
        QSignalSpy rebuilt(state.form(), &BookingFormController::rebuilt);
        // Nothing to choose before the document is in.
        state.selectSpecialist(0);
        QCOMPARE(state.selectedSpecialist(), -1);
        QCOMPARE(state.specialists()->count(), 0);

        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        state.dummyDataLoad();
        // wait() only notices a signal that arrives after it is called, so the load has to report
        // from the event loop and not from inside dummyDataLoad().
        QVERIFY(finished.wait());
        // The checks below select index 1, so at least two specialists are needed.
        QVERIFY(state.specialists()->count() > 1);
        QCOMPARE(rebuilt.count(), 1); // the load redraws the form

        state.selectSpecialist(1);
        QCOMPARE(state.selectedSpecialist(), 1);
        // The count is one past the last index. Like -1 below, it is ignored and the earlier
        // choice stays.
        state.selectSpecialist(state.specialists()->count());
        QCOMPARE(state.selectedSpecialist(), 1);
        state.selectSpecialist(-1);
        QCOMPARE(state.selectedSpecialist(), 1);
    }

    void specialistsStayEmptyWhenTheDocumentFails()
    {
        BookAppointmentController state(QDateTime(QDate(2026, 12, 14), QTime(10, 0)), nullptr);
        // The path has to be set before the load starts.
        state.setDocumentPath(QStringLiteral("/nonexistent/home.json"));
        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        state.dummyDataLoad();
        QVERIFY(finished.wait());
        // A failed load also sends loadFinished, with false as its first argument, so waiting code
        // is not left hanging.
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(state.specialists()->count(), 0);
        // The form keeps working without specialists.
        state.form()->selectSlot(2);
        QCOMPARE(state.form()->selectedSlot(), 2);
    }

    // Options 1 to 3 are accepted, and of these 3 alone leads to the failure screen. With no
    // choice the selection stays -1 and the success screen follows.
    void paymentOutcome_data()
    {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("screen");
        QTest::newRow("nothing chosen") << QList<int>{} << -1 << "AppointmentSuccessScreen";
        QTest::newRow("Stripe") << QList<int>{1} << 1 << "AppointmentSuccessScreen";
        QTest::newRow("Razorpay") << QList<int>{2} << 2 << "AppointmentSuccessScreen";
        QTest::newRow("cash on salon") << QList<int>{3} << 3 << "AppointmentFailureScreen";
        QTest::newRow("last choice wins") << QList<int>{3, 1, 2} << 2 << "AppointmentSuccessScreen";
        QTest::newRow("switched to cash") << QList<int>{1, 3} << 3 << "AppointmentFailureScreen";
        // 0 and 4 sit just outside the valid options at either end.
        QTest::newRow("unknown values ignored") << QList<int>{0, 4, -1} << -1 << "AppointmentSuccessScreen";
    }
    void paymentOutcome()
    {
        QFETCH(QList<int>, taps);
        QFETCH(int, selected);
        QFETCH(QString, screen);
        SelectPaymentController sheet;
        for (int tap : taps)
            sheet.select(tap);
        QCOMPARE(sheet.selectedOption(), selected);
        QCOMPARE(sheet.resultScreen(), screen);
    }
};

// No display is needed, but the application object still supplies the event loop that the load
// tests wait on.
QTEST_GUILESS_MAIN(TstBookingForm)
#include "tst_booking_form.moc"
