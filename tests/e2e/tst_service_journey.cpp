// The browsing road through the real app root: from a category on the dashboard to a service,
// its style wall and the gallery, back, and on to booking, driven by clicks and keys.
#include "app/app_setup.h"
#include "utils/navigator.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

class TestServiceJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void categoryToGalleryAndBooking();

private:
    [[nodiscard]] QQuickItem *find(const char *name, QQuickItem *from = nullptr) const;
    [[nodiscard]] QList<QQuickItem *> findAll(const char *name, QQuickItem *from) const;
    void click(QQuickItem *item);
    void click(const char *name) { click(find(name)); }
    static void bringIntoView(QQuickItem *item);
    // A mouse drag across an item, from 80 % to 10 % of its width (towards the next picture).
    void dragLeft(QQuickItem *item);

    QQuickWindow *m_window = nullptr;
};

void TestServiceJourney::initTestCase()
{
    orvane::initApplication();
    orvane::loadFontsAfterFirstFrame(nullptr);
}

QList<QQuickItem *> TestServiceJourney::findAll(const char *name, QQuickItem *from) const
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

QQuickItem *TestServiceJourney::find(const char *name, QQuickItem *from) const
{
    const QList<QQuickItem *> all = findAll(name, from);
    return all.isEmpty() ? nullptr : all.constFirst();
}

void TestServiceJourney::bringIntoView(QQuickItem *item)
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

void TestServiceJourney::click(QQuickItem *item)
{
    QVERIFY(item);
    bringIntoView(item);
    QCoreApplication::processEvents();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(centre), qPrintable(item->objectName()));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestServiceJourney::dragLeft(QQuickItem *item)
{
    const double y = item->height() / 2;
    const QPoint from = item->mapToScene(QPointF(item->width() * 0.8, y)).toPoint();
    const QPoint to = item->mapToScene(QPointF(item->width() * 0.1, y)).toPoint();
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(m_window, from + (to - from) * i / 10, 10);
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to);
}

void TestServiceJourney::categoryToGalleryAndBooking()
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

    // The "Haircut" tile opens its services under its title.
    QQuickItem *haircut = nullptr;
    QTRY_VERIFY([&] {
        for (QQuickItem *tile : findAll("categoryTile", nullptr)) {
            if (tile->property("title").toString() == QLatin1String("Haircut"))
                haircut = tile;
        }
        return haircut != nullptr;
    }());
    click(haircut);
    QTRY_VERIFY(find("ServiceListScreen") && settled());
    QQuickItem *list = find("ServiceListScreen");
    QCOMPARE(list->property("title").toString(), QStringLiteral("Haircut"));
    const QList<QQuickItem *> services = findAll("serviceTile", list);
    QVERIFY(services.size() > 1);
    const QString service = services.at(1)->property("serviceTitle").toString();
    QVERIFY(!service.isEmpty());
    click(services.at(1));
    QTRY_VERIFY(find("ServiceDetailsScreen") && settled());
    QQuickItem *details = find("ServiceDetailsScreen");
    QCOMPARE(details->property("title").toString(), service);

    // "View All" of "New Styles", then a picture of the wall.
    click(find("viewAllButton", find("stylesHeader", details)));
    QTRY_VERIFY(find("StyleListScreen") && settled());
    QQuickItem *wall = find("StyleListScreen");
    QTRY_VERIFY(findAll("styleTile", wall).size() > 2);
    QQuickItem *second = nullptr;
    for (QQuickItem *tile : findAll("styleTile", wall)) {
        if (tile->property("tileIndex").toInt() == 1)
            second = tile;
    }
    click(second);
    QTRY_VERIFY(find("StyleGalleryScreen") && settled());
    QQuickItem *viewer = find("StyleGalleryScreen");
    QObject *carousel = viewer->property("carousel").value<QObject *>();
    QCOMPARE(carousel->property("currentIndex").toInt(), 1);

    // The gallery turns to the next picture with a mouse drag, and once more with the key.
    auto *carouselItem = qobject_cast<QQuickItem *>(carousel);
    dragLeft(carouselItem);
    QTRY_COMPARE(carousel->property("currentIndex").toInt(), 2);
    QObject *controller = carousel->property("controller").value<QObject *>();
    QTRY_VERIFY(!controller->property("animating").toBool());
    QTest::keyClick(m_window, Qt::Key_Right);
    QTRY_COMPARE(carousel->property("currentIndex").toInt(), 3);

    // Back to the wall, back to the service, and on to booking.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!find("StyleGalleryScreen") && settled());
    QCOMPARE(find("StyleListScreen"), wall);
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!find("StyleListScreen") && settled());
    QCOMPARE(find("ServiceDetailsScreen"), details);
    click(find("bookAppointment", details));
    QTRY_VERIFY(find("BookAppointmentScreen") && settled());
}

QTEST_MAIN(TestServiceJourney)
#include "tst_service_journey.moc"
