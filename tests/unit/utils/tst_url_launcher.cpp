/*
 * Tests which links may leave the app and how a failed launch is reported. Input is built into a
 * tel or https link, checked against what is allowed and handed to an opener. A
 * RecordingLinkOpener stands in for the platform's and notes which links it was asked about and
 * which it was given to open. The open calls do their work later on the event loop, so the tests
 * wait for the recorded link or for the failed signal.
 */
#include "recording_link_opener.h"
#include "utils/url_launcher_utils.h"

#include <QSignalSpy>
#include <QTest>

using orvane::RecordingLinkOpener;
using orvane::URLLauncherUtils;

class TestUrlLauncher : public QObject {
    Q_OBJECT
private slots:
    void links_data();
    void links();
    void refusedNumbers_data();
    void refusedNumbers();
    void onlyTelAndHttpsLeave_data();
    void onlyTelAndHttpsLeave();
    void openHandsOverOnce_data();
    void openHandsOverOnce();
    void failureLogsAndOpensNothing_data();
    void failureLogsAndOpensNothing();
    void opensLaterOnTheEventLoop();
    void droppedOpenerFallsBackToPlatform();
};

void TestUrlLauncher::links_data()
{
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hub number") << URLLauncherUtils::callerLink(QStringLiteral("987987987"))
                                << QStringLiteral("tel:987987987");
    // The number is kept as text, so leading zeros survive.
    QTest::newRow("list number") << URLLauncherUtils::callerLink(QStringLiteral("0000000000"))
                                 << QStringLiteral("tel:0000000000");
    QTest::newRow("international, blanks dropped")
        << URLLauncherUtils::callerLink(QStringLiteral("+49 30 1234")) << QStringLiteral("tel:+49301234");
    QTest::newRow("map") << URLLauncherUtils::mapLink()
                         << QStringLiteral(
                                "https://www.google.com/maps/search/?api=1&query=52.516085,13.387173");
    QTest::newRow("video") << URLLauncherUtils::youtubeLink(QStringLiteral("dQw4w9WgXcQ"))
                           << QStringLiteral("https://m.youtube.com/watch?v=dQw4w9WgXcQ");
    // Delimiters inside the id are percent-encoded: "&" becomes %26 and "#" becomes %23. Left as
    // they are, "&" would start a second parameter and "#" would cut off the rest as a fragment.
    QTest::newRow("video id with delimiters stays one value")
        << URLLauncherUtils::youtubeLink(QStringLiteral("a&b=c#d+e f/%"))
        << QStringLiteral("https://m.youtube.com/watch?v=a%26b%3Dc%23d%2Be%20f%2F%25");
    QTest::newRow("video id cannot reach another host")
        << URLLauncherUtils::youtubeLink(QStringLiteral("@evil.example/x"))
        << QStringLiteral("https://m.youtube.com/watch?v=%40evil.example%2Fx");
}

void TestUrlLauncher::links()
{
    QFETCH(QUrl, link);
    QFETCH(QString, expected);
    // The encoded form is compared because toString() decodes some escapes for display and could
    // hide a wrong encoding.
    QCOMPARE(QString::fromUtf8(link.toEncoded()), expected);
    // The links the app builds itself must also pass the filter that launch() applies.
    QVERIFY(URLLauncherUtils::isAllowedLink(link));
}

