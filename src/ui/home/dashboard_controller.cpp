/*
 * Spreads one set of loaded lists over the dashboard's models and banner list.
 */
#include "ui/home/dashboard_controller.h"

namespace orvane {

DashboardController::DashboardController(QObject *parent)
    : HomeDataController(parent), m_categories(new CategoryListModel(this)),
      m_specialists(new SpecialistListModel(this)), m_arrivals(new ArrivalListModel(this)),
      m_arrivalRow(new ArrivalListModel(this))
{
}

void DashboardController::store(const HomeLists &lists)
{
    m_categories->setItems(lists.categories);
    // Banners are a plain string list, so the change signal is sent here, and only for a real
    // difference.
    if (m_banners != lists.banners) {
        m_banners = lists.banners;
        emit bannersChanged();
    }
    m_specialists->setItems(lists.specialists);
    m_arrivals->setItems(lists.arrivals);
    // mid() stops at the end of the list: 3 arrivals give 3, 8 give the first 5.
    m_arrivalRow->setItems(lists.arrivals.mid(0, kArrivalRowLimit));
}
} // namespace orvane
