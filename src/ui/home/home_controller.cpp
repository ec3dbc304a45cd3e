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
        return QStringLiteral("Appointment");
    case 2:
        return QStringLiteral("Notification");
    case 3:
        return QStringLiteral("Settings");
    default:
        return QStringLiteral("Home");
    }
}

int HomeController::bodyFor(int tab)
{
    return (tab >= 1 && tab <= 3) ? tab : Dashboard;
}

QStringList HomeController::labels()
{
    return {QStringLiteral("Home"), QStringLiteral("Appointment"), QStringLiteral("Notification"),
            QStringLiteral("Settings")};
}

} // namespace orvane
