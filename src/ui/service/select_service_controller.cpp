/*
 * Holds the chosen (category, service) pair and passes the loaded categories to the list model. A
 * repeated choice emits chosen() but not selectionChanged(), so bindings are not evaluated again.
 */
#include "ui/service/select_service_controller.h"

namespace orvane {

SelectServiceController::SelectServiceController(QObject *parent)
    : HomeDataController(parent), m_categories(new CategoryListModel(this))
{
}

void SelectServiceController::choose(int category, int service)
{
    if (category < 0 || service < 0)
        return;
    if (category != m_category || service != m_service) {
        m_category = category;
        m_service = service;
        emit selectionChanged();
    }
    emit chosen(category, service);
}

bool SelectServiceController::isChosen(int category, int service) const
{
    // The first test keeps isChosen(-1, -1) false before any choice.
    return m_service >= 0 && category == m_category && service == m_service;
}

void SelectServiceController::store(const HomeLists &lists)
{
    m_categories->setItems(lists.categories);
}

} // namespace orvane
