/*
 * Downloads one picture at a time, decodes it near its displayed size and paints it cropped to a
 * rounded box. fetch() starts from a clean state and sends the request; finished() turns the reply
 * into m_image and status Ready, while errors along the way meet in fail(), which sets Error.
 * m_reply is the request in flight, and abort() clears it before a new fetch, on failure and on
 * destruction, so a superseded reply cannot deliver its result.
 */
#include "ui/service/remote_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcRemotePicture, "orvane.remotepicture", QtInfoMsg)

namespace orvane {

RemotePicture::RemotePicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

RemotePicture::~RemotePicture()
{
    abort();
}

void RemotePicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    // While QML is still creating the item only the address is stored; componentComplete() then
    // starts the single first fetch.
    if (isComponentComplete())
        fetch();
}

void RemotePicture::setRadius(double radius)
{
    // qFuzzyCompare() is of no use against zero, the default radius, so both sides are shifted by
    // one.
    if (qFuzzyCompare(radius + 1, m_radius + 1))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RemotePicture::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    fetch();
}

void RemotePicture::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void RemotePicture::abort()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        // Deletion is deferred, so the old reply could still signal until then; disconnecting
        // keeps it from reaching finished() or the size check.
        reply->disconnect(this);
        // Deleting the reply cancels its request. Aborting it first would give it an error of
        // its own, and a failure already on its way (offline: host not found) would then
        // arrive as a second error, which Qt refuses with a warning.
        reply->deleteLater();
    }
}

void RemotePicture::fetch()
{
    abort();
    // The old picture goes at once, so the item is blank while the new one loads or if it fails.
    m_image = QImage();
    update();
    if (m_source.isEmpty()) {
        setStatus(Null);
        return;
    }
    const QString scheme = m_source.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
        fail(QStringLiteral("not a web address"));
        return;
    }
    QQmlEngine *engine = qmlEngine(this);
    QNetworkAccessManager *manager = engine ? engine->networkAccessManager() : nullptr;
    if (!manager) {
        fail(QStringLiteral("no network access"));
        return;
    }
    setStatus(Loading);
    QNetworkRequest request(m_source);
    // A transfer that stalls this long is ended with an error, which finished() reports like any
    // other.
    request.setTransferTimeout(kTimeoutMs);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = manager->get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // total is -1 when the server gives no length, so the bytes received are checked as well.
        // fail() drops the reply, which stops the download.
        if (received > kMaxBytes || total > kMaxBytes)
            fail(QStringLiteral("larger than %1 bytes").arg(kMaxBytes));
    });
    connect(m_reply, &QNetworkReply::finished, this, &RemotePicture::finished);
}

void RemotePicture::fail(const QString &why)
{
    abort();
    // One line, at debug level: a device without network sees this for every thumbnail.
    qCDebug(lcRemotePicture) << "picture not loaded:" << m_source.toString() << why;
    setStatus(Error);
}

void RemotePicture::finished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Cleared before any fail() below, so abort() finds nothing and the reply is scheduled for
    // deletion just once. It stays readable until control returns to the event loop.
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    // Reading one byte past the limit tells a picture of exactly kMaxBytes, which is accepted,
    // from a larger one.
    QByteArray bytes = reply->read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes) {
        fail(QStringLiteral("larger than %1 bytes").arg(kMaxBytes));
        return;
    }

    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    // In device pixels, so the picture stays sharp on high-density screens.
    const QSize box = (size() * (window() ? window()->effectiveDevicePixelRatio() : 1.0)).toSize();
    if (full.isValid() && box.isValid() && !box.isEmpty()) {
        // Decode at the size shown: the smallest scale that still covers the box.
        const QSize scaled = full.scaled(box, Qt::KeepAspectRatioByExpanding);
        // Only shrinks: a 480x360 picture for a 320x180 box is decoded at 320x240, while one
        // smaller than the box is decoded as it is and stretched in paint().
        if (scaled.width() < full.width())
            reader.setScaledSize(scaled);
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        fail(reader.errorString());
        return;
    }
    m_image = image;
    setStatus(Ready);
    update();
}

void RemotePicture::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF box(0, 0, width(), height());
    const QSizeF covered = QSizeF(m_image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    // Centred, so the excess is cut evenly: 320x240 over a 320x180 box starts at y -30 and loses
    // 30 at top and bottom.
    const QRectF target(box.center() - QPointF(covered.width() / 2, covered.height() / 2), covered);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(box, m_radius, m_radius);
    painter->setClipPath(clip);
    painter->drawImage(target, m_image);
}

} // namespace orvane
