#pragma once

#include "widgets/pictures/picture_picker.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQuickItem;

namespace orvane {

// Hands each page its own picture picker: the system one, or what a test's factory makes.
class PicturePickers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Makes a picker owned by the page; tests install one to hand out fakes.
    using Factory = std::function<PicturePicker *(QQuickItem *page)>;

    explicit PicturePickers(QObject *parent = nullptr) : QObject(parent) {}

    // A new picker owned by page (released with it).
    Q_INVOKABLE orvane::PicturePicker *create(QQuickItem *page);

    // Replaces the system picker for every page made from now on; an empty factory restores it.
    static void setFactory(Factory factory);
};

} // namespace orvane
