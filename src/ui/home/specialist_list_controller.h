#pragma once

#include "ui/home/data/home_data_controller.h"
#include "ui/home/data/specialist_list_model.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The specialists list: the document's "hair_specialist" array.
class SpecialistListController : public orvane::HomeDataController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::SpecialistListModel *specialists READ specialists CONSTANT)
public:
    explicit SpecialistListController(QObject *parent = nullptr);
    [[nodiscard]] SpecialistListModel *specialists() const { return m_specialists; }

    // Round portraits are for the "Ready to serve" strip's list only.
    [[nodiscard]] Q_INVOKABLE static bool usesRoundPortraits(const QString &title);

protected:
    [[nodiscard]] HomeKey neededKeys() const override { return HomeKey::HairSpecialist; }
    void store(const HomeLists &lists) override;

private:
    SpecialistListModel *m_specialists;
};

} // namespace orvane
