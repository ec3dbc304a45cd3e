/*
 * Picks the phone or desktop layout once, at construction, from the environment variable or else
 * the build target, and keeps the answer in m_desktop. Test overrides sit in front of it, so
 * initialWindowSize() asks isDesktop() and follows them too. The static functions work from their
 * arguments and the build alone.
 */
#include "utils/platform.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

Q_LOGGING_CATEGORY(lcPlatform, "orvane.platform", QtInfoMsg)

namespace orvane {

Platform::Platform(QObject *parent)
    : QObject(parent), m_desktop(desktopFor(qEnvironmentVariable(kLayoutVariable), builtForDesktop()))
{
}

bool Platform::builtForDesktop()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS) || defined(Q_OS_WASM)
    return false;
#else
    return true;
#endif
}

bool Platform::desktopFor(const QString &layoutOverride, bool builtForDesktop)
{
    const QString value = layoutOverride.trimmed().toLower();
    if (value == QLatin1String("desktop"))
        return true;
    if (value == QLatin1String("phone"))
        return false;
    if (!value.isEmpty())
        qCWarning(lcPlatform) << kLayoutVariable << "is neither phone nor desktop:" << layoutOverride;
    return builtForDesktop;
}

QSize Platform::windowSizeFor(bool desktop, const QSize &available)
{
    const QSize wanted = desktop ? QSize(1280, 800) : QSize(450, 900);
    // Width and height are capped separately: 1280 × 800 on a 1024 × 1366 area gives 1024 × 800.
    // An empty area, as when there is no screen, leaves the wanted size whole.
    return available.isValid() && !available.isEmpty() ? wanted.boundedTo(available) : wanted;
}

bool Platform::isDesktop() const
{
    // Zero is a real override, meaning phone; only a negative value falls through to m_desktop.
    return m_desktopOverride >= 0 ? m_desktopOverride != 0 : m_desktop;
}

bool Platform::isBrowser() const
{
    if (m_browserOverride >= 0)
        return m_browserOverride != 0;
#ifdef Q_OS_WASM
    return true;
#else
    return false;
#endif
}

QSizeF Platform::initialWindowSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return QSizeF(windowSizeFor(isDesktop(), screen ? screen->availableSize() : QSize()));
}

void Platform::overrideForTesting(int desktop, int browser)
{
    m_desktopOverride = desktop;
    m_browserOverride = browser;
    emit platformChanged();
}

} // namespace orvane
