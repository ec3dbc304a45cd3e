#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// When a drag on a bottom sheet closes it: a downward fling, or a release with more than
// half of the sheet dragged out of view.
class SheetDismissal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr double kFlingVelocity = 700; // pixels per second

    explicit SheetDismissal(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] Q_INVOKABLE static bool shouldClose(double dragY, double velocityY, double sheetHeight)
    {
        return velocityY > kFlingVelocity || (sheetHeight > 0 && dragY > sheetHeight / 2);
    }
};

} // namespace orvane
