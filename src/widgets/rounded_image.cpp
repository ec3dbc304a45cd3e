#include "widgets/rounded_image.h"

#include "widgets/picture_decoder.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace orvane {

namespace {

bool isWebAddress(const QUrl &url)
{
    return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
}

} // namespace

RoundedImage::RoundedImage(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

RoundedImage::~RoundedImage()
{
    abortFetch();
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
    reshape();
}

void RoundedImage::setOval(bool oval)
{
    if (m_oval == oval)
        return;
    m_oval = oval;
    emit ovalChanged();
    reshape();
}

void RoundedImage::setFit(FitMode fit)
{
    if (m_fit == fit)
        return;
    m_fit = fit;
    emit fitChanged();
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
    if (m_image.isNull() && !m_shaped.isNull()) {
        m_shaped = QImage();
        m_textureDirty = true;
        update();
    }
}

QRectF RoundedImage::placement(const QSizeF &picture, const QSizeF &box, FitMode fit)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    QSizeF drawn = picture;
    if (fit == Cover)
        drawn = picture.scaled(box, Qt::KeepAspectRatioByExpanding);
    else if (fit == Fit || picture.width() > box.width() || picture.height() > box.height())
        drawn = picture.scaled(box, Qt::KeepAspectRatio);
    return {(box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2, drawn.width(),
            drawn.height()};
}

QRectF RoundedImage::paintedRect() const
{
    if (m_image.isNull())
        return {};
    return placement(QSizeF(m_image.size()), size(), m_fit);
}

void RoundedImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        emit paintedRectChanged();
        reload();
    }
}

void RoundedImage::componentComplete()
{
    QQuickItem::componentComplete();
    reload();
}

void RoundedImage::reload()
{
    if (!isComponentComplete())
        return;
    ++m_generation;
    const bool web = isWebAddress(m_source);
    if (!web) {
        abortFetch();
        m_fetchedSource.clear();
        m_bytes.clear();
    }
    if (m_source.isEmpty()) {
        PictureDecoder::cancel(this);
        m_loadedFor = QSize();
        m_loadedSource.clear();
        setImage(QImage());
        setStatus(Null);
        return;
    }
    if (web && m_fetchedSource != m_source) {
        fetch();
        return;
    }
    // Still on its way, or failed once: never asked for again.
    if (web && (m_reply || m_fetchFailed))
        return;
    // Decode at the shown size, with head room for the device pixel ratio and the app's
    // scaling. The decoder never scales up, so a smaller picture keeps its own pixels, which
    // is what an unenlarged picture is placed by; that one is decoded at the box's own device
    // size, so that it is drawn pixel for pixel rather than resampled twice.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal headRoom = m_fit == FitInside ? 1.0 : 1.5;
    const QSize target = (size() * dpr * headRoom).toSize().boundedTo(QSize(2048, 2048));
    if (target.isEmpty())
        return;
    // A bigger box needs a sharper decode; a new source or fit always needs a new one.
    if (m_status == Ready && m_loadedSource == m_source && m_loadedFit == m_fit &&
        m_loadedFor.width() >= target.width() && m_loadedFor.height() >= target.height() &&
        !m_image.isNull()) {
        reshape();
        return;
    }
    decode(target);
}

void RoundedImage::decode(const QSize &target)
{
    setStatus(Loading);
    const quint64 generation = m_generation;
    const QUrl source = m_source;
    const FitMode fit = m_fit;
    m_decoding = true;
    auto done = [this, source, target, fit, generation](const QImage &image) {
        if (generation != m_generation)
            return;
        m_decoding = false;
        m_loadedFor = target;
        m_loadedSource = source;
        m_loadedFit = fit;
        if (image.isNull() && isWebAddress(source)) {
            // Fetched, but not a picture we show: as final as a failed request.
            m_fetchFailed = true;
            m_bytes.clear();
        }
        setImage(image);
        if (image.isNull())
            setStatus(Error);
        else
            reshape(); // Ready once it can be drawn
    };
    if (isWebAddress(source))
        PictureDecoder::request(this, m_bytes, source.toString(), target, fit == Cover, std::move(done));
    else
        PictureDecoder::request(this, source, target, fit == Cover, std::move(done));
}

