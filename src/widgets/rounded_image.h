#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A picture clipped to rounded corners or an oval, decoded off the UI thread and bounded by
// PictureDecoder at the size shown, so a corrupt, foreign or huge file leaves the box empty.
// It covers its box (cropped to the middle), or fits inside it whole and centred; a fitted
// picture smaller than its box is drawn at its own size when it may not be enlarged (a
// picture's pixel counts as a logical pixel). The software renderer has no masks, so the clip
// is painted.
class RoundedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool oval READ oval WRITE setOval NOTIFY ovalChanged)
    Q_PROPERTY(bool cover READ cover WRITE setCover NOTIFY coverChanged)
    Q_PROPERTY(bool enlarge READ enlarge WRITE setEnlarge NOTIFY enlargeChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // Where the picture lands, in the item's coordinates (empty until one is ready).
    Q_PROPERTY(QRectF paintedRect READ paintedRect NOTIFY paintedRectChanged)
public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit RoundedImage(QQuickItem *parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] bool oval() const { return m_oval; }
    void setOval(bool oval);
    [[nodiscard]] bool cover() const { return m_cover; }
    void setCover(bool cover);
    [[nodiscard]] bool enlarge() const { return m_enlarge; }
    void setEnlarge(bool enlarge);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QRectF paintedRect() const;

    // The rectangle a picture of the given size takes in box, centred.
    [[nodiscard]] static QRectF placement(const QSizeF &picture, const QSizeF &box, bool cover, bool enlarge);

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void radiusChanged();
    void ovalChanged();
    void coverChanged();
    void enlargeChanged();
    void statusChanged();
    void paintedRectChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;

private:
    void reload();
    void setStatus(Status status);
    void setImage(const QImage &image);

    QUrl m_source;
    double m_radius = 0;
    bool m_oval = false;
    bool m_cover = true;
    bool m_enlarge = true;
    Status m_status = Null;
    QImage m_image;
    QSize m_loadedFor;      // the decode target, source and fit of m_image
    QUrl m_loadedSource;
    bool m_loadedCover = true;
    bool m_loadedEnlarge = true;
    quint64 m_generation = 0;
};

} // namespace orvane
