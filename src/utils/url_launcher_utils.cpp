/*
 * Builds tel: and https: links and passes them to a LinkOpener. The open functions build a link at
 * once but queue its launch, so a refused value also travels on as an empty QUrl and is reported
 * from launch(). Callers learn of a failure through failed(), not from a return value.
 */
#include "url_launcher_utils.h"

#include "link_opener.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrlQuery>

namespace orvane {

Q_LOGGING_CATEGORY(lcLinks, "orvane.links")

namespace {

// The salon's place; written in its shortest decimal form.
constexpr auto kMapQuery = "52.516085,13.387173";

} // namespace

// m_desktop is declared before m_opener, so it is already set when m_opener copies it. As a child
// of this object it lives as long as the launcher.
URLLauncherUtils::URLLauncherUtils(QObject *parent)
    : QObject(parent), m_desktop(new DesktopLinkOpener(this)), m_opener(m_desktop)
{
}

QUrl URLLauncherUtils::callerLink(const QString &number)
{
    static const QRegularExpression allowed(QStringLiteral("^\\+?[0-9 ]*$"));
    QString digits = number;
    digits.remove(QLatin1Char(' '));
    // The pattern also matches an empty string, blanks alone and a lone "+", so these are turned
    // away here. "+49 30 12" gives tel:+493012, while " +49" is refused because the plus must come
    // first.
    if (!allowed.match(number).hasMatch() || digits.isEmpty() || digits == QLatin1String("+"))
        return {};
    QUrl link;
    link.setScheme(QStringLiteral("tel"));
    link.setPath(digits);
    return link;
}

QUrl URLLauncherUtils::mapLink()
{
    QUrl link;
    link.setScheme(QStringLiteral("https"));
    link.setHost(QStringLiteral("www.google.com"));
    link.setPath(QStringLiteral("/maps/search/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("query"), QString::fromLatin1(kMapQuery));
    link.setQuery(query);
    return link;
}

QUrl URLLauncherUtils::youtubeLink(const QString &id)
{
    QUrl link;
    link.setScheme(QStringLiteral("https"));
    link.setHost(QStringLiteral("m.youtube.com"));
    link.setPath(QStringLiteral("/watch"));
    // Encoded in full, so "&", "#" or "+" in the identifier stay part of its value.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QString::fromLatin1(QUrl::toPercentEncoding(id)));
    link.setQuery(query);
    return link;
}

bool URLLauncherUtils::isAllowedLink(const QUrl &link)
{
    if (!link.isValid())
        return false;
    const QString scheme = link.scheme();
    if (scheme == QLatin1String("tel"))
        return !link.path().isEmpty() && link.host().isEmpty();
    return scheme == QLatin1String("https") && !link.host().isEmpty();
}

void URLLauncherUtils::openCaller(const QString &number)
{
    launchLater(callerLink(number), dialerFailure());
}

void URLLauncherUtils::openMap()
{
    launchLater(mapLink(), mapFailure());
}

void URLLauncherUtils::openYoutubeVideo(const QString &id)
{
    launchLater(youtubeLink(id), youtubeFailure());
}

void URLLauncherUtils::launchLater(const QUrl &link, const QString &failure)
{
    // With this as the context object, the queued call is dropped if the launcher is destroyed
    // first. The link and message are captured by value because the caller's references are gone
    // by then.
    QMetaObject::invokeMethod(
        this, [this, link, failure] { launch(link, failure); }, Qt::QueuedConnection);
}

bool URLLauncherUtils::launch(const QUrl &link, const QString &failure)
{
    // The QPointer turns null when a set opener is destroyed, and the platform's own then takes
    // over.
    LinkOpener *opener = m_opener ? m_opener.data() : m_desktop;
    // Short-circuiting keeps the order: the opener is asked only about an allowed link, and opens
    // only what it said it can.
    const bool ok = isAllowedLink(link) && opener->canOpen(link) && opener->open(link);
    if (!ok) {
        qCDebug(lcLinks).noquote() << failure;
        emit failed(failure);
    }
    return ok;
}

LinkOpener *URLLauncherUtils::opener() const
{
    return m_opener ? m_opener.data() : m_desktop;
}

void URLLauncherUtils::setOpener(LinkOpener *opener)
{
    // Null is replaced before the comparison, so resetting an opener that is already the default
    // emits nothing.
    if (!opener)
        opener = m_desktop;
    if (m_opener == opener)
        return;
    m_opener = opener;
    emit openerChanged();
}

} // namespace orvane
