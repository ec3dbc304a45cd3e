// The account roads through the real app root, driven by clicks and keys like a person:
// registration to the home shell, and login to a specialist list and back.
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

class TestAccountJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void registerVerifyToHome();
    void loginToSpecialistsAndBack();

private:
    AppDriver m_app;
};

void TestAccountJourney::initTestCase()
{
    orvane::initApplication();
    orvane::finishStartup(nullptr);
}

void TestAccountJourney::init()
{
    m_app.start();
}

void TestAccountJourney::cleanup()
{
    m_app.stop();
}

void TestAccountJourney::registerVerifyToHome()
{
    QSignalSpy quit(m_app.engine(), &QQmlEngine::quit);
    m_app.reachLogin();
    QCOMPARE(m_app.nav()->count(), 2);

    m_app.click("registerButton");
    QTRY_VERIFY(m_app.find("RegisterScreen") && m_app.settled());
    QCOMPARE(m_app.nav()->count(), 3);
    m_app.click("registerButton", m_app.find("RegisterScreen"));
    QTRY_VERIFY(m_app.find("VerifyOtpScreen") && m_app.settled());

    // The code entry has the focus on arrival: the digits go straight in.
    QQuickItem *otp = m_app.find("VerifyOtpScreen");
    m_app.type("4a8151");
    m_app.type("9");
    QCOMPARE(otp->property("code").value<QObject *>()->property("code").toString(), QStringLiteral("481519"));
    QCOMPARE(m_app.find("codeDigit", m_app.find("codeBox5", otp))->property("text").toString(),
             QStringLiteral("9"));

    m_app.click("verifyButton");
    QTRY_VERIFY(m_app.find("VerifyScreen") && m_app.settled());
    QCOMPARE(m_app.nav()->count(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(m_app.find("HomeScreen") && m_app.settled(), 20000);
    QCOMPARE(m_app.nav()->count(), 1);
    QVERIFY(!m_app.find("VerifyScreen"));
    QVERIFY(!m_app.find("LoginScreen"));

    // The home shell is the only page: the phone's back key leaves the app.
    QTest::keyClick(m_app.window(), Qt::Key_Back);
    QTRY_COMPARE(quit.count(), 1);
}

void TestAccountJourney::loginToSpecialistsAndBack()
{
    m_app.reachLogin();
    m_app.click("entry_Email");
    m_app.type("ana@example.com");
    QTest::keyClick(m_app.window(), Qt::Key_Tab);
    m_app.type("secret");
    m_app.click("loginButton");
    QTRY_VERIFY(m_app.find("DashboardScreen") && m_app.settled());
    QCOMPARE(m_app.nav()->count(), 1);

    QTRY_VERIFY(m_app.find("specialistHeader"));
    m_app.click("viewAll", m_app.find("specialistHeader"));
    QTRY_VERIFY(m_app.find("SpecialistListScreen") && m_app.settled());
    QCOMPARE(m_app.nav()->count(), 2);

    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!m_app.find("SpecialistListScreen") && m_app.settled());
    QCOMPARE(m_app.nav()->count(), 1);
    QVERIFY(m_app.find("DashboardScreen"));
}

QTEST_MAIN(TestAccountJourney)
#include "tst_account_journey.moc"
