#pragma once

#include "fake_picture_picker.h"

#include <QObject>
#include <QPointer>

namespace orvane {

// Makes every page's picture picker a FakePicturePicker while enabled, and keeps the last one
// made, so that a test can answer for the camera or the gallery.
class FakePickers : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(orvane::FakePicturePicker *last READ last NOTIFY lastChanged)
public:
    explicit FakePickers(QObject *parent = nullptr) : QObject(parent) {}
    ~FakePickers() override;

    // The one instance, which the QML tests also see as the FakePickers singleton.
    static FakePickers *instance();

    [[nodiscard]] bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    [[nodiscard]] FakePicturePicker *last() const { return m_last; }

signals:
    void enabledChanged();
    void lastChanged();

private:
    bool m_enabled = false;
    QPointer<FakePicturePicker> m_last;
};

} // namespace orvane
