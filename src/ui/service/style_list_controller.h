#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The style wall: its fixed pictures, and their tiles, each as tall as its picture's own
// proportions make it at the tile's width.
class StyleListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList images READ images CONSTANT)
public:
    explicit StyleListController(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] static QStringList images();
    // Tiles `cells` wide for the given pictures (packaged paths without "qrc:/").
    [[nodiscard]] Q_INVOKABLE static QVariantList tilesFor(const QStringList &pictures, int cells);
    // Height over width of a packaged picture, read from its header; 1 when unreadable.
    [[nodiscard]] Q_INVOKABLE static double pictureAspect(const QString &path);
};

} // namespace orvane
