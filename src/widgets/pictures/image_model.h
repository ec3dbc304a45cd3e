/*
 * Carries a picture's path, type and id as one plain value that QML can read and write.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// One picked picture: its file path, "local", and no id.
class ImageModel {
    Q_GADGET
    QML_VALUE_TYPE(imageModel)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 id MEMBER id)
public:
    QString path;
    QString type;
    // Also -1 in a default-made value, whose type stays empty.
    qint64 id = -1;

    [[nodiscard]] static ImageModel local(const QString &path);

    // Paths compare as text, so two spellings of one file differ.
    friend bool operator==(const ImageModel &a, const ImageModel &b)
    {
        return a.path == b.path && a.type == b.type && a.id == b.id;
    }
    friend bool operator!=(const ImageModel &a, const ImageModel &b) { return !(a == b); }
};

} // namespace orvane
