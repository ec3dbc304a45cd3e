/*
 * Holds the selected tab and maps tab numbers to fixed, untranslated titles and to bodies. Any
 * number is stored as given, so 7 stays selected while title and body fall back to those of tab 0.
 */
#include "ui/home/home_state.h"

namespace orvane {

void HomeState::setSelectedTab(int tab)
{
    if (m_selectedTab == tab)
        return;
    m_selectedTab = tab;
    emit selectedTabChanged();
}

QString HomeState::titleFor(int tab)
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

int HomeState::bodyFor(int tab)
{
    return (tab >= 1 && tab <= 3) ? tab : Dashboard;
}

QStringList HomeState::labels()
{
    return {QStringLiteral("Home"), QStringLiteral("Appointment"), QStringLiteral("Notification"),
            QStringLiteral("Settings")};
}

} // namespace orvane
