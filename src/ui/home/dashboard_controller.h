#pragma once

#include "ui/home/data/arrival_list_model.h"
#include "ui/home/data/category_list_model.h"
#include "ui/home/data/home_data_controller.h"
#include "ui/home/data/specialist_list_model.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The dashboard's four lists, filled once by dummyDataLoad().
class DashboardController : public orvane::HomeDataController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::CategoryListModel *categories READ categories CONSTANT)
    Q_PROPERTY(QStringList banners READ banners NOTIFY bannersChanged)
    Q_PROPERTY(orvane::SpecialistListModel *specialists READ specialists CONSTANT)
    // Every arrival of the document (what "View All" leads to).
    Q_PROPERTY(orvane::ArrivalListModel *arrivals READ arrivals CONSTANT)
    // The arrivals row: the first kArrivalRowLimit arrivals, or all of them when fewer.
    Q_PROPERTY(orvane::ArrivalListModel *arrivalRow READ arrivalRow CONSTANT)
public:
    static constexpr int kArrivalRowLimit = 5;

    explicit DashboardController(QObject *parent = nullptr);

    [[nodiscard]] CategoryListModel *categories() const { return m_categories; }
    [[nodiscard]] QStringList banners() const { return m_banners; }
    [[nodiscard]] SpecialistListModel *specialists() const { return m_specialists; }
    [[nodiscard]] ArrivalListModel *arrivals() const { return m_arrivals; }
    [[nodiscard]] ArrivalListModel *arrivalRow() const { return m_arrivalRow; }

signals:
    void bannersChanged();

protected:
    [[nodiscard]] HomeKey neededKeys() const override { return HomeKey::All; }
    void store(const HomeLists &lists) override;

private:
    CategoryListModel *m_categories;
    QStringList m_banners;
    SpecialistListModel *m_specialists;
    ArrivalListModel *m_arrivals;
    ArrivalListModel *m_arrivalRow;
};

} // namespace orvane
