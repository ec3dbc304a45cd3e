/*
 * Checks video ids, builds thumbnail and player addresses from them, and decides where a video or
 * a navigation goes. The rules, playAction() and navigationAction(), are static and work from
 * their arguments; play() and allowNavigation() supply the platform state or the request and carry
 * out the outcome. What leaves the app goes through the launcher, as a video id from play() or as
 * an http or https address from openOutside(). Platform and launcher are held by weak pointers, so
 * each use tests for null.
 */
#include "ui/service/highlight_links.h"

#include "utils/link_opener.h"
#include "utils/platform.h"
#include "utils/url_launcher_utils.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcHighlights, "orvane.highlights", QtInfoMsg)

namespace {
// The web view's engine draws through OpenGL contexts shared with the scene graph; that has
// to be asked for before the application object exists.
void shareOpenGlContexts()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
} // namespace
// Runs during static initialization, ahead of main(), which is what puts the attribute in place
// before the application object exists.
Q_CONSTRUCTOR_FUNCTION(shareOpenGlContexts)

namespace orvane {

namespace {
const QString kPlayerHost = QStringLiteral("www.youtube.com");
const QString kEmbedPath = QStringLiteral("/embed/");
} // namespace

HighlightLinks::HighlightLinks(Platform *platform, URLLauncherUtils *launcher, QObject *parent)
    : QObject(parent), m_platform(platform), m_launcher(launcher)
{
}

HighlightLinks *HighlightLinks::create(QQmlEngine *engine, QJSEngine *)
{
    // Asking the engine for its singletons makes this object share the instances QML uses, instead
    // of creating a second pair with state of its own.
    auto *platform = engine->singletonInstance<Platform *>(qmlTypeId("Orvane.Shared", 1, 0, "Platform"));
    auto *launcher =
        engine->singletonInstance<URLLauncherUtils *>(qmlTypeId("Orvane.Shared", 1, 0, "URLLauncherUtils"));
    // Created without a parent: the QML engine takes ownership of what a singleton's create()
    // returns.
    return new HighlightLinks(platform, launcher);
}

bool HighlightLinks::isValidVideoId(const QString &id)
{
    // Compiled once and kept, since every address built here and both rules run this check.
    static const QRegularExpression kId(QStringLiteral("^[A-Za-z0-9_-]{11}$"));
    return kId.match(id).hasMatch();
}

QUrl HighlightLinks::thumbnailUrl(const QString &id)
{
    // The id is tested before it is placed in the path, so a malformed one yields an empty QUrl
    // rather than a wrong address.
    if (!isValidVideoId(id))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral("img.youtube.com"));
    url.setPath(QStringLiteral("/vi/%1/0.jpg").arg(id));
    return url;
}

QList<QPair<QString, QString>> HighlightLinks::playerParameters()
{
    return {
        {QStringLiteral("autoplay"), QStringLiteral("1")}, // starts as soon as it is ready
        {QStringLiteral("mute"), QStringLiteral("0")},
        {QStringLiteral("controls"), QStringLiteral("1")},
        {QStringLiteral("fs"), QStringLiteral("1")}, // full-screen button
        {QStringLiteral("playsinline"), QStringLiteral("1")},
        {QStringLiteral("cc_load_policy"), QStringLiteral("1")}, // captions on
        {QStringLiteral("cc_lang_pref"), QStringLiteral("en")},
        {QStringLiteral("hl"), QStringLiteral("en")},            // player interface language
        {QStringLiteral("disablekb"), QStringLiteral("1")},      // keyboard controls off
        {QStringLiteral("iv_load_policy"), QStringLiteral("1")}, // annotations shown
        {QStringLiteral("rel"), QStringLiteral("1")},            // related videos from any channel
        {QStringLiteral("loop"), QStringLiteral("0")},
        {QStringLiteral("start"), QStringLiteral("0")},
        {QStringLiteral("color"), QStringLiteral("white")},   // progress bar
        {QStringLiteral("enablejsapi"), QStringLiteral("1")}, // script interface
    };
}

QUrl HighlightLinks::playerUrl(const QString &id)
{
    if (!isValidVideoId(id))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(kPlayerHost);
    url.setPath(kEmbedPath + id);
    QUrlQuery query;
    query.setQueryItems(playerParameters());
    url.setQuery(query);
    return url;
}

HighlightLinks::PlayAction HighlightLinks::playAction(bool desktop, bool browser, const QString &id)
{
    if (!isValidVideoId(id))
        return NoAction;
    // Tested before desktop, so a browser running on a desktop machine still gets the app's
    // player: desktop true and browser true give OpenPlayer.
    if (browser)
        return OpenPlayer;
    return desktop ? OpenOutside : OpenPlayer;
}

