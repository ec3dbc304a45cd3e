/*
 * Turns a picker request into a recorded number, and emits the result signals only when a test
 * calls for them.
 */
#include "fake_picture_picker.h"

namespace orvane {

void FakePicturePicker::getImage(orvane::PicturePicker::Source source)
{
    m_requests.append(QVariant::fromValue(int(source)));
    emit requestsChanged();
}

void FakePicturePicker::answer(const QString &path)
{
    emit picked(path);
}

void FakePicturePicker::cancel()
{
    emit nothingPicked();
}

} // namespace orvane
