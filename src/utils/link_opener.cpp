/*
 * Judges a link by its form alone, then leaves opening it to Qt's desktop services.
 */
#include "link_opener.h"

#include <QDesktopServices>

namespace orvane {

bool DesktopLinkOpener::canOpen(const QUrl &link)
{
    return link.isValid() && !link.scheme().isEmpty();
}

bool DesktopLinkOpener::open(const QUrl &link)
{
    return QDesktopServices::openUrl(link);
}

} // namespace orvane
