#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace orvane {

class Platform;
class URLLauncherUtils;

// The YouTube addresses of the highlight videos, and the rule that decides how one plays.
// An identifier that is not a well-formed video identifier never reaches an address. Links
// leave the app through the launcher's link opener, the one tests replace.
class HighlightLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum PlayAction {
        NoAction,    // a malformed identifier: nothing happens
        OpenOutside, // the watch page, in the system's browser or YouTube app
        OpenPlayer,  // the app's own player page
    };
    Q_ENUM(PlayAction)

    enum NavigationAction {
        Allow,
        Refuse,
        RefuseAndOpenOutside, // a link the user followed: the system browser shows it
    };
    Q_ENUM(NavigationAction)

    HighlightLinks(Platform *platform, URLLauncherUtils *launcher, QObject *parent = nullptr);

    // The engine's own Platform and URLLauncherUtils singletons serve it.
    static HighlightLinks *create(QQmlEngine *engine, QJSEngine *);

    // Eleven characters of A-Z, a-z, 0-9, '_' and '-'.
    [[nodiscard]] Q_INVOKABLE static bool isValidVideoId(const QString &id);
    // https://img.youtube.com/vi/<id>/0.jpg; empty for a malformed identifier.
    [[nodiscard]] Q_INVOKABLE static QUrl thumbnailUrl(const QString &id);
    // The embedded player with every player parameter; empty for a malformed identifier.
    [[nodiscard]] Q_INVOKABLE static QUrl playerUrl(const QString &id);
    // The player parameters in the order they are sent.
    [[nodiscard]] static QList<QPair<QString, QString>> playerParameters();

    // The highlight play rule: a browser build (where the system cannot be told) and the
    // phones play in the app; a desktop opens the watch page outside it.
    [[nodiscard]] Q_INVOKABLE static orvane::HighlightLinks::PlayAction playAction(bool desktop, bool browser,
                                                                                   const QString &id);
    // The play rule carried out on this platform: the watch page is handed to the system here.
    // True when the caller is to show the app's own player page.
    Q_INVOKABLE bool play(const QString &id);

    // What the player's web view does with a navigation: the main frame stays on the
    // embedded player of `id`, sub-frames of the player load secure pages only, and a link the
    // user followed away from the player opens outside the app.
    [[nodiscard]] Q_INVOKABLE static orvane::HighlightLinks::NavigationAction
    navigationAction(const QUrl &url, const QString &id, bool mainFrame, bool linkClicked);
    [[nodiscard]] Q_INVOKABLE static bool isPlayerAddress(const QUrl &url, const QString &id);
    // The navigation rule carried out: true when the view may load `url`; a link the user
    // followed elsewhere is handed to the system here.
    Q_INVOKABLE bool allowNavigation(const QUrl &url, const QString &id, bool mainFrame, bool linkClicked);

    // The four highlight videos.
    [[nodiscard]] Q_INVOKABLE static QStringList videos();
    // The sixteen entries of the highlights list: the four videos four times over.
    [[nodiscard]] Q_INVOKABLE static QStringList highlightList(const QStringList &videos, int repeats);

    // Whether a web view can draw here: not on the software renderer or without a display.
    [[nodiscard]] Q_INVOKABLE static bool webViewCanRun();
    // Hands a web address (only http and https) to the link opener; false when refused or failed.
    Q_INVOKABLE bool openOutside(const QUrl &url);
    // A console message of the player's page (YouTube's scripts, or the engine's own page when
    // offline): not the app's to show, so at debug level in orvane.highlights.
    Q_INVOKABLE static void pageMessage(const QString &message, int line, const QString &source);

private:
    QPointer<Platform> m_platform;
    QPointer<URLLauncherUtils> m_launcher;
};

} // namespace orvane
