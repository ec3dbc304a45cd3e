/*
 * Declares a controller that exposes one arrivals model to QML and refills it from the loaded
 * lists.
 */
#pragma once

#include "ui/home/data/arrival_list_model.h"
#include "ui/home/data/home_data_controller.h"

#include <QtQml/qqmlregistration.h>

namespace orvane {

// The new-arrivals grid: the document's "arrival" array.
class ArrivalListController : public orvane::HomeDataController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ArrivalListModel *arrivals READ arrivals CONSTANT)
public:
    explicit ArrivalListController(QObject *parent = nullptr);
    [[nodiscard]] ArrivalListModel *arrivals() const { return m_arrivals; }

protected:
    // Must name the list that store() reads.
    [[nodiscard]] HomeKey neededKeys() const override { return HomeKey::Arrival; }
    void store(const HomeLists &lists) override;

private:
    // Set once in the constructor and refilled in place, which is why the property can be
    // CONSTANT.
    ArrivalListModel *m_arrivals;
};

} // namespace orvane
