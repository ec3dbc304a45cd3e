#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace orvane {

// A press that moved past the platform's drag distance is never a tap, whether or not the page
// under it scrolled. The guard watches its target's presses: once one has strayed that far, the
// target's release is taken from it and the press is cancelled instead (so no click), unless
// `cancels` is off, where the target reads `strayed` itself (a carousel, whose drags are its own).
// Nothing is taken while the press moves, so a page that scrolls later in the drag still can.
class TapGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool cancels READ cancels WRITE setCancels NOTIFY cancelsChanged)
    Q_PROPERTY(bool strayed READ strayed NOTIFY strayedChanged)
public:
    explicit TapGuard(QObject *parent = nullptr);

    [[nodiscard]] QQuickItem *target() const;
    void setTarget(QQuickItem *target);
    [[nodiscard]] bool cancels() const { return m_cancels; }
    void setCancels(bool cancels);
    // The current (or last) press has moved past the drag distance.
    [[nodiscard]] bool strayed() const { return m_strayed; }

    // Whether a move from `from` to `to` goes past the drag distance.
    [[nodiscard]] static bool isDrag(QPointF from, QPointF to);

signals:
    void targetChanged();
    void cancelsChanged();
    void strayedChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setStrayed(bool strayed);

    QPointer<QQuickItem> m_target;
    QPointF m_pressAt;
    bool m_pressed = false;
    bool m_strayed = false;
    bool m_cancels = true;
};

} // namespace orvane