// A number with a wrong character is refused as a whole, not cleaned up. Only spaces are dropped,
// and a plus may stand only at the start, so "+49 30 1234" passes in links_data() while "49+30"
// fails here.
void TestUrlLauncher::refusedNumbers_data()
{
    QTest::addColumn<QString>("number");

    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("plus only") << QStringLiteral("+");
    QTest::newRow("plus inside") << QStringLiteral("49+30");
    QTest::newRow("two pluses") << QStringLiteral("++49");
    QTest::newRow("letters") << QStringLiteral("98798798a");
    QTest::newRow("query smuggled") << QStringLiteral("987?body=x");
    QTest::newRow("scheme smuggled") << QStringLiteral("javascript:alert(1)");
    QTest::newRow("path smuggled") << QStringLiteral("//evil.example");
    QTest::newRow("hash") << QStringLiteral("*31#123");
    // Unlike the space, a tab is not dropped as a blank but refuses the number, as a newline does.
    QTest::newRow("tab") << QStringLiteral("987\t987");
    QTest::newRow("newline") << QStringLiteral("987\n987");
    // Unicode counts these as digits and QChar::isDigit() accepts them, so the check must be
    // limited to 0 to 9.
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661\u0662\u0663");
}

void TestUrlLauncher::refusedNumbers()
{
    QFETCH(QString, number);
    QVERIFY(URLLauncherUtils::callerLink(number).isEmpty());

    URLLauncherUtils launcher;
    RecordingLinkOpener fake;
    launcher.setOpener(&fake);
    // Must be announced before the event loop runs; the test also fails if the message never
    // comes.
    QTest::ignoreMessage(QtDebugMsg, "Could not open the dialer.");
    launcher.openCaller(number);
    // Connecting after the call works only because the failure is reported from the event loop. A
    // signal sent inside openCaller() would be missed and the wait would time out.
    QSignalSpy failed(&launcher, &URLLauncherUtils::failed);
    // Returns as soon as the signal comes; the 20 seconds are only an upper limit.
    QVERIFY(failed.wait(20000));
    // Refused before the platform is even asked.
    QVERIFY(fake.asked().isEmpty());
    QVERIFY(fake.opened().isEmpty());
}

void TestUrlLauncher::onlyTelAndHttpsLeave_data()
{
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("tel") << QUrl(QStringLiteral("tel:123")) << true;
    QTest::newRow("https") << QUrl(QStringLiteral("https://example.org/a")) << true;
    QTest::newRow("http") << QUrl(QStringLiteral("http://example.org/a")) << false;
    QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/passwd")) << false;
    QTest::newRow("javascript") << QUrl(QStringLiteral("javascript:alert(1)")) << false;
    QTest::newRow("sms") << QUrl(QStringLiteral("sms:123")) << false;
    QTest::newRow("no scheme") << QUrl(QStringLiteral("www.google.com")) << false;
    // The scheme alone is not enough: this parses as https with an empty host. The next row is the
    // reverse, a tel link that must not have a host.
    QTest::newRow("https without host") << QUrl(QStringLiteral("https:/path")) << false;
    QTest::newRow("tel with host") << QUrl(QStringLiteral("tel://host/123")) << false;
    QTest::newRow("empty") << QUrl() << false;
}

void TestUrlLauncher::onlyTelAndHttpsLeave()
{
    QFETCH(QUrl, link);
    QFETCH(bool, allowed);
    QCOMPARE(URLLauncherUtils::isAllowedLink(link), allowed);

    URLLauncherUtils launcher;
    RecordingLinkOpener fake;
    launcher.setOpener(&fake);
    if (!allowed)
        QTest::ignoreMessage(QtDebugMsg, "Could not open the map.");
    // launch() answers at once, unlike the open calls, so the opener's record can be read without
    // waiting. The second argument gives the text that is logged on refusal.
    QCOMPARE(launcher.launch(link, URLLauncherUtils::mapFailure()), allowed);
    QCOMPARE(fake.opened().size(), allowed ? 1 : 0);
}

void TestUrlLauncher::openHandsOverOnce_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");

    QTest::newRow("caller") << "caller"
                            << "987987987"
                            << "tel:987987987";
    QTest::newRow("map") << "map"
                         << ""
                         << "https://www.google.com/maps/search/?api=1&query=52.516085,13.387173";
    QTest::newRow("video") << "video"
                           << "abc"
                           << "https://m.youtube.com/watch?v=abc";
}

