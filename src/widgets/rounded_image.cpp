#include "widgets/rounded_image.h"

#include "widgets/picture_decoder.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace orvane {

RoundedImage::RoundedImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedImage::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    reload();
}

void RoundedImage::setRadius(double radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedImage::setOval(bool oval)
{
    if (m_oval == oval)
        return;
    m_oval = oval;
    emit ovalChanged();
    update();
}

void RoundedImage::setCover(bool cover)
{
    if (m_cover == cover)
        return;
    m_cover = cover;
    emit coverChanged();
    emit paintedRectChanged();
    reload();
}

void RoundedImage::setEnlarge(bool enlarge)
{
    if (m_enlarge == enlarge)
        return;
    m_enlarge = enlarge;
    emit enlargeChanged();
    emit paintedRectChanged();
    reload();
}

void RoundedImage::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void RoundedImage::setImage(const QImage &image)
{
    m_image = image;
    emit paintedRectChanged();
    update();
}

QRectF RoundedImage::placement(const QSizeF &picture, const QSizeF &box, bool cover, bool enlarge)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    QSizeF drawn = picture;
    if (cover)
        drawn = picture.scaled(box, Qt::KeepAspectRatioByExpanding);
    else if (enlarge || picture.width() > box.width() || picture.height() > box.height())
        drawn = picture.scaled(box, Qt::KeepAspectRatio);
    return {(box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2, drawn.width(), drawn.height()};
}

QRectF RoundedImage::paintedRect() const
{
    if (m_image.isNull())
        return {};
    return placement(QSizeF(m_image.size()), size(), m_cover, m_enlarge);
}

void RoundedImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        emit paintedRectChanged();
        reload();
    }
}

void RoundedImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    reload();
}

void RoundedImage::reload()
{
    if (!isComponentComplete())
        return;
    ++m_generation;
    if (m_source.isEmpty()) {
        PictureDecoder::cancel(this);
        m_loadedFor = QSize();
        m_loadedSource.clear();
        setImage(QImage());
        setStatus(Null);
        return;
    }
    // Decode at the shown size, with head room for the device pixel ratio and the app's
    // scaling. The decoder never scales up, so a smaller picture keeps its own pixels, which
    // is what an unenlarged picture is placed by; that one is decoded at the box's own device
    // size, so that it is drawn pixel for pixel rather than resampled twice.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal headRoom = (m_cover || m_enlarge) ? 1.5 : 1.0;
    const QSize target = (size() * dpr * headRoom).toSize().boundedTo(QSize(2048, 2048));
    if (target.isEmpty())
        return;
    // A bigger box needs a sharper decode; a new source or fit always needs a new one.
    const bool sameFit = m_loadedCover == m_cover && m_loadedEnlarge == m_enlarge;
    if (m_status == Ready && m_loadedSource == m_source && sameFit && m_loadedFor.width() >= target.width() &&
        m_loadedFor.height() >= target.height() && !m_image.isNull())
        return;
    setStatus(Loading);
    const quint64 generation = m_generation;
    const QUrl source = m_source;
    const bool cover = m_cover;
    const bool enlarge = m_enlarge;
    PictureDecoder::request(this, source, target, cover,
                            [this, source, target, cover, enlarge, generation](const QImage &image) {
                                if (generation != m_generation)
                                    return;
                                m_loadedFor = target;
                                m_loadedSource = source;
                                m_loadedCover = cover;
                                m_loadedEnlarge = enlarge;
                                setImage(image);
                                setStatus(image.isNull() ? Error : Ready);
                            });
}

void RoundedImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF box(0, 0, width(), height());
    const QRectF drawn = paintedRect();
    QPainterPath clip;
    if (m_oval)
        clip.addEllipse(box);
    else
        // The corners are the picture's own: a fitted picture is rounded where it ends.
        clip.addRoundedRect(drawn.intersected(box), m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(drawn, m_image);
}

} // namespace orvane
