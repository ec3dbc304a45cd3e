/*
 * Supplies the details page with a fixed gallery, the highlight videos and the specialists that
 * store() receives. Images and tiles are matched by index, so the table, its count and the image
 * count have to be changed together.
 */
#include "ui/service/service_details_controller.h"

#include "ui/service/highlight_links.h"

#include <QVariantMap>

#include <array>

namespace orvane {

namespace {

// In the table below each consecutive pair shares one length and its cells add up to four, such as
// 3 and 1 at 110, so a pair fills a row four cells wide.
struct TileSize {
    int cells;
    double length;
};

// Two rows of wide tiles, a column of a 3 and a 1, and so on: the gallery's fixed rhythm.
constexpr std::array<TileSize, ServiceDetailsController::kGalleryTileCount> kTileSizes{{
    {2, 150}, {2, 150}, {3, 110}, {1, 110}, {1, 150}, {3, 150}, {2, 150}, {2, 150}, {3, 110}, {1, 110},
    {1, 150}, {3, 150}, {1, 150}, {3, 150}, {2, 150}, {2, 150}, {3, 110}, {1, 110}, {1, 150}, {3, 150},
}};

// Two more than there are tiles, so the last two entries of galleryTiles(), 20 and 21, are null.
constexpr int kGalleryImageCount = 22;
constexpr int kGalleryStyleCount = 6;

} // namespace

ServiceDetailsController::ServiceDetailsController(QObject *parent)
    : HomeDataController(parent), m_specialists(new SpecialistListModel(this))
{
}

QStringList ServiceDetailsController::galleryImages()
{
    QStringList images;
    images.reserve(kGalleryImageCount);
    // Six files are used in turn: index 0 gives style1, 5 gives style6, 6 gives style1 again and
    // 21 gives style4.
    for (int i = 0; i < kGalleryImageCount; ++i)
        images.append(
            QStringLiteral("assets/images/extra/gallery/style%1.jpg").arg(i % kGalleryStyleCount + 1));
    return images;
}

QStringList ServiceDetailsController::highlightVideos()
{
    return HighlightLinks::videos();
}

QVariant ServiceDetailsController::_getStaggeredTile(int index)
{
    if (index < 0 || index >= kGalleryTileCount)
        return {};
    const TileSize &t = kTileSizes.at(static_cast<size_t>(index));
    return QVariantMap{{QStringLiteral("cells"), t.cells}, {QStringLiteral("length"), t.length}};
}

QVariantList ServiceDetailsController::galleryTiles() const
{
    QVariantList tiles;
    for (int i = 0; i < kGalleryImageCount; ++i)
        tiles.append(_getStaggeredTile(i));
    return tiles;
}

void ServiceDetailsController::store(const HomeLists &lists)
{
    m_specialists->setItems(lists.specialists);
}

} // namespace orvane
