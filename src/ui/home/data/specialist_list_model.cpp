/*
 * Serves specialist records to views by row and role, and swaps the whole list at once.
 */
#include "ui/home/data/specialist_list_model.h"

namespace orvane {

QVariant SpecialistListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, out-of-range or foreign indexes, which makes the at() below valid.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SpecialistRecord &r = m_items.at(index.row());
    switch (role) {
    case ImgRole:
        return r.img;
    case NameRole:
    case Qt::DisplayRole:
        return r.name;
    case RatingRole:
        return r.rating;
    case FeesRole:
        return r.fees;
    case ServiceRole:
        return r.service;
    default:
        return {};
    }
}

QHash<int, QByteArray> SpecialistListModel::roleNames() const
{
    // These names are what QML delegates bind to, so renaming one breaks them.
    return {{ImgRole, "img"},
            {NameRole, "name"},
            {RatingRole, "rating"},
            {FeesRole, "fees"},
            {ServiceRole, "service"}};
}

void SpecialistListModel::setItems(QList<SpecialistRecord> items)
{
    // The base class wraps the swap in a model reset.
    replaceRecords(m_items, std::move(items));
}

} // namespace orvane
