// The start-up journey through the real app root, driven by clicks and keys like a person.
#include "app/app_setup.h"
#include "utils/navigator.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

class TestJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void splashToHomeAndBackLeaves();

private:
    QQuickItem *find(const char *name) const;
    void click(const char *name);

    QQuickWindow *m_window = nullptr;
};

void TestJourney::initTestCase()
{
    orvane::initApplication();
    orvane::loadFontsAfterFirstFrame(nullptr);
}

QQuickItem *TestJourney::find(const char *name) const
{
    // Walks the visual tree (delegates have no QObject parent) for a shown item of that name.
    QList<QQuickItem *> queue{m_window->contentItem()};
    while (!queue.isEmpty()) {
        QQuickItem *item = queue.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        if (item->objectName() == QLatin1String(name))
            return item;
        queue.append(item->childItems());
    }
    return nullptr;
}

void TestJourney::click(const char *name)
{
    QQuickItem *item = find(name);
    QVERIFY2(item, name);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestJourney::splashToHomeAndBackLeaves()
{
    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    QSignalSpy quit(&engine, &QQmlEngine::quit);
    engine.load(QUrl(QStringLiteral("qrc:/Orvane/app/MyApp.qml")));
    QVERIFY(!engine.rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto *root = m_window->findChild<QQuickItem *>(QStringLiteral("appRoot"));
    auto *nav = root->property("navigator").value<orvane::Navigator *>();
    QVERIFY(nav);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(find("SplashScreen"));
    QTRY_VERIFY_WITH_TIMEOUT(find("IntroScreen"), 5000);
    QVERIFY(clock.elapsed() >= 2900);
    QTRY_COMPARE(nav->count(), 1); // the splash has gone

    click("introSkip");
    QTRY_VERIFY(find("introDone"));
    QVERIFY(find("introSkip") == nullptr); // hidden while skipping
    auto *introState = find("IntroScreen")->property("intro").value<QObject *>();
    QTRY_VERIFY(!introState->property("controlMoving").toBool()); // Done is inert until the move ends
    QCOMPARE(introState->property("currentPage").toInt(), 2);
    click("introDone");
    QTRY_VERIFY(find("LoginScreen"));
    QTRY_COMPARE(nav->phaseOf(nav->topRouteId()), int(orvane::Navigator::Active));

    // The entries are used; their page goes with them when the home shell arrives.
    const auto type = [this](const char *text) {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(m_window, *c);
    };
    click("entry_Email");
    type("ana@example.com");
    QTest::keyClick(m_window, Qt::Key_Tab);
    type("secret");
    QVERIFY(m_window->activeFocusItem() && m_window->activeFocusItem()->objectName() == "entry_Password");
    click("loginButton");
    QTRY_VERIFY(find("HomeScreen"));
    QTRY_COMPARE(nav->count(), 1);
    auto *title = find("appBarTitle");
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Home"));

    // Back on the home shell leaves the app, though the entry that had focus has gone.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_COMPARE(quit.count(), 1);
    QCOMPARE(nav->count(), 1);
}

QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
