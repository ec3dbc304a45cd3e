/*
 * Fills the arrivals model from the lists handed to store().
 */
#include "ui/home/arrival_list_controller.h"

namespace orvane {

// The model is a child of the controller, which therefore deletes it.
ArrivalListController::ArrivalListController(QObject *parent)
    : HomeDataController(parent), m_arrivals(new ArrivalListModel(this))
{
}

void ArrivalListController::store(const HomeLists &lists)
{
    m_arrivals->setItems(lists.arrivals);
}
} // namespace orvane
