// The browsing road through the real app root: from a category on the dashboard to a service,
// its style wall and the gallery, back, and on to booking, driven by clicks and keys.
#include "app/app_setup.h"
#include "app_driver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

// A mouse drag from the right of the item to its left, in small steps like a hand.
void dragLeft(QQuickWindow *window, QQuickItem *item)
{
    const double y = item->height() / 2;
    const QPoint from = item->mapToScene(QPointF(item->width() * 0.8, y)).toPoint();
    const QPoint to = item->mapToScene(QPointF(item->width() * 0.1, y)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(window, from + (to - from) * i / 10, 10);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

class TestServiceJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void categoryToGalleryAndBooking();
};

void TestServiceJourney::initTestCase()
{
    orvane::initApplication();
    orvane::finishStartup(nullptr);
}

void TestServiceJourney::categoryToGalleryAndBooking()
{
    AppDriver app;
    app.start();
    QVERIFY(!QTest::currentTestFailed());
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());

    // The "Haircut" tile opens its services under its title.
    QQuickItem *haircut = nullptr;
    QTRY_VERIFY([&] {
        for (QQuickItem *tile : app.findAll("categoryTile", nullptr)) {
            if (tile->property("title").toString() == QLatin1String("Haircut"))
                haircut = tile;
        }
        return haircut != nullptr;
    }());
    app.click(haircut);
    QTRY_VERIFY(app.find("ServiceListScreen") && app.settled());
    QQuickItem *list = app.find("ServiceListScreen");
    QCOMPARE(list->property("title").toString(), QStringLiteral("Haircut"));
    const QList<QQuickItem *> services = app.findAll("serviceTile", list);
    QVERIFY(services.size() > 1);
    const QString service = services.at(1)->property("serviceTitle").toString();
    QVERIFY(!service.isEmpty());
    app.click(services.at(1));
    QTRY_VERIFY(app.find("ServiceDetailsScreen") && app.settled());
    QQuickItem *details = app.find("ServiceDetailsScreen");
    QCOMPARE(details->property("title").toString(), service);

    // "View All" of "New Styles", then a picture of the wall.
    app.click(app.find("viewAllButton", app.find("stylesHeader", details)));
    QTRY_VERIFY(app.find("StyleListScreen") && app.settled());
    QQuickItem *wall = app.find("StyleListScreen");
    QTRY_VERIFY(app.findAll("styleTile", wall).size() > 2);
    QQuickItem *second = nullptr;
    for (QQuickItem *tile : app.findAll("styleTile", wall)) {
        if (tile->property("tileIndex").toInt() == 1)
            second = tile;
    }
    app.click(second);
    QTRY_VERIFY(app.find("StyleGalleryScreen") && app.settled());
    QQuickItem *viewer = app.find("StyleGalleryScreen");
    QObject *carousel = viewer->property("carousel").value<QObject *>();
    QCOMPARE(carousel->property("currentIndex").toInt(), 1);

    // The gallery turns to the next picture with a mouse drag, and once more with the key.
    auto *carouselItem = qobject_cast<QQuickItem *>(carousel);
    dragLeft(app.window(), carouselItem);
    QTRY_COMPARE(carousel->property("currentIndex").toInt(), 2);
    QObject *controller = carousel->property("controller").value<QObject *>();
    QTRY_VERIFY(!controller->property("animating").toBool());
    QTest::keyClick(app.window(), Qt::Key_Right);
    QTRY_COMPARE(carousel->property("currentIndex").toInt(), 3);

    // Back to the wall, back to the service, and on to booking.
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("StyleGalleryScreen") && app.settled());
    QCOMPARE(app.find("StyleListScreen"), wall);
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("StyleListScreen") && app.settled());
    QCOMPARE(app.find("ServiceDetailsScreen"), details);
    app.click(app.find("bookAppointment", details));
    QTRY_VERIFY(app.find("BookAppointmentScreen") && app.settled());
}

QTEST_MAIN(TestServiceJourney)
#include "tst_service_journey.moc"
