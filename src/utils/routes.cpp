#include "utils/routes.h"

#include "utils/slide_route.h"

#include <QtQml/qqml.h>

namespace orvane {

int Routes::pageForName(const QString &name)
{
    return name == initialRoute() ? SplashPage : EmptyPage;
}

int Routes::fadeThroughKind()
{
    return RouteKind::FadeThrough;
}

Platform::Platform(QObject *parent) : QObject(parent) {}

bool Platform::isWindowsDesktop() const
{
    if (m_windowsOverride >= 0)
        return m_windowsOverride != 0;
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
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

void Platform::overrideForTesting(int windowsDesktop, int browser)
{
    m_windowsOverride = windowsDesktop;
    m_browserOverride = browser;
    emit platformChanged();
}

ContextX::ContextX(QObject *parent) : QObject(parent) {}

void ContextX::setSize(double width, double height)
{
    if (qFuzzyCompare(width + 1, m_width + 1) && qFuzzyCompare(height + 1, m_height + 1))
        return;
    m_width = width;
    m_height = height;
    emit sizeChanged();
}

} // namespace orvane
