/*
 * Holds a list of specialist records for QML, which can use the type but not create it. C++ code
 * fills it through setItems(), and views read it through data() and the role names.
 */
#pragma once

#include "ui/home/data/record_list_model.h"
#include "ui/home/data/specialist_record.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class SpecialistListModel : public orvane::RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled by a screen's state")
public:
    // Starts above Qt::UserRole to stay clear of Qt's built-in roles.
    enum Roles { ImgRole = Qt::UserRole + 1, NameRole, RatingRole, FeesRole, ServiceRole };
    explicit SpecialistListModel(QObject *parent = nullptr) : RecordListModel(parent) {}

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const override { return static_cast<int>(m_items.size()); }

    void setItems(QList<SpecialistRecord> items);
    [[nodiscard]] const QList<SpecialistRecord> &items() const { return m_items; }

private:
    QList<SpecialistRecord> m_items;
};

} // namespace orvane
