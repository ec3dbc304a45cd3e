/*
 * Stores a bar item's label, icon and colour, and emits changed() only when the new value differs
 * from the stored one.
 */
#include "widgets/bar_item.h"

namespace orvane {

void BarItem::setLabel(const QString &v)
{
    if (m_label == v)
        return;
    m_label = v;
    emit changed();
}

void BarItem::setIcon(const QString &v)
{
    if (m_icon == v)
        return;
    m_icon = v;
    emit changed();
}

void BarItem::setColor(const QColor &v)
{
    if (m_color == v)
        return;
    m_color = v;
    emit changed();
}

} // namespace orvane
