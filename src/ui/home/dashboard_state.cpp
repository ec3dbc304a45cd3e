/*
 * Screen states whose store() hands the decoded lists to list models; each state creates its
 * models as its own children, so they are freed with it.
 */
#include "ui/home/dashboard_state.h"

namespace orvane {

DashboardState::DashboardState(QObject *parent)
    : HomeDataState(parent), m_categories(new CategoryListModel(this)),
      m_specialists(new SpecialistListModel(this)), m_arrivals(new ArrivalListModel(this)),
      m_arrivalRow(new ArrivalListModel(this))
{
}

void DashboardState::store(const HomeLists &lists)
{
    m_categories->setItems(lists.categories);
    // The banners are a plain string list without a model, so an equal list is dropped here to
    // spare QML a needless rebuild.
    if (m_banners != lists.banners) {
        m_banners = lists.banners;
        emit bannersChanged();
    }
    m_specialists->setItems(lists.specialists);
    m_arrivals->setItems(lists.arrivals);
    // mid() stops at the end of the list, so a catalogue with fewer arrivals than the limit gives
    // a shorter row.
    m_arrivalRow->setItems(lists.arrivals.mid(0, kArrivalRowLimit));
}

SpecialistListState::SpecialistListState(QObject *parent)
    : HomeDataState(parent), m_specialists(new SpecialistListModel(this))
{
}

bool SpecialistListState::usesRoundPortraits(const QString &title)
{
    return title == QLatin1String("Ready to serve");
}

void SpecialistListState::store(const HomeLists &lists)
{
    m_specialists->setItems(lists.specialists);
}

ArrivalListState::ArrivalListState(QObject *parent)
    : HomeDataState(parent), m_arrivals(new ArrivalListModel(this))
{
}

void ArrivalListState::store(const HomeLists &lists)
{
    m_arrivals->setItems(lists.arrivals);
}

} // namespace orvane
