/*
 * Moves a shower of coloured rectangles frame by frame. Each step may first add a blast at the
 * origin, then moves the particles and drops those below the floor. Randomness comes from the one
 * seeded generator, so the same seed, floor and calls repeat the same shower; reordering the draws
 * changes it.
 */
#include "ui/booking/confetti_simulation.h"

#include <QtMath>

namespace orvane {

ConfettiSimulation::ConfettiSimulation(quint32 seed) : m_random(seed) {}

const QList<QColor> &ConfettiSimulation::swatches()
{
    static const QList<QColor> colors = {
        QColor::fromRgba(0xFF4CAF50), // green
        QColor::fromRgba(0xFFF44336), // red
        QColor::fromRgba(0xFFFFEB3B), // yellow
        QColor::fromRgba(0xFFE91E63), // pink
        QColor::fromRgba(0xFFFF9800), // orange
        QColor::fromRgba(0xFF673AB7), // deep purple
        QColor::fromRgba(0xFF009688), // teal
        QColor::fromRgba(0xFF2196F3), // blue
        QColor::fromRgba(0xFF00BCD4), // cyan
        QColor::fromRgba(0xFF9C27B0), // purple
    };
    return colors;
}

double ConfettiSimulation::uniform(double low, double high)
{
    return low + m_random.generateDouble() * (high - low);
}

void ConfettiSimulation::emitBlast()
{
    const QList<QColor> &colors = swatches();
    for (int i = 0; i < kParticlesPerEmission; ++i) {
        ConfettiParticle p;
        const double direction = uniform(0, 2 * M_PI);
        const double force = uniform(kMinBlastForce, kMaxBlastForce);
        // The force is the length of the starting velocity: force 10 at direction 0 gives (10, 0)
        // pixels per frame.
        p.velocity = QPointF(force * std::cos(direction), force * std::sin(direction));
        p.size = QSizeF(uniform(kMinSize, kMaxSize), uniform(kMinSize, kMaxSize));
        p.color = colors.at(static_cast<int>(m_random.bounded(static_cast<quint32>(colors.size()))));
        p.angle = uniform(0, 360);
        p.rotation = uniform(-8, 8);
        m_particles.append(p);
    }
    ++m_emissions;
}

void ConfettiSimulation::step()
{
    // An empty list short-circuits the test, so no random number is drawn for it.
    if (m_particles.isEmpty() || m_random.generateDouble() < kEmissionFrequency)
        emitBlast();

    const double gravity = kGravity * kGravityScale;
    for (ConfettiParticle &p : m_particles) {
        // Drag comes before gravity, so the fall speed settles where 3% of it equals the gain of
        // 0.2, at about 6.7 pixels per frame.
        p.velocity *= 1 - kDrag;
        p.velocity.ry() += gravity;
        p.position += p.velocity;
        p.angle += p.rotation;
    }
    // Position is the centre, so a full height of margin keeps a particle until it is out of
    // sight: with floor 1000 and height 10 it goes once y passes 1010.
    m_particles.removeIf(
        [this](const ConfettiParticle &p) { return p.position.y() - p.size.height() > m_floor; });
}

} // namespace orvane
