/*
 * Holds the layout size and signals real changes only.
 */
#include "utils/context_x.h"

#include <QtGlobal>

namespace orvane {

ContextX::ContextX(QObject *parent) : QObject(parent) {}

void ContextX::setSize(double width, double height)
{
    // Adding 1 lets qFuzzyCompare, a relative test, work for a size of 0.
    if (qFuzzyCompare(width + 1, m_width + 1) && qFuzzyCompare(height + 1, m_height + 1))
        return;
    m_width = width;
    m_height = height;
    emit sizeChanged();
}

} // namespace orvane
