#include "widgets/prefetched_images.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>

#include <future>

namespace orvane {

namespace {

QImage decodeResource(const QString &path)
{
    // The format comes from the name, and guessing is off: a guessing reader asks every image
    // plugin whether it reads the file, which loads them all (and the SVG and JPEG libraries)
    // while the app starts.
    QImageReader reader(QStringLiteral(":/") + path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // The scene graph uploads premultiplied pixels; converting here keeps that off the UI thread.
    if (!image.isNull() && image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

struct Registry {
    QMutex mutex;
    QHash<QString, std::shared_future<QImage>> decodes;
};

Registry &registry()
{
    static Registry r;
    return r;
}

std::shared_future<QImage> decodeFor(const QString &path, std::launch policy)
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    auto it = r.decodes.constFind(path);
    if (it != r.decodes.constEnd())
        return *it;
    std::shared_future<QImage> decode = std::async(policy, decodeResource, path).share();
    r.decodes.insert(path, decode);
    return decode;
}

bool isResourcePath(const QString &path)
{
    // Names inside the app's resources only: no way out to the file system or up a folder.
    return !path.isEmpty() && !path.startsWith(QLatin1Char('/')) && !path.contains(QLatin1String("..")) &&
           !path.contains(QLatin1Char(':'));
}

} // namespace

int PrefetchedImages::cached()
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    return int(r.decodes.size());
}

PrefetchedImages::PrefetchedImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

void PrefetchedImages::prefetch(const QString &path)
{
    if (isResourcePath(path))
        decodeFor(path, std::launch::async);
}

QImage PrefetchedImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (!isResourcePath(id))
        return {};
    QImage image = decodeFor(id, std::launch::deferred).get();
    if (size)
        *size = image.size();
    if (image.isNull() || (requestedSize.width() <= 0 && requestedSize.height() <= 0))
        return image;
    // One side given keeps the proportions, as a plain Image does with sourceSize.
    QSize target = requestedSize;
    if (target.width() <= 0)
        target.setWidth(qRound(double(image.width()) * target.height() / image.height()));
    else if (target.height() <= 0)
        target.setHeight(qRound(double(image.height()) * target.width() / image.width()));
    return target == image.size() ? image
                                  : image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace orvane
