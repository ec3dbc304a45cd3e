#pragma once

#include "widgets/pictures/image_model.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The pictures of a review in the order they were picked. The same file picked twice is
// two entries; each is removed on its own.
class ReviewImagesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        TypeRole,
        IdRole,
        // The path as a URL for a picture item.
        SourceRole,
    };
    Q_ENUM(Role)

    explicit ReviewImagesModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_images.size()); }
    [[nodiscard]] const QList<ImageModel> &images() const { return m_images; }

    void append(const ImageModel &image);
    // A picked file: appended as a local picture.
    Q_INVOKABLE void appendLocal(const QString &path);
    // Removes the entry at row; false (and nothing changed) when there is none.
    Q_INVOKABLE bool removeAt(int row);
    [[nodiscard]] Q_INVOKABLE orvane::ImageModel at(int row) const;

signals:
    void countChanged();

private:
    QList<ImageModel> m_images;
};

} // namespace orvane
