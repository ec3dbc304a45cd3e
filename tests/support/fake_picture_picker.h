#pragma once

#include "widgets/pictures/picture_picker.h"

#include <QVariantList>

namespace orvane {

// A picker for tests: records what was asked for and answers only when told.
class FakePicturePicker : public PicturePicker {
    Q_OBJECT

    Q_PROPERTY(QVariantList requests READ requests NOTIFY requestsChanged)
public:
    explicit FakePicturePicker(QObject *parent = nullptr) : PicturePicker(parent) {}

    void getImage(orvane::PicturePicker::Source source) override;

    // The sources asked for, in order.
    [[nodiscard]] QVariantList requests() const { return m_requests; }

    Q_INVOKABLE void answer(const QString &path);
    Q_INVOKABLE void cancel();

signals:
    void requestsChanged();

private:
    QVariantList m_requests;
};

} // namespace orvane
