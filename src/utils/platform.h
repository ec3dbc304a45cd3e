#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Which layout values apply: the desktop ones on Windows, Linux and macOS, the phone ones on
// phones and in the browser. ORVANE_LAYOUT=phone|desktop forces one for tests and screenshots.
class Platform : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDesktop READ isDesktop NOTIFY platformChanged)
    Q_PROPERTY(bool isBrowser READ isBrowser NOTIFY platformChanged)
public:
    explicit Platform(QObject *parent = nullptr);

    [[nodiscard]] bool isDesktop() const;
    [[nodiscard]] bool isBrowser() const;

    // The size the app's window opens at on this screen.
    [[nodiscard]] Q_INVOKABLE QSizeF initialWindowSize() const;

    // For tests only: -1 restores the answer the process started with.
    Q_INVOKABLE void overrideForTesting(int desktop, int browser = -1);

    static constexpr const char *kLayoutVariable = "ORVANE_LAYOUT";
    [[nodiscard]] static bool builtForDesktop();
    // The layout an ORVANE_LAYOUT value asks for; empty or unknown keeps the build's own.
    [[nodiscard]] static bool desktopFor(const QString &layoutOverride, bool builtForDesktop);
    // 1280 × 800 on a desktop and 450 × 900 otherwise, never larger than the available area.
    [[nodiscard]] static QSize windowSizeFor(bool desktop, const QSize &available);

signals:
    void platformChanged();

private:
    bool m_desktop;
    int m_desktopOverride = -1;
    int m_browserOverride = -1;
};

} // namespace orvane
