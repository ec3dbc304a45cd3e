#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkReply;

namespace orvane {

// A picture clipped to rounded corners or an oval: a packaged or local file, or a web address
// (the highlight thumbnails). Decoded off the UI thread and bounded by PictureDecoder at the
// size shown, so a corrupt, foreign or huge picture leaves the box empty. A web picture is
// asked for once per source, its download bounded in bytes and time; a failure is never
// retried. The corners are cut once, off the UI thread, into a copy of the part shown at its
// device size, which the scene graph then draws as a texture: no clip is painted per frame, and
// nothing is drawn (or allocated) until a picture is ready.
class RoundedImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool oval READ oval WRITE setOval NOTIFY ovalChanged)
    Q_PROPERTY(FitMode fit READ fit WRITE setFit NOTIFY fitChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // Where the picture lands, in the item's coordinates (empty until one is ready).
    Q_PROPERTY(QRectF paintedRect READ paintedRect NOTIFY paintedRectChanged)
public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    enum FitMode {
        Cover,     // fills the box, cropped to the middle
        Fit,       // whole and centred, grown or shrunk until one side meets the box
        FitInside, // whole and centred, shrunk to fit but never grown (a pixel per logical pixel)
    };
    Q_ENUM(FitMode)

    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
    static constexpr int kTimeoutMs = 20000;

    explicit RoundedImage(QQuickItem *parent = nullptr);
    ~RoundedImage() override;

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] bool oval() const { return m_oval; }
    void setOval(bool oval);
    [[nodiscard]] FitMode fit() const { return m_fit; }
    void setFit(FitMode fit);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QRectF paintedRect() const;

    // The rectangle a picture of the given size takes in box, centred.
    [[nodiscard]] static QRectF placement(const QSizeF &picture, const QSizeF &box, FitMode fit);
    // The most pixels a side of a shaped picture takes, whatever the size of its box.
    static constexpr int kMaxShapedSide = 4096;
    // The part of image that a box shows, at dpr device pixels a point, with its corners
    // (radius) or an oval cut away, and no larger than limit (drawn scaled up past it). Safe on
    // any thread.
    [[nodiscard]] static QImage shape(const QImage &image, const QSizeF &box, FitMode fit, double radius,
                                      bool oval, qreal dpr,
                                      QSize limit = QSize(kMaxShapedSide, kMaxShapedSide));

    // What is drawn, and where (the shown part of paintedRect); null until a picture is ready.
    [[nodiscard]] QImage shapedImage() const { return m_shaped; }
    [[nodiscard]] QRectF shownRect() const;

signals:
    void sourceChanged();
    void radiusChanged();
    void ovalChanged();
    void fitChanged();
    void statusChanged();
    void paintedRectChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    void reload();
    void setStatus(Status status);
    void setImage(const QImage &image);
    void decode(const QSize &target);
    // Cuts the decoded picture for the present box, radius and shape.
    void reshape();

    // The web side: one request per source.
    void fetch();
    void abortFetch();
    void fetched();
    void fetchFailed(const QString &why);

    QUrl m_source;
    double m_radius = 0;
    bool m_oval = false;
    FitMode m_fit = Cover;
    Status m_status = Null;
    QImage m_image;
    QSize m_loadedFor; // the decode target, source and fit of m_image
    QUrl m_loadedSource;
    FitMode m_loadedFit = Cover;
    quint64 m_generation = 0;
    bool m_decoding = false;
    QImage m_shaped;
    bool m_textureDirty = false;

    QUrl m_fetchedSource; // the web address asked for, whether under way, done or failed
    QPointer<QNetworkReply> m_reply;
    QByteArray m_bytes; // what it gave, kept so that a bigger box can be decoded again
    bool m_fetchFailed = false;
};

} // namespace orvane
