/*
 * Puts the specialists of the loaded lists into one model, which is created with the controller as
 * its parent and never replaced.
 */
#include "ui/home/specialist_list_controller.h"

namespace orvane {

SpecialistListController::SpecialistListController(QObject *parent)
    : HomeDataController(parent), m_specialists(new SpecialistListModel(this))
{
}

bool SpecialistListController::usesRoundPortraits(const QString &title)
{
    return title == QLatin1String("Ready to serve");
}

void SpecialistListController::store(const HomeLists &lists)
{
    m_specialists->setItems(lists.specialists);
}
} // namespace orvane
