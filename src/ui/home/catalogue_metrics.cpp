/*
 * Combines the platform kind and the layout size into the values that the browsing screens bind
 * to. Nothing is cached: each getter reads its sources afresh and passes them to CatalogueLayout.
 * A change in either source is forwarded as the single metricsChanged, which makes every bound
 * value be read again.
 */
#include "ui/home/catalogue_metrics.h"

#include "ui/home/catalogue_layout.h"
#include "utils/context_x.h"
#include "utils/platform.h"

#include <QQmlEngine>

namespace orvane {

CatalogueMetrics::CatalogueMetrics(Platform *platform, ContextX *context, QObject *parent)
    : QObject(parent), m_platform(platform), m_context(context)
{
    // Either source may be null; its signal is then not connected and the getters fall back to
    // their defaults.
    if (platform)
        connect(platform, &Platform::platformChanged, this, &CatalogueMetrics::metricsChanged);
    if (context)
        connect(context, &ContextX::sizeChanged, this, &CatalogueMetrics::metricsChanged);
}

CatalogueMetrics *CatalogueMetrics::create(QQmlEngine *engine, QJSEngine *)
{
    // Looked up by module, version and name, so these strings must match the registration of the
    // type.
    auto *platform = engine->singletonInstance<Platform *>(qmlTypeId("Orvane.Shared", 1, 0, "Platform"));
    auto *context = engine->singletonInstance<ContextX *>(qmlTypeId("Orvane.Shared", 1, 0, "ContextX"));
    return new CatalogueMetrics(platform, context);
}

bool CatalogueMetrics::desktop() const
{
    // Without a platform object the mobile sizes apply.
    return m_platform && m_platform->isDesktop();
}

double CatalogueMetrics::layoutWidth() const
{
    // The QPointer turns null if the context is destroyed, and the size then reads as 0.
    return m_context ? m_context->width() : 0;
}

double CatalogueMetrics::layoutHeight() const
{
    return m_context ? m_context->height() : 0;
}

double CatalogueMetrics::bannerHeight() const
{
    return CatalogueLayout::bannerHeight(desktop(), layoutHeight());
}

int CatalogueMetrics::categoryColumns() const
{
    return CatalogueLayout::categoryColumns(desktop());
}

double CatalogueMetrics::categoryTileRatio() const
{
    // On the desktop the ratio grows with the width: 1200 gives 1.5.
    return CatalogueLayout::categoryTileRatio(desktop(), layoutWidth());
}

double CatalogueMetrics::cardWidth() const
{
    return CatalogueLayout::cardWidth(desktop(), layoutWidth());
}

double CatalogueMetrics::specialistPictureWidth() const
{
    return CatalogueLayout::specialistPictureWidth(desktop());
}

double CatalogueMetrics::detailsPictureHeight() const
{
    return CatalogueLayout::detailsPictureHeight(desktop(), layoutHeight());
}

int CatalogueMetrics::arrivalColumns() const
{
    return CatalogueLayout::arrivalColumns(desktop());
}

double CatalogueMetrics::arrivalTileRatio() const
{
    // A desktop width of 0 gives ratio 0, for which gridCellHeight returns 0 instead of dividing.
    return CatalogueLayout::arrivalTileRatio(desktop(), layoutWidth());
}

double CatalogueMetrics::arrivalCarouselHeight() const
{
    return CatalogueLayout::arrivalCarouselHeight(desktop(), layoutHeight());
}

} // namespace orvane
