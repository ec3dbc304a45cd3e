/*
 * Hands the picker factory a function that makes a fake for the asking page and remembers the
 * newest one, and empties the factory again when switched off.
 */
#include "fake_pickers.h"

#include "widgets/pictures/picture_pickers.h"

#include <QQuickItem>

namespace orvane {

FakePickers::~FakePickers()
{
    // The installed function captures this object, so it must be gone from PicturePickers before
    // the object is.
    if (m_enabled)
        PicturePickers::setFactory({});
}

FakePickers *FakePickers::instance()
{
    static auto *pickers = new FakePickers;
    return pickers;
}

void FakePickers::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        PicturePickers::setFactory([this](QQuickItem *page) -> PicturePicker * {
            auto *fake = new FakePicturePicker(page);
            m_last = fake;
            emit lastChanged();
            return fake;
        });
    } else {
        PicturePickers::setFactory({});
    }
    emit enabledChanged();
}

} // namespace orvane