bool HighlightLinks::play(const QString &id)
{
    // Without a Platform object the build target decides, and the browser flag below falls back to
    // false.
    const bool desktop = m_platform ? m_platform->isDesktop() : Platform::builtForDesktop();
    const bool browser = m_platform && m_platform->isBrowser();
    switch (playAction(desktop, browser, id)) {
    case OpenOutside:
        if (m_launcher)
            m_launcher->openYoutubeVideo(id);
        // False although the video was handed over: the result only tells the caller whether to
        // show the player page, not whether anything opened.
        return false;
    case OpenPlayer:
        return true;
    case NoAction:
        break;
    }
    return false;
}

bool HighlightLinks::isPlayerAddress(const QUrl &url, const QString &id)
{
    // port(443) returns 443 when the address names no port, so both the bare host and an explicit
    // :443 match. The query is not compared, so the player's page may reload itself with other
    // parameters. Host and path must match in full; a longer path after the id is another address.
    return isValidVideoId(id) && url.scheme() == QLatin1String("https") && url.host() == kPlayerHost &&
           url.port(443) == 443 && url.userInfo().isEmpty() && url.path() == kEmbedPath + id;
}

HighlightLinks::NavigationAction HighlightLinks::navigationAction(const QUrl &url, const QString &id,
                                                                  bool mainFrame, bool linkClicked)
{
    // Comes before the click test, so a followed link that leads to the same video's player loads
    // in place.
    if (mainFrame && isPlayerAddress(url, id))
        return Allow;
    const bool secure = url.scheme() == QLatin1String("https");
    // Clicks are judged ahead of the sub-frame rule: an https link clicked inside a sub-frame
    // opens outside instead of loading there. A click on any other scheme, such as mailto, is
    // refused outright.
    if (linkClicked)
        return secure || url.scheme() == QLatin1String("http") ? RefuseAndOpenOutside : Refuse;
    // Left are navigations nobody clicked. A sub-frame loading an https page is allowed; a main
    // frame redirected to another address is refused, and so is about:blank in either kind of
    // frame, as its scheme is not https.
    return !mainFrame && secure ? Allow : Refuse;
}

bool HighlightLinks::allowNavigation(const QUrl &url, const QString &id, bool mainFrame, bool linkClicked)
{
    const NavigationAction action = navigationAction(url, id, mainFrame, linkClicked);
    // The result of opening is not used: the view must not load the address even when the system
    // could not open it.
    if (action == RefuseAndOpenOutside)
        openOutside(url);
    return action == Allow;
}

QStringList HighlightLinks::videos()
{
    return {QStringLiteral("K-L1PNLLLFw"), QStringLiteral("OOODXJX3QIg"), QStringLiteral("otJsz68bsuQ"),
            QStringLiteral("ZSoMOnPrbvo")};
}

QStringList HighlightLinks::highlightList(const QStringList &videos, int repeats)
{
    QStringList list;
    // Whole copies are appended, so the order repeats: two videos a, b with repeats 3 give a, b,
    // a, b, a, b. Zero or negative repeats give an empty list.
    for (int i = 0; i < repeats; ++i)
        list.append(videos);
    return list;
}

bool HighlightLinks::webViewCanRun()
{
    return QQuickWindow::graphicsApi() != QSGRendererInterface::Software &&
           QGuiApplication::platformName() != QLatin1String("offscreen") &&
           QGuiApplication::platformName() != QLatin1String("minimal");
}

bool HighlightLinks::openOutside(const QUrl &url)
{
    const QString scheme = url.scheme();
    // The scheme is tested here because navigationAction() is not the only way in: QML can call
    // this method directly.
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        qCDebug(lcHighlights) << "refused to open" << url;
        return false;
    }
    LinkOpener *opener = m_launcher ? m_launcher->opener() : nullptr;
    // Evaluated left to right, so open() is tried only once the opener exists and canOpen() has
    // agreed. A missing launcher ends here as a failure too.
    if (!opener || !opener->canOpen(url) || !opener->open(url)) {
        qCDebug(lcHighlights) << "could not open" << url;
        return false;
    }
    return true;
}

void HighlightLinks::pageMessage(const QString &message, int line, const QString &source)
{
    qCDebug(lcHighlights).noquote() << "page:" << message << QStringLiteral("(%1:%2)").arg(source).arg(line);
}

} // namespace orvane
