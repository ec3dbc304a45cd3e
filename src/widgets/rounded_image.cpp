#include "widgets/rounded_image.h"

#include "widgets/picture_decoder.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace orvane {

RoundedImage::RoundedImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QImage RoundedImage::decode(const QUrl &source, const QSize &target, bool cover)
{
    return PictureDecoder::decode(source, target, cover);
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
    reload();
}

void RoundedImage::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void RoundedImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        reload();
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
        m_image = QImage();
        m_loadedFor = QSize();
        m_loadedSource.clear();
        setStatus(Null);
        update();
        return;
    }
    // Decode at the shown size, with head room for the device pixel ratio and the app's scaling.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize target = (size() * dpr * 1.5).toSize().boundedTo(QSize(2048, 2048));
    if (target.isEmpty())
        return;
    // A bigger box needs a sharper decode; a new source or fit always needs a new one.
    if (m_status == Ready && m_loadedSource == m_source && m_loadedCover == m_cover &&
        m_loadedFor.width() >= target.width() && m_loadedFor.height() >= target.height() && !m_image.isNull())
        return;
    setStatus(Loading);
    const quint64 generation = m_generation;
    const QUrl source = m_source;
    const bool cover = m_cover;
    PictureDecoder::request(this, source, target, cover,
                            [this, source, target, cover, generation](const QImage &image) {
                                if (generation != m_generation)
                                    return;
                                m_image = image;
                                m_loadedFor = target;
                                m_loadedSource = source;
                                m_loadedCover = cover;
                                setStatus(m_image.isNull() ? Error : Ready);
                                update();
                            });
}

void RoundedImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF box(0, 0, width(), height());
    QPainterPath clip;
    if (m_oval)
        clip.addEllipse(box);
    else
        clip.addRoundedRect(box, m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    const QSizeF imageSize = m_image.size();
    QSizeF drawn =
        imageSize.scaled(box.size(), m_cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    painter->drawImage(target, m_image);
}

} // namespace orvane
