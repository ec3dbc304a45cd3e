/*
 * Declares a flat list model that owns its category records, filled from C++ only, with a
 * category's services available both as a role and as a call by row.
 */
#pragma once

#include "ui/home/data/category_record.h"
#include "ui/home/data/record_list_model.h"

#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class CategoryListModel : public orvane::RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled by a screen's state")
public:
    // Values start above Qt::UserRole to stay clear of Qt's own roles; roleNames() must name each
    // one for delegates to see it.
    enum Roles { ImgRole = Qt::UserRole + 1, TitleRole, CategoryDataRole };
    explicit CategoryListModel(QObject *parent = nullptr) : RecordListModel(parent) {}

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const override { return static_cast<int>(m_items.size()); }

    void setItems(QList<CategoryRecord> items);
    [[nodiscard]] const QList<CategoryRecord> &items() const { return m_items; }
    // The services of one category as plain maps, for the screen that lists them.
    [[nodiscard]] Q_INVOKABLE QVariantList categoryData(int row) const;

private:
    QList<CategoryRecord> m_items;
};

} // namespace orvane
