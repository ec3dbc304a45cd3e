/*
 * Turns route names into page values; an empty name also gives the empty page.
 */
#include "utils/routes.h"

#include "utils/slide_route.h"

namespace orvane {

int Routes::pageForName(const QString &name)
{
    return name == initialRoute() ? SplashPage : EmptyPage;
}

int Routes::fadeThroughKind()
{
    return RouteKind::FadeThrough;
}

} // namespace orvane
