/*
 * Runs the confetti particle simulation frame by frame and checks how blasts start, how particles
 * move and when they are removed. Each blast adds 15 particles at the origin, and step() advances
 * one frame, blasting when no particles are left or by chance. Since emissions() counts the
 * blasts, the tests can compare it with the number of particles. Fixed seeds make the random
 * results repeatable.
 */
#include "ui/booking/confetti_simulation.h"

#include <QTest>

using namespace orvane;

class TstConfetti : public QObject {
    Q_OBJECT
private slots:
    void blastSettings()
    {
        ConfettiSimulation sim(7);
        for (int i = 0; i < 40; ++i)
            sim.emitBlast();
        QCOMPARE(sim.particles().size(), 40 * 15);
        int quadrants[4] = {0, 0, 0, 0};
        QSet<QRgb> colours;
        for (const ConfettiParticle &p : sim.particles()) {
            // Force is the length of the velocity vector. The small tolerance in the check allows
            // for rounding when it is rebuilt from x and y.
            const double force = std::hypot(p.velocity.x(), p.velocity.y());
            QVERIFY2(force >= 5 - 1e-9 && force <= 20 + 1e-9, qPrintable(QString::number(force)));
            QVERIFY(p.size.width() >= 4 && p.size.width() <= 16);
            QVERIFY(p.size.height() >= 4 && p.size.height() <= 16);
            QVERIFY(ConfettiSimulation::swatches().contains(p.color));
            QCOMPARE(p.position, QPointF());
            // The sign of x adds 0 or 1 and the sign of y adds 0 or 2, so a velocity of (-3, -5)
            // counts in quadrant 3. An even spread of the 600 particles would put 150 in each,
            // well above the 100 required below.
            ++quadrants[(p.velocity.x() >= 0 ? 0 : 1) + (p.velocity.y() >= 0 ? 0 : 2)];
            colours.insert(p.color.rgba());
        }
        // All directions, not one: every quadrant gets a fair share.
        for (int q : quadrants)
            QVERIFY2(q > 100, qPrintable(QString::number(q)));
        // The seven named swatches come first and all turn up.
        const QList<QRgb> named = {0xFF4CAF50, 0xFFF44336, 0xFFFFEB3B, 0xFFE91E63,
                                   0xFFFF9800, 0xFF673AB7, 0xFF009688};
        for (int i = 0; i < named.size(); ++i) {
            // The position in the list is checked too, so reordering the swatches breaks this
            // test.
            QCOMPARE(ConfettiSimulation::swatches().at(i).rgba(), named.at(i));
            QVERIFY(colours.contains(named.at(i)));
        }
    }

    void emitsAtOnceWhenEmpty()
    {
        ConfettiSimulation sim(1);
        sim.step();
        QCOMPARE(sim.emissions(), 1);
        QCOMPARE(sim.particles().size(), 15);

        // Every particle falls out at once: each frame starts empty and blasts again.
        ConfettiSimulation gone(2);
        // y grows downwards, so this floor lies far above the origin and every new particle is
        // already below it.
        gone.setFloor(-10000);
        for (int i = 0; i < 50; ++i)
            gone.step();
        // A blast is counted even though its particles are gone by the end of the same step, so
        // emission comes before removal.
        QCOMPARE(gone.emissions(), 50);
        QVERIFY(gone.particles().isEmpty());
    }

    void emissionFrequency_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 11") << 11u;
        QTest::newRow("seed 12345") << 12345u;
    }
    void emissionFrequency()
    {
        QFETCH(quint32, seed);
        ConfettiSimulation sim(seed);
        sim.setFloor(1e12); // nothing leaves, so only the 0.05 chance emits
        const int frames = 20000;
        for (int i = 0; i < frames; ++i)
            sim.step();
        // The first step blasts because the simulation is empty, not by chance, so it is taken
        // off. The bounds below allow almost four standard deviations either way.
        const int chance = sim.emissions() - 1;
        // 1000 expected, standard deviation about 31.
        QVERIFY2(chance > 880 && chance < 1120, qPrintable(QString::number(chance)));
        QCOMPARE(sim.particles().size(), sim.emissions() * 15);
    }

    void gravityAndDrag()
    {
        ConfettiSimulation sim(3);
        sim.setFloor(1e12);
        sim.emitBlast();
        // A copy, because step() changes the particles. The first one stays first here, as nothing
        // leaves through such a distant floor.
        const ConfettiParticle start = sim.particles().first();
        QPointF v = start.velocity;
        QPointF pos;
        for (int i = 0; i < 30; ++i) {
            sim.step();
            // Drag comes first, then gravity, and the position moves by the new velocity. A
            // downward speed of 10 becomes 9.7 plus the gravity term before it is added. Another
            // order would give different positions.
            v = v * (1 - 0.03) + QPointF(0, 0.02 * ConfettiSimulation::kGravityScale);
            pos += v;
        }
        const ConfettiParticle &p = sim.particles().first();
        QVERIFY(std::abs(p.velocity.x() - v.x()) < 1e-9);
        QVERIFY(std::abs(p.velocity.y() - v.y()) < 1e-9);
        // Positions add up 30 rounded velocities, so they get a wider tolerance.
        QVERIFY(std::abs(p.position.x() - pos.x()) < 1e-6);
        QVERIFY(std::abs(p.position.y() - pos.y()) < 1e-6);
    }

    void leavesOnlyBelowTheFloor()
    {
        ConfettiSimulation sim(5);
        sim.setFloor(300);
        bool farSideways = false;
        for (int i = 0; i < 600; ++i) {
            sim.step();
            for (const ConfettiParticle &p : sim.particles()) {
                // The height is subtracted, so a particle 10 high may stay at y = 309 but must be
                // gone at 311.
                QVERIFY(p.position.y() - p.size.height() <= 300);
                farSideways = farSideways || std::abs(p.position.x()) > 320;
            }
        }
        // Nothing clips the sides: particles travel past a phone's half width.
        QVERIFY(farSideways);
        // Falling particles do leave: after ten seconds far fewer than were emitted remain.
        QVERIFY(sim.particles().size() < sim.emissions() * 15 / 2);
    }

    void seeded()
    {
        ConfettiSimulation a(99), b(99), c(100);
        for (int i = 0; i < 120; ++i) {
            a.step();
            b.step();
            c.step();
        }
        // Equal sizes are checked first, which keeps the shared index valid for both lists.
        QCOMPARE(a.particles().size(), b.particles().size());
        for (int i = 0; i < a.particles().size(); ++i) {
            QCOMPARE(a.particles().at(i).position, b.particles().at(i).position);
            QCOMPARE(a.particles().at(i).color, b.particles().at(i).color);
        }
        // Another seed must lead to a different run, which shows that the seed is really used.
        QVERIFY(c.particles().first().position != a.particles().first().position);
    }
};

QTEST_GUILESS_MAIN(TstConfetti)
#include "tst_confetti.moc"