void RoundedImage::fetch()
{
    abortFetch();
    PictureDecoder::cancel(this);
    m_fetchedSource = m_source;
    m_bytes.clear();
    m_fetchFailed = false;
    m_loadedFor = QSize();
    m_loadedSource.clear();
    // The last picture belongs to another address.
    setImage(QImage());
    // The engine makes its network access on first use: only a web picture pays for it.
    QQmlEngine *engine = qmlEngine(this);
    QNetworkAccessManager *manager = engine ? engine->networkAccessManager() : nullptr;
    if (!manager) {
        fetchFailed(QStringLiteral("no network access"));
        return;
    }
    setStatus(Loading);
    QNetworkRequest request(m_source);
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = manager->get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (received > kMaxBytes || total > kMaxBytes)
            fetchFailed(QStringLiteral("larger than %1 bytes").arg(kMaxBytes));
    });
    connect(m_reply, &QNetworkReply::finished, this, &RoundedImage::fetched);
}

void RoundedImage::abortFetch()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        // Deleting the reply cancels its request. Aborting it first would give it an error of
        // its own, and a failure already on its way (offline: host not found) would then
        // arrive as a second error, which Qt refuses with a warning.
        reply->deleteLater();
    }
}

void RoundedImage::fetchFailed(const QString &why)
{
    abortFetch();
    m_fetchFailed = true;
    m_bytes.clear();
    // One line, at debug level: a device without network sees this for every thumbnail.
    qCDebug(lcPictures) << "picture not loaded:" << m_fetchedSource.toString() << why;
    setStatus(Error);
}

void RoundedImage::fetched()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        fetchFailed(reply->errorString());
        return;
    }
    QByteArray bytes = reply->read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes) {
        fetchFailed(QStringLiteral("larger than %1 bytes").arg(kMaxBytes));
        return;
    }
    m_bytes = std::move(bytes);
    reload();
}

QRectF RoundedImage::shownRect() const
{
    return paintedRect().intersected(QRectF(0, 0, width(), height()));
}

QImage RoundedImage::shape(const QImage &image, const QSizeF &box, FitMode fit, double radius, bool oval,
                           qreal dpr, QSize limit)
{
    const QRectF drawn = placement(QSizeF(image.size()), box, fit);
    const QRectF shown = drawn.intersected(QRectF(QPointF(0, 0), box));
    // A box far larger than anything on screen (a list laid out in one jump, a bad size) must not
    // cost an image of its size.
    limit = limit.boundedTo(QSize(kMaxShapedSide, kMaxShapedSide));
    QSizeF wanted = shown.size() * dpr;
    if (wanted.width() > limit.width() || wanted.height() > limit.height())
        wanted = wanted.scaled(QSizeF(limit), Qt::KeepAspectRatio);
    const QSize pixels = wanted.toSize();
    if (image.isNull() || pixels.isEmpty())
        return {};
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(pixels.width() / shown.width(), pixels.height() / shown.height());
    painter.translate(-shown.topLeft());
    // The clip is the picture's own: a fitted picture is rounded, or oval, where it ends.
    QPainterPath clip;
    if (oval)
        clip.addEllipse(shown);
    else
        clip.addRoundedRect(shown, radius, radius);
    painter.setClipPath(clip);
    painter.drawImage(drawn, image);
    painter.end();
    return out;
}

void RoundedImage::reshape()
{
    if (!isComponentComplete() || m_decoding || m_image.isNull())
        return;
    const QImage image = m_image;
    const QSizeF box = size();
    const FitMode fit = m_fit;
    const double radius = m_radius;
    const bool oval = m_oval;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Nothing is shown larger than its window (once the window has a size).
    QSize limit(kMaxShapedSide, kMaxShapedSide);
    if (window() && !window()->size().isEmpty())
        limit = (QSizeF(window()->size()) * dpr).toSize();
    const quint64 generation = m_generation;
    PictureDecoder::run(
        this,
        [image, box, fit, radius, oval, dpr, limit](QString *) {
            return shape(image, box, fit, radius, oval, dpr, limit);
        },
        [this, generation](const QImage &shaped) {
            if (generation != m_generation)
                return;
            m_shaped = shaped;
            m_textureDirty = true;
            update();
            setStatus(Ready);
        });
}

QSGNode *RoundedImage::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    const QRectF shown = shownRect();
    if (m_shaped.isNull() || shown.isEmpty() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_textureDirty = true;
    }
    if (m_textureDirty) {
        node->setTexture(window()->createTextureFromImage(m_shaped));
        m_textureDirty = false;
    }
    node->setRect(shown);
    node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(m_shaped.size())));
    return node;
}

} // namespace orvane
