/*
 * Keeps the selected tab of the home shell and derives title and body from it; titleFor(),
 * bodyFor() and labels() must agree on one order, 0 Home to 3 Settings.
 */
#include "ui/home/home_controller.h"

namespace orvane {

void HomeController::setSelectedTab(int tab)
{
    if (m_selectedTab == tab)
        return;
    m_selectedTab = tab;
    emit selectedTabChanged();
}

QString HomeController::titleFor(int tab)
{
    switch (tab) {
    case 1:
        return tr("Appointment");
    case 2:
        return tr("Notification");
    case 3:
        return tr("Settings");
    default:
        return tr("Home");
    }
}

int HomeController::bodyFor(int tab)
{
    return (tab >= 1 && tab <= 3) ? tab : Dashboard;
}

QStringList HomeController::labels()
{
    return {tr("Home"), tr("Appointment"), tr("Notification"), tr("Settings")};
}

} // namespace orvane
