#include "widgets/round_glow.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace orvane {

RoundGlow::RoundGlow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundGlow::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit glowChanged();
    update();
}

void RoundGlow::setValue(double &field, double value)
{
    if (qFuzzyCompare(field + 1, value + 1))
        return;
    field = value;
    emit glowChanged();
    update();
}

void RoundGlow::setSpread(double spread)
{
    setValue(m_spread, spread);
}

void RoundGlow::setBlur(double blur)
{
    setValue(m_blur, blur);
}

void RoundGlow::setOffsetY(double offsetY)
{
    setValue(m_offsetY, offsetY);
}

void RoundGlow::paint(QPainter *painter)
{
    // The item covers the circle and the glow's reach around it; the circle is its centre.
    const double margin = reach();
    const double radius = std::min(width(), height()) / 2 - margin;
    if (radius <= 0)
        return;
    const QPointF centre(width() / 2, height() / 2 + m_offsetY);
    const double solid = radius + m_spread;
    // A blur of b fades over about b on each side of the shadow's edge.
    const double inner = std::max(0.0, solid - m_blur / 2);
    const double outer = solid + m_blur / 2 + 0.5;
    QRadialGradient gradient(centre, outer);
    QColor clear = m_color;
    clear.setAlphaF(0);
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(inner / outer, m_color);
    QColor half = m_color;
    half.setAlphaF(m_color.alphaF() * 0.5);
    gradient.setColorAt(solid / outer, half);
    gradient.setColorAt(1, clear);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(centre, outer, outer);
}

} // namespace orvane
