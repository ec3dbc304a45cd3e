#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "widgets/pictures/fake_picture_picker.h"
#include "widgets/pictures/picture_picker.h"

class QQuickItem;

namespace orvane {

// Hands each page its own picture picker: the system one, or a fake while tests ask for it.
class PicturePickers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool useFakes READ useFakes WRITE setUseFakes NOTIFY useFakesChanged)
    Q_PROPERTY(orvane::FakePicturePicker *lastFake READ lastFake NOTIFY lastFakeChanged)
public:
    explicit PicturePickers(QObject *parent = nullptr) : QObject(parent) {}

    // A new picker owned by page (released with it).
    Q_INVOKABLE orvane::PicturePicker *create(QQuickItem *page);

    [[nodiscard]] bool useFakes() const { return m_useFakes; }
    void setUseFakes(bool useFakes);
    [[nodiscard]] FakePicturePicker *lastFake() const { return m_lastFake; }

signals:
    void useFakesChanged();
    void lastFakeChanged();

private:
    bool m_useFakes = false;
    QPointer<FakePicturePicker> m_lastFake;
};

} // namespace orvane
