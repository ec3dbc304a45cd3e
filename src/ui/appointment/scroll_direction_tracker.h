#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Which way the customer last moved a scrolling page, from the page's offset while they drag
// or flick it. A change of offset that they did not cause (the content growing, a jump set
// by code) leaves the direction as it was.
//
// Forward: towards the top (the offset shrinks); Reverse: further down (it grows); Idle: not
// moving.
class ScrollDirectionTracker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(bool userScrolling READ userScrolling WRITE setUserScrolling NOTIFY userScrollingChanged)
    Q_PROPERTY(Direction direction READ direction NOTIFY directionChanged)
public:
    enum Direction { Idle, Forward, Reverse };
    Q_ENUM(Direction)

    using QObject::QObject;

    [[nodiscard]] qreal position() const { return m_position; }
    void setPosition(qreal position);
    [[nodiscard]] bool userScrolling() const { return m_userScrolling; }
    void setUserScrolling(bool scrolling);
    [[nodiscard]] Direction direction() const { return m_direction; }

    // Where a shown-or-hidden value heads in a direction (1 shown, 0 hidden); -1 for idle.
    Q_INVOKABLE static qreal targetFor(Direction direction);
    // How long a linear run from `from` to `to` takes when the whole way lasts `fullMs`:
    // an interrupted run continues at the same speed from where it stopped.
    Q_INVOKABLE static int remainingMs(qreal from, qreal to, int fullMs);

signals:
    void positionChanged();
    void userScrollingChanged();
    void directionChanged();
    // Every movement the customer made, with its direction (also when it did not change).
    void scrolled(orvane::ScrollDirectionTracker::Direction direction);

private:
    void setDirection(Direction direction);

    qreal m_position = 0;
    bool m_userScrolling = false;
    Direction m_direction = Idle;
};

} // namespace orvane
