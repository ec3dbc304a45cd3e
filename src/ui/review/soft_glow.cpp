/*
 * Draws a filled disc whose edge fades to nothing, and sizes the item to hold it. The geometry
 * setters go through updateSize(), which sets the implicit size, emits shapeChanged() and asks for
 * a repaint; a new colour only repaints. paint() derives the radius again from the same fields and
 * centres the disc in the item's actual size.
 */
#include "ui/review/soft_glow.h"

#include <QPainter>
#include <QRadialGradient>

namespace orvane {

SoftGlow::SoftGlow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SoftGlow::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void SoftGlow::setDiameter(double diameter)
{
    if (qFuzzyCompare(m_diameter, diameter))
        return;
    m_diameter = diameter;
    updateSize();
}

void SoftGlow::setSpread(double spread)
{
    if (qFuzzyCompare(m_spread, spread))
        return;
    m_spread = spread;
    updateSize();
}

void SoftGlow::setBlur(double blur)
{
    if (qFuzzyCompare(m_blur, blur))
        return;
    m_blur = blur;
    updateSize();
}

void SoftGlow::updateSize()
{
    const double extent = m_diameter + 2 * (m_spread + m_blur);
    setImplicitSize(extent, extent);
    emit shapeChanged();
    update();
}

void SoftGlow::paint(QPainter *painter)
{
    const double outer = m_diameter / 2 + m_spread + m_blur;
    // Also keeps the division by outer below from meeting zero.
    if (outer <= 0 || !m_color.isValid())
        return;
    const QPointF centre(width() / 2, height() / 2);
    QColor clear = m_color;
    clear.setAlpha(0);
    QRadialGradient gradient(centre, outer);
    // Diameter 100, spread 10 and blur 40 give outer 100 and solid 0.6: full colour up to 60% of
    // the radius, then the fade.
    const double solid = (m_diameter / 2 + m_spread) / outer;
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(solid, m_color);
    gradient.setColorAt(1, clear);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(centre, outer, outer);
}

} // namespace orvane
