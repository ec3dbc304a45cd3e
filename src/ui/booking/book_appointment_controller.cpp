/*
 * Pairs a booking form with a list of specialists and the index of the chosen one, and has the
 * form redraw after new lists or an accepted tap.
 */
#include "ui/booking/book_appointment_controller.h"

namespace orvane {

BookAppointmentController::BookAppointmentController(QObject *parent)
    : HomeDataController(parent), m_form(new BookingFormController(this)),
      m_specialists(new SpecialistListModel(this))
{
}

BookAppointmentController::BookAppointmentController(const QDateTime &today, QObject *parent)
    : HomeDataController(parent), m_form(new BookingFormController(today, this)),
      m_specialists(new SpecialistListModel(this))
{
}

void BookAppointmentController::selectSpecialist(int index)
{
    if (index < 0 || index >= m_specialists->count())
        return;
    if (m_selectedSpecialist != index) {
        m_selectedSpecialist = index;
        emit selectedSpecialistChanged();
    }
    // Outside the if on purpose: tapping the chosen card again still redraws the form, without a
    // selectedSpecialistChanged.
    m_form->rebuild();
}

void BookAppointmentController::store(const HomeLists &lists)
{
    m_specialists->setItems(lists.specialists);
    m_form->rebuild();
}

} // namespace orvane
