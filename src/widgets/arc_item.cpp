/*
 * Paints a single arc with QPainter. A setter that sees a real change stores it and calls
 * changed(), which emits the one signal all the properties share and schedules a repaint.
 */
#include "widgets/arc_item.h"

#include <QPainter>
#include <QPen>

namespace orvane {

ArcItem::ArcItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ArcItem::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    changed();
}

void ArcItem::setStrokeWidth(double width)
{
    if (qFuzzyCompare(m_strokeWidth, width))
        return;
    m_strokeWidth = width;
    changed();
}

void ArcItem::setStartAngle(double angle)
{
    // Compared with 0, only 0 itself counts as equal, so even a tiny first step away from 0 is
    // taken as a change.
    if (qFuzzyCompare(m_startAngle, angle))
        return;
    m_startAngle = angle;
    changed();
}

void ArcItem::setSweepAngle(double angle)
{
    if (qFuzzyCompare(m_sweepAngle, angle))
        return;
    m_sweepAngle = angle;
    changed();
}

void ArcItem::changed()
{
    emit appearanceChanged();
    update();
}

void ArcItem::paint(QPainter *painter)
{
    if (m_sweepAngle == 0 || m_strokeWidth <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_color, m_strokeWidth, Qt::SolidLine, Qt::RoundCap));
    // The pen straddles its path, so the box shrinks by half a stroke on each side: a 40 × 40 item
    // with stroke 4 gets a 36 × 36 box at (2, 2).
    const double inset = m_strokeWidth / 2;
    const QRectF box(inset, inset, width() - m_strokeWidth, height() - m_strokeWidth);
    // QPainter counts sixteenths of a degree, anticlockwise.
    painter->drawArc(box, qRound(-m_startAngle * 16), qRound(-m_sweepAngle * 16));
}

} // namespace orvane