void TestUrlLauncher::openHandsOverOnce()
{
    QFETCH(QString, operation);
    QFETCH(QString, argument);
    QFETCH(QString, expected);

    URLLauncherUtils launcher;
    RecordingLinkOpener fake;
    launcher.setOpener(&fake);
    // Created before the call, so that a failure at any moment would be counted.
    QSignalSpy failed(&launcher, &URLLauncherUtils::failed);
    if (operation == QLatin1String("caller"))
        launcher.openCaller(argument);
    else if (operation == QLatin1String("map"))
        launcher.openMap();
    else
        launcher.openYoutubeVideo(argument);
    // Comparing with a one-element list checks both the link and that it was opened only once.
    QTRY_COMPARE(fake.opened(), QStringList{expected});
    QCOMPARE(fake.asked(), QStringList{expected});
    QCOMPARE(failed.size(), 0);
}

// A launch can fail at two points. An opener that refuses when asked is handed nothing, so
// "handedOver" is 0; one that accepts and then fails has already been given the link, so it is 1.
void TestUrlLauncher::failureLogsAndOpensNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("handedOver");

    QTest::newRow("no dialer") << "caller" << true << "Could not open the dialer." << 0;
    QTest::newRow("no map app") << "map" << true << "Could not open the map." << 0;
    QTest::newRow("no browser") << "video" << true << "Could not open the youtube." << 0;
    // The platform took the link and then failed: reported the same way.
    QTest::newRow("dialer failed while opening") << "caller" << false << "Could not open the dialer." << 1;
    QTest::newRow("map failed while opening") << "map" << false << "Could not open the map." << 1;
}

void TestUrlLauncher::failureLogsAndOpensNothing()
{
    QFETCH(QString, operation);
    QFETCH(bool, refuse);
    QFETCH(QString, message);
    QFETCH(int, handedOver);

    URLLauncherUtils launcher;
    RecordingLinkOpener fake;
    fake.setRefuse(refuse);
    // The opposite of the refusal flag, so each row meets exactly one of the two failures.
    fake.setFailOpen(!refuse);
    launcher.setOpener(&fake);
    QSignalSpy failed(&launcher, &URLLauncherUtils::failed);
    QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    if (operation == QLatin1String("caller"))
        launcher.openCaller(QStringLiteral("987987987"));
    else if (operation == QLatin1String("map"))
        launcher.openMap();
    else
        launcher.openYoutubeVideo(QStringLiteral("abc"));
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(), message);
    // The opener is asked once in both cases; only the number of links handed over differs.
    QCOMPARE(fake.asked().size(), 1);
    QCOMPARE(fake.opened().size(), handedOver);
}

// Between the two checks only the event loop runs, so it is the loop that carries out the launch.
void TestUrlLauncher::opensLaterOnTheEventLoop()
{
    URLLauncherUtils launcher;
    RecordingLinkOpener fake;
    launcher.setOpener(&fake);
    launcher.openMap();
    // The caller returns before the platform is asked.
    QVERIFY(fake.asked().isEmpty());
    QTRY_COMPARE(fake.opened().size(), 1);
}

// The tests above declare the fake after the launcher, so the fake is destroyed first. The
// launcher must then return to its default opener and not keep a pointer to a dead object.
void TestUrlLauncher::droppedOpenerFallsBackToPlatform()
{
    URLLauncherUtils launcher;
    // Read before any opener is set, to have the default one to compare with later.
    auto *platform = launcher.opener();
    {
        RecordingLinkOpener fake;
        launcher.setOpener(&fake);
        QCOMPARE(launcher.opener(), &fake);
    }
    QCOMPARE(launcher.opener(), platform);
    // Two null pointers would also pass the comparison above; the cast rules that out and checks
    // the type of the default opener.
    QVERIFY(qobject_cast<orvane::DesktopLinkOpener *>(platform));
}

QTEST_GUILESS_MAIN(TestUrlLauncher)
#include "tst_url_launcher.moc"
