/*
 * Stores the size, compared with a relative tolerance, and the weight, compared exactly,
 * signalling only real changes.
 */
#include "widgets/bar_style.h"

#include <QtGlobal>

namespace orvane {

void BarStyle::setSize(double v)
{
    if (qFuzzyCompare(m_size, v))
        return;
    m_size = v;
    emit changed();
}

void BarStyle::setFontWeight(int v)
{
    if (m_fontWeight == v)
        return;
    m_fontWeight = v;
    emit changed();
}

} // namespace orvane
