/*
 * Serves arrival records to views by role; the rows come in whole through setItems(), and each
 * field reaches QML under its name in roleNames().
 */
#include "ui/home/data/arrival_list_model.h"

namespace orvane {

QVariant ArrivalListModel::data(const QModelIndex &index, int role) const
{
    // Turns away an invalid index, one from another model and one with a parent, so at() below
    // stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ArrivalRecord &r = m_items.at(index.row());
    switch (role) {
    case ImgRole:
        return r.img;
    case TitleRole:
    case Qt::DisplayRole:
        return r.title;
    case PriceRole:
        return r.price;
    case DiscountRole:
        return r.discount;
    default:
        return {};
    }
}

QHash<int, QByteArray> ArrivalListModel::roleNames() const
{
    return {{ImgRole, "img"}, {TitleRole, "title"}, {PriceRole, "price"}, {DiscountRole, "discount"}};
}

void ArrivalListModel::setItems(QList<ArrivalRecord> items)
{
    replaceRecords(m_items, std::move(items));
}

} // namespace orvane
