/*
 * Stores the notifications switch and, on a real change only, signals it and asks for a message.
 */
#include "ui/settings/settings_controller.h"

namespace orvane {

void SettingsController::setNotificationsOn(bool on)
{
    if (on == m_notificationsOn)
        return;
    m_notificationsOn = on;
    emit notificationsOnChanged();
    emit messageRequested(on ? tr("Notification On") : tr("Notification Off"));
}

} // namespace orvane
