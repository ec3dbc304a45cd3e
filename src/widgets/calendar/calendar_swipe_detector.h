#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Follows one vertical drag and reports up or down each time the finger has moved more than
// the threshold since the last point it looked at, but only when the direction differs from the
// one reported last in the same drag.
class CalendarSwipeDetector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double threshold READ threshold CONSTANT)
public:
    enum Direction { Up, Down };
    Q_ENUM(Direction)

    explicit CalendarSwipeDetector(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] static double threshold() { return 25; }

    // A drag began; `dy` is then measured from its start point.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void update(double dy);
    // The drag ended: forget the last point and direction.
    Q_INVOKABLE void end();

signals:
    void swiped(orvane::CalendarSwipeDetector::Direction direction);

private:
    bool m_dragging = false;
    double m_lastY = 0;
    int m_lastDirection = -1;
};

} // namespace orvane
