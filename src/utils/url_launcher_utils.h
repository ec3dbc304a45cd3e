#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class LinkOpener;

// Hands a link to the platform so that another app opens it: the dialer, a map search or a
// YouTube watch page. A link that cannot be opened fails with a message that only reaches
// the debug log; the screens never wait for the outcome.
//
// Links are built with QUrl/QUrlQuery from checked parts, and only tel: and https: links are
// ever handed over, so a value passed in cannot change what kind of link is opened.
class URLLauncherUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Who opens links; the platform's own opener unless a test sets another.
    Q_PROPERTY(orvane::LinkOpener *opener READ opener WRITE setOpener NOTIFY openerChanged)
public:
    explicit URLLauncherUtils(QObject *parent = nullptr);

    // The links. An empty QUrl when the value is refused.
    // "tel:" and the number without its blanks; only digits, blanks and one leading "+".
    [[nodiscard]] static QUrl callerLink(const QString &number);
    // The map search of the salon's fixed place.
    [[nodiscard]] static QUrl mapLink();
    // The mobile watch page with "v" set to the identifier.
    [[nodiscard]] static QUrl youtubeLink(const QString &id);
    // Schemes that may leave the app.
    [[nodiscard]] static bool isAllowedLink(const QUrl &link);

    static QString dialerFailure() { return QStringLiteral("Could not open the dialer."); }
    static QString mapFailure() { return QStringLiteral("Could not open the map."); }
    static QString youtubeFailure() { return QStringLiteral("Could not open the youtube."); }

    // Start a launch on the event loop and return at once.
    Q_INVOKABLE void openCaller(const QString &number);
    Q_INVOKABLE void openMap();
    Q_INVOKABLE void openYoutubeVideo(const QString &id);

    // The launch itself: checks, asks, opens. True when the platform took the link; otherwise
    // logs `failure` and emits failed().
    bool launch(const QUrl &link, const QString &failure);

    [[nodiscard]] LinkOpener *opener() const;
    void setOpener(LinkOpener *opener);

signals:
    void openerChanged();
    void failed(const QString &message);

private:
    void launchLater(const QUrl &link, const QString &failure);

    LinkOpener *m_desktop;
    QPointer<LinkOpener> m_opener;
};

} // namespace orvane
