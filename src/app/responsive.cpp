/*
 * Works out from the window's size how wide the content is laid out, how much it is scaled and
 * where its left edge falls. ResponsiveFrame holds the last size; a setter that sees a real change
 * recomputes the whole geometry, band first, and announces it with one signal.
 */
#include "app/responsive.h"

#include <array>

namespace orvane {

namespace {
// Must stay in ascending order: responsiveBand() keeps the last entry that fits, so 900 passes 450
// and ends at 800.
const std::array<ResponsiveBand, 5> &bands()
{
    static const std::array<ResponsiveBand, 5> kBands{{
        {450, QStringLiteral("MOBILE"), false},
        {800, QStringLiteral("TABLET"), true},
        {1000, QStringLiteral("TABLET"), true},
        {1200, QStringLiteral("DESKTOP"), false},
        {2460, QStringLiteral("4K"), true},
    }};
    return kBands;
}
} // namespace

ResponsiveBand responsiveBand(double width)
{
    ResponsiveBand active{0, QString(), true};
    for (const auto &band : bands()) {
        if (band.lowerBound <= width)
            active = band;
    }
    return active;
}

ResponsiveGeometry responsiveGeometry(double windowWidth, double windowHeight)
{
    ResponsiveGeometry g;
    const ResponsiveBand band = responsiveBand(windowWidth);
    g.bandName = band.name;
    // A zero width would make the scale 0 and divide the height by it below.
    if (windowWidth <= 0 || windowHeight < 0) {
        g.layoutHeight = qMax(0.0, windowHeight);
        return g; // nothing but the background
    }
    if (windowWidth < kResponsiveMinWidth) {
        g.layoutWidth = kResponsiveMinWidth;
        g.shownWidth = windowWidth;
    } else if (windowWidth >= kResponsiveMaxWidth) {
        // Past the maximum the content stays 1200 wide; the 4K band scales that block.
        g.layoutWidth = kResponsiveMaxWidth;
        // At 2560 the block is 2560 - 2460 + 1200 = 1300 wide, scaled by about 1.08, with x at
        // 630. At 2460 it is still 1200, so nothing jumps.
        g.shownWidth =
            band.autoscale ? windowWidth - band.lowerBound + kResponsiveMaxWidth : kResponsiveMaxWidth;
    } else if (band.autoscale) {
        // A width of 900 is laid out at 800 and scaled by 1.125. The bound is never the default
        // band's 0 here, because the first breakpoint equals the minimum width.
        g.layoutWidth = band.lowerBound;
        g.shownWidth = windowWidth;
    } else {
        g.layoutWidth = windowWidth;
        g.shownWidth = windowWidth;
    }
    g.scale = g.shownWidth / g.layoutWidth;
    g.layoutHeight = windowHeight / g.scale;
    g.x = (windowWidth - g.shownWidth) / 2;
    return g;
}

ResponsiveFrame::ResponsiveFrame(QObject *parent) : QObject(parent) {}

void ResponsiveFrame::setWindowWidth(double w)
{
    // qFuzzyCompare() is relative and useless against 0, hence the 1 added to both sides.
    if (qFuzzyCompare(w + 1, m_windowWidth + 1))
        return;
    m_windowWidth = w;
    recompute();
}

void ResponsiveFrame::setWindowHeight(double h)
{
    if (qFuzzyCompare(h + 1, m_windowHeight + 1))
        return;
    m_windowHeight = h;
    recompute();
}

void ResponsiveFrame::recompute()
{
    m_geometry = responsiveGeometry(m_windowWidth, m_windowHeight);
    emit geometryChanged();
}

} // namespace orvane
