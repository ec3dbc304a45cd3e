#include "widgets/icon_provider.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>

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

    // Only plain names: the id never reaches outside the packaged icon folder.
    static const QRegularExpression kSafeName(QStringLiteral("^[a-z0-9_]+$"));
    QImage image;
    if (kSafeName.match(name).hasMatch()) {
        // Qt's svg image plugin draws the icon, so the SVG library loads with the first icon
        // rather than with the app: the splash has none.
        QImageReader reader(QStringLiteral(":/assets/icons/%1.svg").arg(name), "svg");
        reader.setScaledSize(target);
        image = reader.read();
    }
    if (image.isNull()) {
        qCWarning(lcIcons) << "unknown icon" << name;
        image = QImage(target, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    } else {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace orvane
