#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRandomGenerator>
#include <QSizeF>

namespace orvane {

struct ConfettiParticle {
    QPointF position; // centre, relative to the emitter
    QPointF velocity; // pixels per frame
    QSizeF size;
    QColor color;
    double angle = 0;    // degrees
    double rotation = 0; // degrees per frame
};

// The confetti shower, stepped one frame (1/60 s) at a time. Blasts go in all directions;
// each adds 15 particles, at once when none is left, otherwise with probability 0.05 a frame.
// Particles leave when they have fallen below the floor; sideways they may fly without bound.
class ConfettiSimulation {
public:
    static constexpr int kParticlesPerEmission = 15;
    static constexpr double kEmissionFrequency = 0.05;
    static constexpr double kMinBlastForce = 5;
    static constexpr double kMaxBlastForce = 20;
    static constexpr double kMinSize = 4;
    static constexpr double kMaxSize = 16;
    static constexpr double kGravity = 0.02;
    static constexpr double kDrag = 0.03;
    // Gravity in pixels per frame squared for one unit of the emitter's scale.
    static constexpr double kGravityScale = 10;
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit ConfettiSimulation(quint32 seed = QRandomGenerator::global()->generate());

    [[nodiscard]] static const QList<QColor> &swatches();

    // Particles fall out below `floor` (in the emitter's coordinates).
    void setFloor(double floor) { m_floor = floor; }
    [[nodiscard]] double floor() const { return m_floor; }

    // One frame: maybe an emission, then every particle moves.
    void step();
    // Adds one blast of particles at the emitter.
    void emitBlast();

    [[nodiscard]] const QList<ConfettiParticle> &particles() const { return m_particles; }
    [[nodiscard]] int emissions() const { return m_emissions; }

private:
    [[nodiscard]] double uniform(double low, double high);

    QRandomGenerator m_random;
    QList<ConfettiParticle> m_particles;
    double m_floor = 1000;
    int m_emissions = 0;
};

} // namespace orvane
