/*
 * Keeps the picked path and two section flags and signals their changes. An empty path is ignored,
 * so setPicked cannot bring the packaged picture back.
 */
#include "ui/profile/profile_controller.h"

namespace orvane {

QUrl ProfileController::pictureSource() const
{
    // The stored path is a plain file path, so it needs fromLocalFile to become a URL.
    return m_pickedPath.isEmpty() ? QUrl(QString::fromLatin1(kPackagedPicture))
                                  : QUrl::fromLocalFile(m_pickedPath);
}

void ProfileController::setPicked(const QString &path)
{
    if (path.isEmpty() || path == m_pickedPath)
        return;
    m_pickedPath = path;
    emit pictureChanged();
}

void ProfileController::toggleProfileDetails()
{
    m_profileDetailsExpanded = !m_profileDetailsExpanded;
    emit profileDetailsExpandedChanged();
}

void ProfileController::toggleAddressDetails()
{
    m_addressDetailsExpanded = !m_addressDetailsExpanded;
    emit addressDetailsExpandedChanged();
}

} // namespace orvane
