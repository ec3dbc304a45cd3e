#include "widgets/icon_provider.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

Q_LOGGING_CATEGORY(lcIcons, "orvane.icons", QtInfoMsg)

namespace orvane {

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage IconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const int slash = id.lastIndexOf(QLatin1Char('/'));
    const QString name = slash >= 0 ? id.left(slash) : id;
    QColor color = slash >= 0 ? QColor(QLatin1Char('#') + id.mid(slash + 1)) : QColor(Qt::black);
    if (!color.isValid())
        color = Qt::black;

    QSize target = requestedSize;
    if (target.width() <= 0 && target.height() <= 0)
        target = QSize(24, 24);
    else if (target.width() <= 0)
        target.setWidth(target.height());
    else if (target.height() <= 0)
        target.setHeight(target.width());
    target = target.boundedTo(QSize(1024, 1024));

    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Only plain names: the id never reaches outside the packaged icon folder.
    static const QRegularExpression kSafeName(QStringLiteral("^[a-z0-9_]+$"));
    QSvgRenderer renderer;
    if (!kSafeName.match(name).hasMatch() ||
        !renderer.load(QStringLiteral(":/assets/icons/%1.svg").arg(name))) {
        qCWarning(lcIcons) << "unknown icon" << name;
    } else {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace orvane
