#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <cmath>

namespace orvane {

// A soft round shadow behind a circle of the item's size: grown by `spread`, blurred over
// `blur`, moved by `offsetY`. Painted, so it shows on the software renderer too.
class RoundGlow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY glowChanged)
    Q_PROPERTY(double spread READ spread WRITE setSpread NOTIFY glowChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY glowChanged)
    Q_PROPERTY(double offsetY READ offsetY WRITE setOffsetY NOTIFY glowChanged)
public:
    explicit RoundGlow(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] double spread() const { return m_spread; }
    void setSpread(double spread);
    [[nodiscard]] double blur() const { return m_blur; }
    void setBlur(double blur);
    [[nodiscard]] double offsetY() const { return m_offsetY; }
    void setOffsetY(double offsetY);

    // How far the glow reaches beyond the circle on any side.
    [[nodiscard]] double reach() const { return m_spread + m_blur + std::abs(m_offsetY); }

    void paint(QPainter *painter) override;

signals:
    void glowChanged();

private:
    void setValue(double &field, double value);

    QColor m_color = Qt::black;
    double m_spread = 0;
    double m_blur = 0;
    double m_offsetY = 0;
};

} // namespace orvane
