/*
 * Serves a list of pictures to views, one row per entry. Rows change only through append, which
 * appendLocal also uses, and removeAt; both wrap the change in the begin and end calls that views
 * rely on, then signal the count.
 */
#include "ui/review/review_images_model.h"

#include <QUrl>

namespace orvane {

ReviewImagesModel::ReviewImagesModel(QObject *parent) : QAbstractListModel(parent) {}

int ReviewImagesModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is an entry, and entries have no children.
    return parent.isValid() ? 0 : int(m_images.size());
}

QVariant ReviewImagesModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of other models and rows outside the list, which keeps the at() call below
    // in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ImageModel &image = m_images.at(index.row());
    switch (role) {
    case PathRole:
    case Qt::DisplayRole:
        return image.path;
    case TypeRole:
        return image.type;
    case IdRole:
        return image.id;
    case SourceRole:
        return image.path.isEmpty() ? QUrl() : QUrl::fromLocalFile(image.path);
    default:
        return {};
    }
}

QHash<int, QByteArray> ReviewImagesModel::roleNames() const
{
    return {{PathRole, "path"}, {TypeRole, "type"}, {IdRole, "imageId"}, {SourceRole, "source"}};
}

void ReviewImagesModel::append(const ImageModel &image)
{
    const int row = int(m_images.size());
    // The new row's number is the old size, so it must be taken before the append.
    beginInsertRows(QModelIndex(), row, row);
    m_images.append(image);
    endInsertRows();
    emit countChanged();
}

void ReviewImagesModel::appendLocal(const QString &path)
{
    append(ImageModel::local(path));
}

bool ReviewImagesModel::removeAt(int row)
{
    if (row < 0 || row >= m_images.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_images.removeAt(row);
    endRemoveRows();
    emit countChanged();
    return true;
}

ImageModel ReviewImagesModel::at(int row) const
{
    // A row out of range gives a default-constructed entry, since QList::at requires a valid
    // index.
    return row >= 0 && row < m_images.size() ? m_images.at(row) : ImageModel{};
}

} // namespace orvane
