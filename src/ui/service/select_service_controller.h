#pragma once

#include "ui/home/data/category_list_model.h"
#include "ui/home/data/home_data_controller.h"

#include <QtQml/qqmlregistration.h>

namespace orvane {

// The service choice that starts a booking: every category of the home document, and the
// one chosen service as (category, service), both -1 while nothing is chosen.
class SelectServiceController : public orvane::HomeDataController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::CategoryListModel *categories READ categories CONSTANT)
    Q_PROPERTY(int selectedCategory READ selectedCategory NOTIFY selectionChanged)
    Q_PROPERTY(int selectedService READ selectedService NOTIFY selectionChanged)
    Q_PROPERTY(bool hasChoice READ hasChoice NOTIFY selectionChanged)
public:
    explicit SelectServiceController(QObject *parent = nullptr);

    [[nodiscard]] CategoryListModel *categories() const { return m_categories; }
    [[nodiscard]] int selectedCategory() const { return m_category; }
    [[nodiscard]] int selectedService() const { return m_service; }
    [[nodiscard]] bool hasChoice() const { return m_service >= 0; }

    // Chooses service `service` of category `category`, replacing any earlier choice (also
    // the same one, which spins it again).
    Q_INVOKABLE void choose(int category, int service);
    [[nodiscard]] Q_INVOKABLE bool isChosen(int category, int service) const;

signals:
    void selectionChanged();
    // Every choice, for the chosen picture's turn.
    void chosen(int category, int service);

protected:
    [[nodiscard]] HomeKey neededKeys() const override { return HomeKey::Category; }
    void store(const HomeLists &lists) override;

private:
    CategoryListModel *m_categories;
    int m_category = -1;
    int m_service = -1;
};

} // namespace orvane
