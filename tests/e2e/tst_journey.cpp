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
};

void TestJourney::initTestCase()
{
    orvane::initApplication();
    orvane::finishStartup(nullptr);
}

void TestJourney::splashToHomeAndBackLeaves()
{
    AppDriver app;
    app.start();
    QVERIFY(!QTest::currentTestFailed());
    QSignalSpy quit(app.engine(), &QQmlEngine::quit);
    orvane::Navigator *nav = app.nav();

    QElapsedTimer clock;
    clock.start();
    QVERIFY(app.find("SplashScreen"));
    QTRY_VERIFY_WITH_TIMEOUT(app.find("IntroScreen"), 5000);
    QVERIFY(clock.elapsed() >= 2900);
    QTRY_COMPARE(nav->count(), 1); // the splash has gone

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

    // Back on the home shell leaves the app, though the entry that had focus has gone.
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_COMPARE(quit.count(), 1);
    QCOMPARE(nav->count(), 1);
}

QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
