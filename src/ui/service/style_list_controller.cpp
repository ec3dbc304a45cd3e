/*
 * Supplies the style wall as plain lists for QML: a fixed sequence of picture paths, and tiles
 * whose aspect comes from a cache shared by all calls, so a repeated picture costs one read.
 */
#include "ui/service/style_list_controller.h"

#include <QHash>
#include <QImageReader>
#include <QVariantMap>

namespace orvane {

QStringList StyleListController::images()
{
    static const int kOrder[] = {1, 2, 3, 4, 5, 6, 7, 2, 5, 1, 3, 4, 1, 2, 3, 4, 5, 6, 7, 5, 1, 3, 4};
    QStringList list;
    for (int n : kOrder)
        list.append(QStringLiteral("assets/images/extra/gallery/style%1.jpg").arg(n));
    return list;
}

double StyleListController::pictureAspect(const QString &path)
{
    // Read once per picture: a wall repeats the same few pictures many times.
    static QHash<QString, double> known;
    const auto it = known.constFind(path);
    if (it != known.constEnd())
        return it.value();
    const QSize size = QImageReader(QStringLiteral(":/") + path).size();
    // A picture 400 wide and 600 high gives 600 / 400 = 1.5. The fallback 1.0 is stored as well,
    // so a picture that could not be read is not tried again.
    const double aspect = size.isValid() && size.width() > 0 ? double(size.height()) / size.width() : 1.0;
    known.insert(path, aspect);
    return aspect;
}

QVariantList StyleListController::tilesFor(const QStringList &pictures, int cells)
{
    QVariantList tiles;
    tiles.reserve(pictures.size());
    for (const QString &p : pictures)
        tiles.append(
            QVariantMap{{QStringLiteral("cells"), cells}, {QStringLiteral("aspect"), pictureAspect(p)}});
    return tiles;
}

} // namespace orvane
