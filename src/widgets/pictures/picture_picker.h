#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Asks for one picture from the camera or the gallery. Every request ends in exactly one
// answer: picked(path) with the local file, or nothingPicked() when the person cancelled,
// there is no camera, or the pick failed. A page changes nothing on nothingPicked.
class PicturePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages get their picker from PicturePickers.create(page).")
public:
    enum Source { Camera, Gallery };
    Q_ENUM(Source)

    explicit PicturePicker(QObject *parent = nullptr) : QObject(parent) {}

    // One picture at full quality, any size; the rear camera where there is a choice.
    Q_INVOKABLE virtual void getImage(orvane::PicturePicker::Source source) = 0;

signals:
    void picked(const QString &path);
    void nothingPicked();
};

} // namespace orvane
