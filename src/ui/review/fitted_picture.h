#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A picture from a file drawn whole and centred in its box: at its own size when it fits,
// scaled down to fit when it is larger, never scaled up. Clipped to the box's rounded
// corners. Decoded off the UI thread and bounded by PictureDecoder, so a corrupt, foreign or
// huge file leaves the box empty.
class FittedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // Where the picture lands inside the box, in the box's coordinates (empty until ready).
    Q_PROPERTY(QRectF paintedRect READ paintedRect NOTIFY paintedRectChanged)
public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit FittedPicture(QQuickItem *parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QRectF paintedRect() const;

    // The rectangle a picture of natural size (in logical pixels) takes in box.
    [[nodiscard]] static QRectF placement(const QSizeF &natural, const QSizeF &box);

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void radiusChanged();
    void statusChanged();
    void paintedRectChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;

private:
    void reload();
    void setStatus(Status status);

    QUrl m_source;
    double m_radius = 0;
    Status m_status = Null;
    QImage m_image;
    QSize m_loadedFor;
    quint64 m_generation = 0;
};

} // namespace orvane
