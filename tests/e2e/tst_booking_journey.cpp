// The booking road through the real app root: from a specialist's "Book Appointment" to the
// result screens and back, driven by clicks and keys like a person.
#include "app/app_setup.h"
#include "utils/navigator.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

class TestBookingJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void specialistToFailureAndBack();

private:
    [[nodiscard]] QQuickItem *find(const char *name, QQuickItem *from = nullptr) const;
    [[nodiscard]] QList<QQuickItem *> findAll(const char *name, QQuickItem *from) const;
    void click(QQuickItem *item);
    void click(const char *name) { click(find(name)); }
    // Scrolls the page that holds the item until the item is in view.
    static void bringIntoView(QQuickItem *item);

    QQuickWindow *m_window = nullptr;
};

void TestBookingJourney::initTestCase()
{
    orvane::initApplication();
    orvane::loadFontsAfterFirstFrame(nullptr);
}

QList<QQuickItem *> TestBookingJourney::findAll(const char *name, QQuickItem *from) const
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> queue{from ? from : m_window->contentItem()};
    while (!queue.isEmpty()) {
        QQuickItem *item = queue.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        if (item->objectName() == QLatin1String(name))
            found.append(item);
        queue.append(item->childItems());
    }
    return found;
}

QQuickItem *TestBookingJourney::find(const char *name, QQuickItem *from) const
{
    const QList<QQuickItem *> all = findAll(name, from);
    return all.isEmpty() ? nullptr : all.constFirst();
}

void TestBookingJourney::bringIntoView(QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        if (p->property("flickableDirection").toInt() == 1 /* horizontal */)
            continue;
        auto *content = p->property("contentItem").value<QQuickItem *>();
        const QPointF at = item->mapToItem(content, QPointF(0, item->height() / 2));
        const double maxY = qMax(0.0, p->property("contentHeight").toDouble() - p->height());
        p->setProperty("contentY", qBound(0.0, at.y() - p->height() / 2, maxY));
        return;
    }
}

void TestBookingJourney::click(QQuickItem *item)
{
    QVERIFY(item);
    bringIntoView(item);
    QCoreApplication::processEvents();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(centre), qPrintable(item->objectName()));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestBookingJourney::specialistToFailureAndBack()
{
    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Orvane/app/MyApp.qml")));
    QVERIFY(!engine.rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto *root = m_window->findChild<QQuickItem *>(QStringLiteral("appRoot"));
    auto *nav = root->property("navigator").value<orvane::Navigator *>();
    QVERIFY(nav);
    const auto settled = [nav] { return nav->phaseOf(nav->topRouteId()) == int(orvane::Navigator::Active); };

    // Start-up to the dashboard.
    QTRY_VERIFY_WITH_TIMEOUT(find("introSkip") && nav->count() == 1 && settled(), 6000);
    click("introSkip");
    QTRY_VERIFY(find("introDone"));
    auto *introState = find("IntroScreen")->property("intro").value<QObject *>();
    QTRY_VERIFY(!introState->property("controlMoving").toBool());
    click("introDone");
    QTRY_VERIFY(find("LoginScreen") && settled());
    click("loginButton");
    QTRY_VERIFY(find("DashboardScreen") && settled());

    // A specialist, then "Book Appointment".
    QTRY_VERIFY(find("specialistCard"));
    click("specialistCard");
    QTRY_VERIFY(find("SpecialistDetailsScreen") && settled());
    click("bookAppointment");
    QTRY_VERIFY(find("BookAppointmentScreen") && settled());
    QQuickItem *form = find("BookAppointmentScreen");
    QObject *state = form->property("controller").value<QObject *>();
    QObject *formState = state->property("form").value<QObject *>();
    QVERIFY(formState);

    // A day, a slot and a specialist.
    const QList<QQuickItem *> days = findAll("calendarDay", form);
    QQuickItem *pick = nullptr;
    for (QQuickItem *day : days) {
        const QDate date = day->property("day").toDate();
        if (date > QDate::currentDate() && date.dayOfWeek() != 7 &&
            QRectF(0, 0, m_window->width(), m_window->height())
                .contains(day->mapToScene(QPointF(day->width() / 2, day->height() / 2)))) {
            pick = day;
            break;
        }
    }
    if (!pick) // late on a Saturday: the only later day is on the next page
        pick = days.constLast();
    const QDate picked = pick->property("day").toDate();
    click(pick);
    QTRY_COMPARE(formState->property("selectedDay").toDateTime().date(), picked);
    const QList<QQuickItem *> timeSlots = findAll("timeSlot", form);
    QCOMPARE(timeSlots.size(), 9);
    click(timeSlots.at(4));
    QCOMPARE(formState->property("selectedSlot").toInt(), 4);
    QTRY_VERIFY(findAll("bookingSpecialist", form).size() > 1);
    click(findAll("bookingSpecialist", form).at(1));
    QCOMPARE(state->property("selectedSpecialist").toInt(), 1);
    QTRY_VERIFY(find("checkBadge", form));

    // "Book Now", "Proceed to Pay", cash on salon, "Pay".
    click(find("formAction", form));
    QTRY_VERIFY(find("PaymentScreen") && settled());
    click("proceedToPay");
    QTRY_VERIFY(find("SelectPaymentScreen") && settled());
    QQuickItem *sheet = find("SelectPaymentScreen");
    // The summary stays visible under the sheet.
    QVERIFY(find("PaymentScreen"));
    const QList<QQuickItem *> options = findAll("paymentOption", sheet);
    QCOMPARE(options.size(), 3);
    click(options.at(2));
    QObject *sheetState = sheet->property("controller").value<QObject *>();
    QCOMPARE(sheetState->property("selectedOption").toInt(), 3);
    click(find("payButton", sheet));
    QTRY_VERIFY(find("AppointmentFailureScreen") && settled());
    // The result covers both the sheet and the summary.
    QVERIFY(!find("SelectPaymentScreen"));
    QVERIFY(!find("PaymentScreen"));

    // Back: the sheet again with its option; back: the summary; back: the form as it was.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!find("AppointmentFailureScreen") && settled());
    QCOMPARE(find("SelectPaymentScreen"), sheet);
    QCOMPARE(sheetState->property("selectedOption").toInt(), 3);
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!find("SelectPaymentScreen") && settled());
    QVERIFY(find("PaymentScreen"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!find("PaymentScreen") && settled());
    QCOMPARE(find("BookAppointmentScreen"), form);
    QCOMPARE(formState->property("selectedDay").toDateTime().date(), picked);
    QCOMPARE(formState->property("selectedSlot").toInt(), 4);
    QCOMPARE(state->property("selectedSpecialist").toInt(), 1);
}

QTEST_MAIN(TestBookingJourney)
#include "tst_booking_journey.moc"
