// The start-up journey through the real app root, driven by clicks and keys like a person.
#include "app/app_setup.h"
#include "app_driver.h"
#include "utils/navigator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

class TestJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void splashToHomeAndBackLeaves();
    void launchLogoIsTheSplashLogo_data();
    void launchLogoIsTheSplashLogo();
};

void TestJourney::initTestCase()
{
    orvane::initApplication();
    orvane::finishStartup(nullptr);
}

void TestJourney::splashToHomeAndBackLeaves()
{
    // Started before the app, so a busy machine can only make the splash's time look longer.
    QElapsedTimer clock;
    clock.start();
    AppDriver app;
    app.start();
    QVERIFY(!QTest::currentTestFailed());
    QSignalSpy quit(app.engine(), &QQmlEngine::quit);
    orvane::Navigator *nav = app.nav();

    QVERIFY(app.find("SplashScreen"));
    QTRY_VERIFY_WITH_TIMEOUT(app.find("IntroScreen"), 30000);
    QVERIFY(clock.elapsed() >= 2850); // a coarse timer may fire up to 5 % early
    QTRY_COMPARE(nav->count(), 1);    // the splash has gone

    app.click("introSkip");
    QTRY_VERIFY(app.find("introDone"));
    QVERIFY(app.find("introSkip") == nullptr); // hidden while skipping
    auto *introState = app.find("IntroScreen")->property("intro").value<QObject *>();
    QTRY_VERIFY(!introState->property("controlMoving").toBool()); // Done is inert until the move ends
    QCOMPARE(introState->property("currentPage").toInt(), 2);
    app.click("introDone");
    QTRY_VERIFY(app.find("LoginScreen"));
    QTRY_COMPARE(nav->phaseOf(nav->topRouteId()), int(orvane::Navigator::Active));

    // The entries are used; their page goes with them when the home shell arrives.
    app.click("entry_Email");
    app.type("ana@example.com");
    QTest::keyClick(app.window(), Qt::Key_Tab);
    app.type("secret");
    QVERIFY(app.window()->activeFocusItem() &&
            app.window()->activeFocusItem()->objectName() == "entry_Password");
    app.click("loginButton");
    QTRY_VERIFY(app.find("HomeScreen"));
    QTRY_COMPARE(nav->count(), 1);
    auto *title = app.find("appBarTitle");
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Home"));

    // The phone's back key on the home shell leaves the app, though the entry that had focus
    // has gone.
    QTest::keyClick(app.window(), Qt::Key_Back);
    QTRY_COMPARE(quit.count(), 1);
    QCOMPARE(nav->count(), 1);
}

void TestJourney::launchLogoIsTheSplashLogo_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone") << QSize(450, 900);
    QTest::newRow("narrower than a phone: scaled down") << QSize(360, 740);
    QTest::newRow("desktop: a block in the middle") << QSize(1280, 800);
    QTest::newRow("wide: scaled up") << QSize(2400, 1300);
}

// The window's first frame shows the splash's logo before the app has loaded; when the app
// takes over, nothing moves. Compared in pixels, with what the launch does not draw (the
// backdrop art, which fades in later, and the spinner) hidden.
void TestJourney::launchLogoIsTheSplashLogo()
{
    QFETCH(QSize, size);
    AppDriver app;
    app.start(size); // the size comes after the window has opened at its own
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY(app.find("SplashScreen"));
    QTRY_VERIFY(app.settled());
    auto *launch = app.window()->findChild<QQuickItem *>(QStringLiteral("launchLayer"));
    auto *loader = app.window()->findChild<QQuickItem *>(QStringLiteral("appLoader"));
    QVERIFY(launch && loader);
    QVERIFY(!launch->isVisible()); // gone once the app is there

    // Hidden or not yet faded in, so found by walking the items rather than by the driver.
    QList<QQuickItem *> items{app.window()->contentItem()};
    int hidden = 0;
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        const QString name = item->objectName();
        if (name == "backdropHair" || name == "backdropCutter" || name == "splashSpinner") {
            item->setVisible(false);
            ++hidden;
        }
        items.append(item->childItems());
    }
    QCOMPARE(hidden, 3);
    QImage splash = app.window()->grabWindow();
    launch->setVisible(true);
    loader->setVisible(false);
    QImage first = app.window()->grabWindow();
    QCOMPARE(first.size(), app.window()->size() * app.window()->devicePixelRatio());
    // Scaled, the page's clip can round an edge pixel of the logo one shade apart: the same to
    // the eye. A misplaced or missing logo differs by far more.
    first.convertTo(QImage::Format_RGB32);
    splash.convertTo(QImage::Format_RGB32);
    int worst = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = splash.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    QVERIFY2(worst <= 3, qPrintable(QStringLiteral("a pixel differs by %1").arg(worst)));

    // And the logo is there to see: the launch is not blank.
    const QRgb white = qRgb(255, 255, 255);
    bool drawn = false;
    for (int y = 0; y < first.height() && !drawn; y += 2) {
        for (int x = 0; x < first.width() && !drawn; x += 2)
            drawn = (first.pixel(x, y) & 0xFFFFFF) != (white & 0xFFFFFF) &&
                    (first.pixel(x, y) & 0xFFFFFF) != 0xF5F5F5;
    }
    QVERIFY(drawn);
}

QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
