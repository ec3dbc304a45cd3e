/*
 * Declares a flat list model that owns its arrival records and is filled from C++ only.
 */
#pragma once

#include "ui/home/data/arrival_record.h"
#include "ui/home/data/record_list_model.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class ArrivalListModel : public orvane::RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled by a screen's state")
public:
    // Starting above Qt::UserRole keeps these values clear of Qt's own roles.
    enum Roles { ImgRole = Qt::UserRole + 1, TitleRole, PriceRole, DiscountRole };
    explicit ArrivalListModel(QObject *parent = nullptr) : RecordListModel(parent) {}

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const override { return static_cast<int>(m_items.size()); }

    void setItems(QList<ArrivalRecord> items);
    // The reference shows the live list, so its contents change with the next setItems(); copy it
    // to keep a snapshot.
    [[nodiscard]] const QList<ArrivalRecord> &items() const { return m_items; }

private:
    QList<ArrivalRecord> m_items;
};

} // namespace orvane
