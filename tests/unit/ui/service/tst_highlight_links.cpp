#include "recording_link_opener.h"
#include "ui/service/highlight_links.h"
#include "utils/platform.h"
#include "utils/url_launcher_utils.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrlQuery>

using namespace orvane;

// Stands in for the system's URL handler: records what the app hands over.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot, because QDesktopServices calls its handler by name through the meta-object
    // system.
    void open(const QUrl &url) { opened.append(url); }
};

namespace {

// The app's wiring in small: the platform, the launcher with a recording opener, the links.
struct Wiring {
    Platform platform;
    URLLauncherUtils launcher;
    RecordingLinkOpener opener;
    // Members are initialised in the order they are declared, so platform and launcher must stay
    // above links, which is given their addresses.
    HighlightLinks links{&platform, &launcher};
    // With the recording opener in place, a launch is noted down and does not start a real
    // browser.
    Wiring() { launcher.setOpener(&opener); }
};

} // namespace

class TstHighlightLinks : public QObject {
    Q_OBJECT

private slots:
    void videoIdentifier_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valid");
        // A valid identifier has exactly 11 characters, each an ASCII letter, a digit, '-' or '_'.
        QTest::newRow("K-L1PNLLLFw") << "K-L1PNLLLFw" << true;
        QTest::newRow("underscore and digits") << "a_b-c123XYZ" << true;
        QTest::newRow("ten characters") << "K-L1PNLLLF" << false;
        QTest::newRow("twelve characters") << "K-L1PNLLLFww" << false;
        QTest::newRow("empty") << "" << false;
        // From here on the rows have the right length of 11, so they fail for a single reason: a
        // character outside the permitted set. A check of length alone would accept them all.
        QTest::newRow("slash") << "K-L1PN/LLFw" << false;
        QTest::newRow("query") << "K-L1?v=LLFw" << false;
        QTest::newRow("dot dot") << "../../Lxxxx" << false;
        QTest::newRow("blank") << "K-L1PNLLLF " << false;
        // A Unicode-aware letter test would accept this character, so the check has to be limited
        // to ASCII.
        QTest::newRow("non-ASCII letter") << QStringLiteral("K-L1PNLLLF\u00e9") << false;
    }
    void videoIdentifier()
    {
        QFETCH(QString, id);
        QFETCH(bool, valid);
        QCOMPARE(HighlightLinks::isValidVideoId(id), valid);
        // A malformed identifier never reaches an address.
        QCOMPARE(HighlightLinks::thumbnailUrl(id).isEmpty(), !valid);
        QCOMPARE(HighlightLinks::playerUrl(id).isEmpty(), !valid);
        if (!valid) {
            // The identifier is judged before the platform: desktop, phone and browser build all
            // answer NoAction.
            QCOMPARE(HighlightLinks::playAction(true, false, id), HighlightLinks::NoAction);
            QCOMPARE(HighlightLinks::playAction(false, false, id), HighlightLinks::NoAction);
            QCOMPARE(HighlightLinks::playAction(false, true, id), HighlightLinks::NoAction);
        }
    }

    void thumbnail_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("K-L1PNLLLFw") << "K-L1PNLLLFw";
        QTest::newRow("OOODXJX3QIg") << "OOODXJX3QIg";
    }
    void thumbnail()
    {
        QFETCH(QString, id);
        // Compared as a whole URL, so a change of scheme, host, path or picture name shows up
        // here.
        QCOMPARE(HighlightLinks::thumbnailUrl(id),
                 QUrl(QStringLiteral("https://img.youtube.com/vi/%1/0.jpg").arg(id)));
    }

    void playerParameters_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each row checks one parameter of the same player address, so a failure names the
        // parameter that changed.
        QTest::newRow("starts at once") << "autoplay"
                                        << "1";
        QTest::newRow("not muted") << "mute"
                                   << "0";
        QTest::newRow("controls shown") << "controls"
                                        << "1";
        QTest::newRow("full-screen button") << "fs"
                                            << "1";
        QTest::newRow("plays inline") << "playsinline"
                                      << "1";
        QTest::newRow("captions on") << "cc_load_policy"
                                     << "1";
        QTest::newRow("caption language") << "cc_lang_pref"
                                          << "en";
        QTest::newRow("interface language") << "hl"
                                            << "en";
        QTest::newRow("keyboard off") << "disablekb"
                                      << "1";
        QTest::newRow("annotations shown") << "iv_load_policy"
                                           << "1";
        QTest::newRow("related from any channel") << "rel"
                                                  << "1";
        QTest::newRow("no loop") << "loop"
                                 << "0";
        QTest::newRow("from the start") << "start"
                                        << "0";
        QTest::newRow("white progress bar") << "color"
                                            << "white";
        QTest::newRow("script interface") << "enablejsapi"
                                          << "1";
    }
    void playerParameters()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QUrl url = HighlightLinks::playerUrl(QStringLiteral("otJsz68bsuQ"));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), QStringLiteral("www.youtube.com"));
        QCOMPARE(url.path(), QStringLiteral("/embed/otJsz68bsuQ"));
        const QUrlQuery query(url);
        QVERIFY2(query.hasQueryItem(key), qPrintable(key));
        QCOMPARE(query.queryItemValue(key), value);
        // queryItemValue returns the first match and would hide a second, conflicting value for
        // the same key; this makes sure the key appears once.
        QCOMPARE(query.allQueryItemValues(key).size(), 1);
    }

    // The play rule per platform, through the platform's test override.
    void playRule_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("browser");
        QTest::addColumn<int>("action");
        QTest::newRow("desktop: watch page outside") << 1 << 0 << int(HighlightLinks::OpenOutside);
        QTest::newRow("browser build: player page") << 0 << 1 << int(HighlightLinks::OpenPlayer);
        QTest::newRow("phone: player page") << 0 << 0 << int(HighlightLinks::OpenPlayer);
    }
    void playRule()
    {
        QFETCH(int, desktop);
        QFETCH(int, browser);
        QFETCH(int, action);
        Platform platform;
        // Fixes the answers of isDesktop and isBrowser, so the rule can be tested for each
        // platform whatever machine runs the test.
        platform.overrideForTesting(desktop, browser);
        QCOMPARE(int(HighlightLinks::playAction(platform.isDesktop(), platform.isBrowser(),
                                                QStringLiteral("K-L1PNLLLFw"))),
                 action);
    }

    // The play rule carried out: what leaves the app, and whether the caller shows the player.
    void play_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("browser");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("player");
        const QString valid = QStringLiteral("K-L1PNLLLFw");
        const QString malformed = QStringLiteral("K-L1?v=LLFw");
        // play returns false here although something was opened: its result only says whether the
        // caller should show the player. The opened list tells this case from a malformed
        // identifier, which also returns false.
        QTest::newRow("desktop: the watch page outside")
            << 1 << 0 << valid << QStringList{"https://m.youtube.com/watch?v=K-L1PNLLLFw"} << false;
        QTest::newRow("desktop, malformed: nothing") << 1 << 0 << malformed << QStringList{} << false;
        QTest::newRow("phone: the player page") << 0 << 0 << valid << QStringList{} << true;
        QTest::newRow("phone, malformed: nothing") << 0 << 0 << malformed << QStringList{} << false;
        QTest::newRow("browser build: the player page") << 0 << 1 << valid << QStringList{} << true;
        QTest::newRow("browser build, malformed: nothing") << 0 << 1 << malformed << QStringList{} << false;
        // Being a browser build outweighs being desktop: with both set, the player page is shown
        // and nothing is opened outside.
        QTest::newRow("browser build at desktop size: the player page")
            << 1 << 1 << valid << QStringList{} << true;
    }
    void play()
    {
        QFETCH(int, desktop);
        QFETCH(int, browser);
        QFETCH(QString, id);
        QFETCH(QStringList, opened);
        QFETCH(bool, player);
        Wiring wiring;
        wiring.platform.overrideForTesting(desktop, browser);
        QCOMPARE(wiring.links.play(id), player);
        // The launch itself waits for the event loop, so the tap returns at once.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(wiring.opener.opened(), opened);
    }

    void navigation_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("linkClicked");
        QTest::addColumn<int>("action");
        const QString id = QStringLiteral("K-L1PNLLLFw");
        const QUrl player = HighlightLinks::playerUrl(id);
        // Ties the two functions together: if playerUrl built an address that navigationAction did
        // not recognise, the view would refuse its own first page.
        QTest::newRow("the player") << player << true << false << int(HighlightLinks::Allow);
        // The query does not count in the comparison; scheme, host, port and path do, as the
        // following rows show one at a time.
        QTest::newRow("the player without parameters") << QUrl("https://www.youtube.com/embed/K-L1PNLLLFw")
                                                       << true << false << int(HighlightLinks::Allow);
        // The host is right, but the path names a different video than the one the view was opened
        // for.
        QTest::newRow("another video's player") << QUrl("https://www.youtube.com/embed/OOODXJX3QIg") << true
                                                << false << int(HighlightLinks::Refuse);
        QTest::newRow("plain http player") << QUrl("http://www.youtube.com/embed/K-L1PNLLLFw") << true
                                           << false << int(HighlightLinks::Refuse);
        QTest::newRow("player address on another port")
            << QUrl("https://www.youtube.com:8443/embed/K-L1PNLLLFw") << true << false
            << int(HighlightLinks::Refuse);
        QTest::newRow("look-alike host") << QUrl("https://www.youtube.com.example.org/embed/K-L1PNLLLFw")
                                         << true << false << int(HighlightLinks::Refuse);
        QTest::newRow("redirect elsewhere")
            << QUrl("https://example.org/") << true << false << int(HighlightLinks::Refuse);
        // A followed link to a web page is sent outside even when it stays on the player's own
        // host, so the view never turns into a general browser.
        QTest::newRow("followed link to the watch page")
            << QUrl("https://www.youtube.com/watch?v=K-L1PNLLLFw") << true << true
            << int(HighlightLinks::RefuseAndOpenOutside);
        // The click matters more than the frame: without it, an https page in a sub-frame would be
        // allowed to load.
        QTest::newRow("followed link in a sub-frame")
            << QUrl("https://example.org/") << false << true << int(HighlightLinks::RefuseAndOpenOutside);
        // A click does not widen the schemes: file and javascript links are refused and not handed
        // to the system either.
        QTest::newRow("followed link to a file")
            << QUrl("file:///etc/passwd") << true << true << int(HighlightLinks::Refuse);
        QTest::newRow("followed javascript link")
            << QUrl("javascript:alert(1)") << true << true << int(HighlightLinks::Refuse);
        // Sub-frames that load by themselves need https but no particular host or path, because
        // the player brings in frames of its own.
        QTest::newRow("secure sub-frame of the player") << QUrl("https://www.youtube.com/s/player/frame.html")
                                                        << false << false << int(HighlightLinks::Allow);
        QTest::newRow("plain http sub-frame")
            << QUrl("http://example.org/") << false << false << int(HighlightLinks::Refuse);
    }
    void navigation()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, mainFrame);
        QFETCH(bool, linkClicked);
        QFETCH(int, action);
        QCOMPARE(
            int(HighlightLinks::navigationAction(url, QStringLiteral("K-L1PNLLLFw"), mainFrame, linkClicked)),
            action);
        // Carried out: only the view's own pages load, and a followed link reaches the opener.
        Wiring wiring;
        // Refuse and RefuseAndOpenOutside both come back as false, so the opener's list below has
        // to tell them apart.
        QCOMPARE(wiring.links.allowNavigation(url, QStringLiteral("K-L1PNLLLFw"), mainFrame, linkClicked),
                 action == HighlightLinks::Allow);
        // No posted events need to be sent first, unlike in play(): the link has been handed over
        // by the time allowNavigation returns.
        QCOMPARE(wiring.opener.opened(), action == HighlightLinks::RefuseAndOpenOutside
                                             ? QStringList{QString::fromUtf8(url.toEncoded())}
                                             : QStringList{});
    }

    // Only web addresses leave the app. Through the platform's opener the system handler sees
    // exactly what was built; with a test's opener in its place, that one sees it and the
    // system nothing.
    void openOutside_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("handed");
        QTest::newRow("https") << QUrl("https://www.youtube.com/watch?v=K-L1PNLLLFw") << true;
        QTest::newRow("http") << QUrl("http://example.org/") << true;
        QTest::newRow("file") << QUrl("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QUrl("javascript:alert(1)") << false;
        QTest::newRow("empty") << QUrl() << false;
    }
    void openOutside()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, handed);
        UrlCatcher catcher;
        // The file and javascript schemes are caught as well, so an address wrongly let through
        // would land in the catcher and fail the test, and not reach the real system.
        for (const char *scheme : {"https", "http", "file", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
        Platform platform;
        // No opener is set yet, so the first half goes through the launcher's default route to
        // QDesktopServices.
        URLLauncherUtils launcher;
        HighlightLinks links(&platform, &launcher);
        QCOMPARE(links.openOutside(url), handed);
        QCOMPARE(catcher.opened, handed ? QList<QUrl>{url} : QList<QUrl>{});

        // Emptied so that the last check sees only what happens after the opener is swapped.
        catcher.opened.clear();
        RecordingLinkOpener opener;
        launcher.setOpener(&opener);
        QCOMPARE(links.openOutside(url), handed);
        QCOMPARE(opener.opened(), handed ? QStringList{QString::fromUtf8(url.toEncoded())} : QStringList{});
        QVERIFY(catcher.opened.isEmpty());
        // Handlers are registered for the whole process and not for this launcher, so the four
        // schemes are released again for the tests that follow.
        for (const char *scheme : {"https", "http", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // No app takes the link, or the platform fails to open it: reported, never retried.
    void openOutsideFails_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QStringList>("opened");
        // Here the opener declines when asked, so nothing reaches opened(). In the next row it
        // accepts, the address is recorded as opened, and the opening itself fails.
        QTest::newRow("no app for it") << true << QStringList{};
        QTest::newRow("the platform fails") << false << QStringList{"https://example.org/"};
    }
    void openOutsideFails()
    {
        QFETCH(bool, refuse);
        QFETCH(QStringList, opened);
        Wiring wiring;
        wiring.opener.setRefuse(refuse);
        wiring.opener.setFailOpen(!refuse);
        QVERIFY(!wiring.links.openOutside(QUrl(QStringLiteral("https://example.org/"))));
        // A single entry shows that one attempt was made in both cases; a retry would add a
        // second.
        QCOMPARE(wiring.opener.asked(), QStringList{"https://example.org/"});
        QCOMPARE(wiring.opener.opened(), opened);
    }

    void highlightList()
    {
        const QStringList list = HighlightLinks::highlightList(HighlightLinks::videos(), 4);
        // Four videos, four times over: 4 * 4 = 16 entries.
        QCOMPARE(list.size(), 16);
        const QStringList four{"K-L1PNLLLFw", "OOODXJX3QIg", "otJsz68bsuQ", "ZSoMOnPrbvo"};
        // The whole list repeats, not each video in turn: entry 5 is four.at(1), whereas four
        // copies of each in a row would also put that video at entry 4. The 4 in the modulus is
        // the number of videos, which happens to equal the number of repeats.
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(list.at(i), four.at(i % 4));
    }
};

QTEST_MAIN(TstHighlightLinks)
#include "tst_highlight_links.moc"
