#pragma once

#include "ui/booking/confetti_simulation.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Draws a confetti shower from the item's origin, one simulation frame per 1/60 s of real
// time, as plain rectangle nodes so the software renderer shows it too. It runs only while
// `running` is set and the item is visible in a shown window.
class ConfettiItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // Where particles fall out, in the item's coordinates.
    Q_PROPERTY(double floor READ floor WRITE setFloor NOTIFY floorChanged)
    Q_PROPERTY(int particleCount READ particleCount NOTIFY stepped)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    explicit ConfettiItem(QQuickItem *parent = nullptr);

    [[nodiscard]] bool running() const { return m_running; }
    void setRunning(bool running);
    [[nodiscard]] double floor() const { return m_simulation.floor(); }
    void setFloor(double floor);
    [[nodiscard]] int particleCount() const { return static_cast<int>(m_simulation.particles().size()); }
    // Running, visible and in a shown window: frames are being stepped.
    [[nodiscard]] bool active() const { return m_active; }

    // Replaces the random source, for tests.
    Q_INVOKABLE void reseed(quint32 seed);

signals:
    void runningChanged();
    void floorChanged();
    void activeChanged();
    void stepped();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void updateActive();
    void onFrame();

    ConfettiSimulation m_simulation;
    QElapsedTimer m_clock;
    double m_pendingFrames = 0;
    bool m_running = false;
    bool m_active = false;
    QMetaObject::Connection m_frameConnection;
    QMetaObject::Connection m_visibilityConnection;
};

} // namespace orvane
