/*
 * Decodes a picture for the size of its item and paints it centred and clipped. Requests to
 * PictureDecoder are sent from reload alone, and the callback stores the image, sets the status
 * and schedules a repaint. m_generation numbers the requests, so a late answer to an older one is
 * dropped.
 */
#include "ui/review/fitted_picture.h"

#include "widgets/picture_decoder.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace orvane {

FittedPicture::FittedPicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void FittedPicture::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    reload();
}

void FittedPicture::setRadius(double radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void FittedPicture::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

QRectF FittedPicture::placement(const QSizeF &natural, const QSizeF &box)
{
    if (natural.isEmpty() || box.isEmpty())
        return {};
    QSizeF drawn = natural;
    // A 400 × 200 picture in a 100 × 100 box becomes 100 × 50 at (0, 25); a 40 × 20 one keeps its
    // size at (30, 40).
    if (drawn.width() > box.width() || drawn.height() > box.height())
        drawn = natural.scaled(box, Qt::KeepAspectRatio);
    return {(box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2, drawn.width(), drawn.height()};
}

QRectF FittedPicture::paintedRect() const
{
    if (m_image.isNull())
        return {};
    // A picture's pixel counts as a logical pixel, as the picker's files are shown at their own size.
    return placement(QSizeF(m_image.size()), size());
}

void FittedPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move changes neither the placement nor the decoding size, as both depend on the
    // item's size alone.
    if (newGeometry.size() != oldGeometry.size()) {
        emit paintedRectChanged();
        reload();
    }
}

void FittedPicture::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    reload();
}

void FittedPicture::reload()
{
    // QML sets properties one by one during creation; componentComplete calls this again once they
    // are all in place.
    if (!isComponentComplete())
        return;
    if (m_source.isEmpty()) {
        // An answer still on its way now carries an old number and cannot refill the cleared
        // image.
        ++m_generation;
        PictureDecoder::cancel(this);
        m_image = QImage();
        m_loadedFor = QSize();
        setStatus(Null);
        emit paintedRectChanged();
        update();
        return;
    }
    // Decoded at the box's device size at most; a smaller picture keeps its own pixels.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // A 300 × 200 item at a pixel ratio of 2 asks for 600 × 400; neither side goes above 2048.
    const QSize target = (size() * dpr).toSize().boundedTo(QSize(2048, 2048));
    if (target.isEmpty())
        return;
    if (m_status == Ready && m_loadedFor == target)
        return;
    ++m_generation;
    // The previous image is kept and still painted until the answer arrives.
    setStatus(Loading);
    const quint64 generation = m_generation;
    PictureDecoder::request(this, m_source, target, false, [this, target, generation](const QImage &image) {
        if (generation != m_generation)
            return;
        // Stored before the status changes, so a statusChanged handler already reads the new
        // paintedRect.
        m_image = image;
        m_loadedFor = target;
        setStatus(m_image.isNull() ? Error : Ready);
        emit paintedRectChanged();
        update();
    });
}

void FittedPicture::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, width(), height()), m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The clip follows the box, not the picture, so a small picture well inside it keeps square
    // corners.
    painter->setClipPath(clip);
    painter->drawImage(paintedRect(), m_image);
}

} // namespace orvane
