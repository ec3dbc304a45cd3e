#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A round soft shadow around a circle of `diameter`: solid out to `spread` beyond it, then
// fading out over `blur`. Painted, so it looks the same on the software renderer.
class SoftGlow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double diameter READ diameter WRITE setDiameter NOTIFY shapeChanged)
    Q_PROPERTY(double spread READ spread WRITE setSpread NOTIFY shapeChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY shapeChanged)
public:
    explicit SoftGlow(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] double diameter() const { return m_diameter; }
    void setDiameter(double diameter);
    [[nodiscard]] double spread() const { return m_spread; }
    void setSpread(double spread);
    [[nodiscard]] double blur() const { return m_blur; }
    void setBlur(double blur);

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void shapeChanged();

private:
    void updateSize();

    QColor m_color = Qt::black;
    double m_diameter = 0;
    double m_spread = 0;
    double m_blur = 8;
};

} // namespace orvane
