#pragma once

#include <QQuickImageProvider>

namespace orvane {

// Draws a packaged SVG icon tinted in one colour: "image://icon/<name>/<aarrggbb>".
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace orvane
