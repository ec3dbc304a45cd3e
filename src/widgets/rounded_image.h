#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A picture scaled to cover its box and clipped to rounded corners or an oval, decoded off
// the UI thread at the size shown. The software renderer has no masks, so the clip is painted.
class RoundedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool oval READ oval WRITE setOval NOTIFY ovalChanged)
    Q_PROPERTY(bool cover READ cover WRITE setCover NOTIFY coverChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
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
    [[nodiscard]] Status status() const { return m_status; }

    void paint(QPainter *painter) override;

    // Decodes a packaged or local picture scaled to cover (or fit) the target size, bounded.
    [[nodiscard]] static QImage decode(const QUrl &source, const QSize &target, bool cover);

signals:
    void sourceChanged();
    void radiusChanged();
    void ovalChanged();
    void coverChanged();
    void statusChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;

private:
    void reload();
    void setStatus(Status status);

    QUrl m_source;
    double m_radius = 0;
    bool m_oval = false;
    bool m_cover = true;
    Status m_status = Null;
    QImage m_image;
    QSize m_loadedFor;      // the decode target, source and fit of m_image
    QUrl m_loadedSource;
    bool m_loadedCover = true;
    quint64 m_generation = 0;
};

} // namespace orvane
