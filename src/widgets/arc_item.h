#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A stroked circular arc with round caps, centred in the item. The splash's spinner is one:
// painting it here keeps the vector-shapes module (and its plugin) out of start-up.
class ArcItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY appearanceChanged)
    // Degrees, clockwise from three o'clock.
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY appearanceChanged)
    Q_PROPERTY(double sweepAngle READ sweepAngle WRITE setSweepAngle NOTIFY appearanceChanged)
public:
    explicit ArcItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);
    [[nodiscard]] double startAngle() const { return m_startAngle; }
    void setStartAngle(double angle);
    [[nodiscard]] double sweepAngle() const { return m_sweepAngle; }
    void setSweepAngle(double angle);

    void paint(QPainter *painter) override;

signals:
    void appearanceChanged();

private:
    void changed();

    QColor m_color = Qt::black;
    double m_strokeWidth = 1;
    double m_startAngle = 0;
    double m_sweepAngle = 0;
};

} // namespace orvane
