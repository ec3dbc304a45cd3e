#pragma once

#include <QAbstractListModel>
#include <QtQml/qqml.h>

// Qt 6.4 publishes no QML type information for the item-model base classes; declaring them
// here lets the QML tooling see the navigator and the list models as models.
struct ForeignAbstractItemModel {
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QAbstractItemModel)
};

struct ForeignAbstractListModel {
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QAbstractListModel)
};
