#include "widgets/pictures/picture_pickers.h"

#include "widgets/pictures/system_picture_picker.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace orvane {

namespace {

PicturePickers::Factory &factory()
{
    static PicturePickers::Factory instance;
    return instance;
}

} // namespace

PicturePicker *PicturePickers::create(QQuickItem *page)
{
    PicturePicker *picker = factory() ? factory()(page) : nullptr;
    if (!picker)
        picker = new SystemPicturePicker(page);
    // The page owns it; the script engine must not collect it.
    QQmlEngine::setObjectOwnership(picker, QQmlEngine::CppOwnership);
    return picker;
}

void PicturePickers::setFactory(Factory make)
{
    factory() = std::move(make);
}

} // namespace orvane
