#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace orvane {

// Where a floating button may go when something rises under it (a snack message): it must not
// land on the control the person is using, or a second tap there would press the button.
class FloatingPlacement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Whether `floating`, moved up or down so that its bottom edge is at `bottom` (in its parent),
    // would overlap `control`. False when either is missing, or when `control` holds `floating`
    // (a page that has the focus is not a control under the button).
    [[nodiscard]] Q_INVOKABLE static bool wouldCover(QQuickItem *floating, qreal bottom, QQuickItem *control);
};

} // namespace orvane
