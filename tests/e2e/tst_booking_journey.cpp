// The booking road through the real app root: from a specialist's "Book Appointment" to the
// result screens and back, driven by clicks and keys like a person.
#include "app/app_setup.h"
#include "app_driver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

class TestBookingJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void specialistToFailureAndBack();
};

void TestBookingJourney::initTestCase()
{
    orvane::initApplication();
    orvane::finishStartup(nullptr);
}

void TestBookingJourney::specialistToFailureAndBack()
{
    AppDriver app;
    app.start();
    QVERIFY(!QTest::currentTestFailed());
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());

    // A specialist, then "Book Appointment".
    QTRY_VERIFY(app.find("specialistCard"));
    app.click("specialistCard");
    QTRY_VERIFY(app.find("SpecialistDetailsScreen") && app.settled());
    app.click("bookAppointment");
    QTRY_VERIFY(app.find("BookAppointmentScreen") && app.settled());
    QQuickItem *form = app.find("BookAppointmentScreen");
    QObject *state = form->property("controller").value<QObject *>();
    QObject *formState = state->property("form").value<QObject *>();
    QVERIFY(formState);

    // A day, a slot and a specialist.
    const QList<QQuickItem *> days = app.findAll("calendarDay", form);
    QQuickItem *pick = nullptr;
    for (QQuickItem *day : days) {
        const QDate date = day->property("day").toDate();
        if (date > QDate::currentDate() && date.dayOfWeek() != 7 &&
            QRectF(0, 0, app.window()->width(), app.window()->height())
                .contains(day->mapToScene(QPointF(day->width() / 2, day->height() / 2)))) {
            pick = day;
            break;
        }
    }
    if (!pick) // late on a Saturday: the only later day is on the next page
        pick = days.constLast();
    const QDate picked = pick->property("day").toDate();
    app.click(pick);
    QTRY_COMPARE(formState->property("selectedDay").toDateTime().date(), picked);
    const QList<QQuickItem *> timeSlots = app.findAll("timeSlot", form);
    QCOMPARE(timeSlots.size(), 9);
    app.click(timeSlots.at(4));
    QCOMPARE(formState->property("selectedSlot").toInt(), 4);
    QTRY_VERIFY(app.findAll("bookingSpecialist", form).size() > 1);
    app.click(app.findAll("bookingSpecialist", form).at(1));
    QCOMPARE(state->property("selectedSpecialist").toInt(), 1);
    QTRY_VERIFY(app.find("checkBadge", form));

    // "Book Now", "Proceed to Pay", cash on salon, "Pay".
    app.click(app.find("formAction", form));
    QTRY_VERIFY(app.find("PaymentScreen") && app.settled());
    app.click("proceedToPay");
    QTRY_VERIFY(app.find("SelectPaymentScreen") && app.settled());
    QQuickItem *sheet = app.find("SelectPaymentScreen");
    // The summary stays visible under the sheet.
    QVERIFY(app.find("PaymentScreen"));
    const QList<QQuickItem *> options = app.findAll("paymentOption", sheet);
    QCOMPARE(options.size(), 3);
    app.click(options.at(2));
    QObject *sheetState = sheet->property("controller").value<QObject *>();
    QCOMPARE(sheetState->property("selectedOption").toInt(), 3);
    app.click(app.find("payButton", sheet));
    QTRY_VERIFY(app.find("AppointmentFailureScreen") && app.settled());
    // The result covers both the sheet and the summary.
    QVERIFY(!app.find("SelectPaymentScreen"));
    QVERIFY(!app.find("PaymentScreen"));

    // Back: the sheet again with its option; back: the summary; back: the form as it was.
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("AppointmentFailureScreen") && app.settled());
    QCOMPARE(app.find("SelectPaymentScreen"), sheet);
    QCOMPARE(sheetState->property("selectedOption").toInt(), 3);
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("SelectPaymentScreen") && app.settled());
    QVERIFY(app.find("PaymentScreen"));
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("PaymentScreen") && app.settled());
    QCOMPARE(app.find("BookAppointmentScreen"), form);
    QCOMPARE(formState->property("selectedDay").toDateTime().date(), picked);
    QCOMPARE(formState->property("selectedSlot").toInt(), 4);
    QCOMPARE(state->property("selectedSpecialist").toInt(), 1);
}

QTEST_MAIN(TestBookingJourney)
#include "tst_booking_journey.moc"
