#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The shared part of the catalogue's list models: row count, the count property and
// replacing the records wholesale.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : count();
    }
    [[nodiscard]] virtual int count() const = 0;

signals:
    void countChanged();

protected:
    template <typename Record> void replaceRecords(QList<Record> &store, QList<Record> items)
    {
        const int before = count();
        beginResetModel();
        store = std::move(items);
        endResetModel();
        if (before != count())
            emit countChanged();
    }
};

} // namespace orvane
