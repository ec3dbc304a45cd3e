#include "ui/booking/confetti_item.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGTransformNode>
#include <QtMath>

namespace orvane {

ConfettiItem::ConfettiItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void ConfettiItem::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
    updateActive();
}

void ConfettiItem::setFloor(double floor)
{
    if (qFuzzyCompare(m_simulation.floor(), floor))
        return;
    m_simulation.setFloor(floor);
    emit floorChanged();
}

void ConfettiItem::reseed(quint32 seed)
{
    const double floor = m_simulation.floor();
    m_simulation = ConfettiSimulation(seed);
    m_simulation.setFloor(floor);
    update();
}

void ConfettiItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        updateActive();
}

void ConfettiItem::updateActive()
{
    QQuickWindow *w = window();
    disconnect(m_visibilityConnection);
    if (w)
        m_visibilityConnection = connect(w, &QWindow::visibilityChanged, this, &ConfettiItem::updateActive);

    const bool shown = w && w->visibility() != QWindow::Hidden && w->visibility() != QWindow::Minimized;
    const bool active = m_running && shown && isVisible();
    if (active == m_active)
        return;
    m_active = active;
    disconnect(m_frameConnection);
    if (active) {
        // One step per frame the window draws; update() asks for the next frame.
        m_frameConnection = connect(w, &QQuickWindow::afterAnimating, this, &ConfettiItem::onFrame);
        m_clock.start();
        m_pendingFrames = 1; // the shower begins with the first frame
        update();
    }
    emit activeChanged();
}

void ConfettiItem::onFrame()
{
    if (!m_active)
        return;
    // Real time decides how far the shower moves, whatever the frame rate; after a long
    // stall only a few frames are caught up.
    m_pendingFrames += m_clock.restart() / 1000.0 / ConfettiSimulation::kFrameSeconds;
    const int frames = qMin(4, static_cast<int>(m_pendingFrames));
    m_pendingFrames = qMin(1.0, m_pendingFrames - frames);
    for (int i = 0; i < frames; ++i)
        m_simulation.step();
    if (frames > 0)
        emit stepped();
    update();
    // This frame is already being drawn: ask for the next one once it is done.
    QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
}

QSGNode *ConfettiItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGNode *root = oldNode ? oldNode : new QSGNode;
    const QList<ConfettiParticle> &particles = m_simulation.particles();
    const int wanted = static_cast<int>(particles.size());

    while (root->childCount() > wanted) {
        QSGNode *last = root->lastChild();
        root->removeChildNode(last);
        delete last;
    }
    while (root->childCount() < wanted) {
        auto *transform = new QSGTransformNode;
        QSGRectangleNode *rect = window()->createRectangleNode();
        transform->appendChildNode(rect);
        root->appendChildNode(transform);
    }

    QSGNode *child = root->firstChild();
    for (const ConfettiParticle &p : particles) {
        auto *transform = static_cast<QSGTransformNode *>(child);
        auto *rect = static_cast<QSGRectangleNode *>(transform->firstChild());
        QTransform m;
        m.translate(p.position.x(), p.position.y());
        m.rotate(p.angle);
        // A paper strip turning over: its width swings with its angle.
        m.scale(0.35 + 0.65 * std::abs(std::cos(qDegreesToRadians(p.angle * 1.7))), 1);
        transform->setMatrix(QMatrix4x4(m));
        rect->setRect(-p.size.width() / 2, -p.size.height() / 2, p.size.width(), p.size.height());
        rect->setColor(p.color);
        child = child->nextSibling();
    }
    return root;
}

} // namespace orvane
