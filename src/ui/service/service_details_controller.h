#pragma once

#include "ui/home/data/home_data_controller.h"
#include "ui/home/data/specialist_list_model.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A service's details page: its "Ready to serve" specialists from the home document, and the
// fixed style gallery and highlight videos.
class ServiceDetailsController : public orvane::HomeDataController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::SpecialistListModel *specialists READ specialists CONSTANT)
    Q_PROPERTY(QStringList galleryImages READ galleryImages CONSTANT)
    Q_PROPERTY(QStringList highlightVideos READ highlightVideos CONSTANT)
    // The gallery grid's tiles, index by index, ending where _getStaggeredTile has none.
    Q_PROPERTY(QVariantList galleryTiles READ galleryTiles CONSTANT)
public:
    static constexpr int kGalleryTileCount = 20;

    explicit ServiceDetailsController(QObject *parent = nullptr);

    [[nodiscard]] SpecialistListModel *specialists() const { return m_specialists; }
    [[nodiscard]] static QStringList galleryImages();
    [[nodiscard]] static QStringList highlightVideos();
    [[nodiscard]] QVariantList galleryTiles() const;

    // {cells, length} of gallery tile `index`, or null from kGalleryTileCount on.
    [[nodiscard]] Q_INVOKABLE static QVariant _getStaggeredTile(int index);

protected:
    [[nodiscard]] HomeKey neededKeys() const override { return HomeKey::HairSpecialist; }
    void store(const HomeLists &lists) override;

private:
    SpecialistListModel *m_specialists;
};

} // namespace orvane
