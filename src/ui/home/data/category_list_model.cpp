/*
 * Serves category records to views by role; the services of a category are converted to plain QML
 * values only when they are asked for.
 */
#include "ui/home/data/category_list_model.h"

namespace orvane {

QVariant CategoryListModel::data(const QModelIndex &index, int role) const
{
    // Ensures that the row used below lies inside m_items.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CategoryRecord &r = m_items.at(index.row());
    switch (role) {
    case ImgRole:
        return r.img;
    case TitleRole:
    case Qt::DisplayRole:
        return r.title;
    case CategoryDataRole:
        return categoryData(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> CategoryListModel::roleNames() const
{
    return {{ImgRole, "img"}, {TitleRole, "title"}, {CategoryDataRole, "categoryData"}};
}

void CategoryListModel::setItems(QList<CategoryRecord> items)
{
    replaceRecords(m_items, std::move(items));
}

QVariantList CategoryListModel::categoryData(int row) const
{
    // QML can call this with any row, such as -1 for no selection, so a row outside the list gives
    // an empty result.
    if (row < 0 || row >= count())
        return {};
    return m_items.at(row).categoryData.toVariantList();
}

} // namespace orvane
