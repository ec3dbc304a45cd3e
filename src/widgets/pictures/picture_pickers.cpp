#include "widgets/pictures/picture_pickers.h"

#include "widgets/pictures/system_picture_picker.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace orvane {

PicturePicker *PicturePickers::create(QQuickItem *page)
{
    PicturePicker *picker = nullptr;
    if (m_useFakes) {
        auto *fake = new FakePicturePicker(page);
        m_lastFake = fake;
        emit lastFakeChanged();
        picker = fake;
    } else {
        picker = new SystemPicturePicker(page);
    }
    // The page owns it; the script engine must not collect it.
    QQmlEngine::setObjectOwnership(picker, QQmlEngine::CppOwnership);
    return picker;
}

void PicturePickers::setUseFakes(bool useFakes)
{
    if (m_useFakes == useFakes)
        return;
    m_useFakes = useFakes;
    emit useFakesChanged();
}

} // namespace orvane
