#pragma once

#include "ui/booking/booking_form_controller.h"
#include "ui/home/data/home_data_controller.h"
#include "ui/home/data/home_lists.h"
#include "ui/home/data/specialist_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The booking form's state: the shared form (range, days, slot) plus the hair specialists
// of the home document and the chosen one.
class BookAppointmentController : public orvane::HomeDataController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::BookingFormController *form READ form CONSTANT)
    Q_PROPERTY(orvane::SpecialistListModel *specialists READ specialists CONSTANT)
    Q_PROPERTY(int selectedSpecialist READ selectedSpecialist NOTIFY selectedSpecialistChanged)
public:
    explicit BookAppointmentController(QObject *parent = nullptr);
    BookAppointmentController(const QDateTime &today, QObject *parent);

    [[nodiscard]] BookingFormController *form() const { return m_form; }
    [[nodiscard]] SpecialistListModel *specialists() const { return m_specialists; }
    [[nodiscard]] int selectedSpecialist() const { return m_selectedSpecialist; }

    // A tap on a card; an index outside the loaded list is ignored.
    Q_INVOKABLE void selectSpecialist(int index);

signals:
    void selectedSpecialistChanged();

protected:
    [[nodiscard]] HomeKey neededKeys() const override { return HomeKey::HairSpecialist; }
    void store(const HomeLists &lists) override;

private:
    BookingFormController *m_form;
    SpecialistListModel *m_specialists;
    int m_selectedSpecialist = -1;
};

} // namespace orvane
