// The account roads through the real app root, driven by clicks and keys like a person:
// registration to the home shell, and login to a specialist list and back.
#include "app/app_setup.h"
#include "utils/navigator.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

class TestAccountJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void registerVerifyToHome();
    void loginToSpecialistsAndBack();

private:
    [[nodiscard]] QQuickItem *find(const char *name, QQuickItem *from = nullptr) const;
    void click(const char *name, QQuickItem *from = nullptr);
    void type(const char *text);
    [[nodiscard]] bool settled() const;
    // Scrolls the page that holds the item until the item is in view.
    static void bringIntoView(QQuickItem *item);
    // Start-up through the splash and the introduction to the login page.
    void reachLogin();

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    orvane::Navigator *m_nav = nullptr;
};

void TestAccountJourney::initTestCase()
{
    orvane::initApplication();
    orvane::loadFontsAfterFirstFrame(nullptr);
}

void TestAccountJourney::init()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    orvane::setupEngine(*m_engine);
    m_engine->load(QUrl(QStringLiteral("qrc:/Orvane/app/MyApp.qml")));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto *root = m_window->findChild<QQuickItem *>(QStringLiteral("appRoot"));
    QVERIFY(root);
    m_nav = root->property("navigator").value<orvane::Navigator *>();
    QVERIFY(m_nav);
}

void TestAccountJourney::cleanup()
{
    m_nav = nullptr;
    m_window = nullptr;
    m_engine.reset();
}

QQuickItem *TestAccountJourney::find(const char *name, QQuickItem *from) const
{
    // Walks the visual tree for a shown item of that name.
    QList<QQuickItem *> queue{from ? from : m_window->contentItem()};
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

void TestAccountJourney::bringIntoView(QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable") || p->property("flickableDirection").toInt() == 1 /* horizontal */)
            continue;
        auto *content = p->property("contentItem").value<QQuickItem *>();
        const QPointF at = item->mapToItem(content, QPointF(0, item->height() / 2));
        const double maxY = qMax(0.0, p->property("contentHeight").toDouble() - p->height());
        p->setProperty("contentY", qBound(0.0, at.y() - p->height() / 2, maxY));
        return;
    }
}

void TestAccountJourney::click(const char *name, QQuickItem *from)
{
    QQuickItem *item = find(name, from);
    QVERIFY2(item, name);
    bringIntoView(item);
    QCoreApplication::processEvents();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(centre), name);
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestAccountJourney::type(const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(m_window, *c);
}

bool TestAccountJourney::settled() const
{
    return m_nav->phaseOf(m_nav->topRouteId()) == int(orvane::Navigator::Active) && m_nav->count() == m_nav->depth();
}

void TestAccountJourney::reachLogin()
{
    QTRY_VERIFY_WITH_TIMEOUT(find("introSkip") && m_nav->count() == 1 && settled(), 6000);
    click("introSkip");
    QTRY_VERIFY(find("introDone"));
    auto *introState = find("IntroScreen")->property("intro").value<QObject *>();
    QTRY_VERIFY(!introState->property("controlMoving").toBool());
    click("introDone");
    QTRY_VERIFY(find("LoginScreen") && settled());
}

void TestAccountJourney::registerVerifyToHome()
{
    QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
    reachLogin();
    QCOMPARE(m_nav->count(), 2);

    click("registerButton");
    QTRY_VERIFY(find("RegisterScreen") && settled());
    QCOMPARE(m_nav->count(), 3);
    click("registerButton", find("RegisterScreen"));
    QTRY_VERIFY(find("VerifyOtpScreen") && settled());

    // The code entry has the focus on arrival: the digits go straight in.
    QQuickItem *otp = find("VerifyOtpScreen");
    type("4a8151");
    type("9");
    QCOMPARE(otp->property("code").value<QObject *>()->property("code").toString(), QStringLiteral("481519"));
    QCOMPARE(find("codeDigit", find("codeBox5", otp))->property("text").toString(), QStringLiteral("9"));

    click("verifyButton");
    QTRY_VERIFY(find("VerifyScreen") && settled());
    QCOMPARE(m_nav->count(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(find("HomeScreen") && settled(), 4000);
    QCOMPARE(m_nav->count(), 1);
    QVERIFY(!find("VerifyScreen"));
    QVERIFY(!find("LoginScreen"));

    // The home shell is the only page: back leaves the app.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_COMPARE(quit.count(), 1);
}

void TestAccountJourney::loginToSpecialistsAndBack()
{
    reachLogin();
    click("entry_Email");
    type("ana@example.com");
    QTest::keyClick(m_window, Qt::Key_Tab);
    type("secret");
    click("loginButton");
    QTRY_VERIFY(find("DashboardScreen") && settled());
    QCOMPARE(m_nav->count(), 1);

    QTRY_VERIFY(find("specialistHeader"));
    click("viewAll", find("specialistHeader"));
    QTRY_VERIFY(find("SpecialistListScreen") && settled());
    QCOMPARE(m_nav->count(), 2);

    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!find("SpecialistListScreen") && settled());
    QCOMPARE(m_nav->count(), 1);
    QVERIFY(find("DashboardScreen"));
}

QTEST_MAIN(TestAccountJourney)
#include "tst_account_journey.moc"
