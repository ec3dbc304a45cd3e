#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// One breakpoint of the responsive wrapper.
struct ResponsiveBand {
    double lowerBound = 0;
    QString name;
    bool autoscale = false;
};

// Where and how big the app is drawn inside a window.
struct ResponsiveGeometry {
    double layoutWidth = 0;  // width the content is laid out at
    double layoutHeight = 0; // height the content is laid out at
    double scale = 1;        // uniform scale applied to the laid-out content
    double shownWidth = 0;   // width of the drawn block in the window
    double x = 0;            // left edge of the drawn block (centred at the top)
    QString bandName;
};

// The band whose lower bound is the greatest not above width; below the first breakpoint a
// default band (lower bound 0, autoscale from the minimum width) applies.
[[nodiscard]] ResponsiveBand responsiveBand(double width);
[[nodiscard]] ResponsiveGeometry responsiveGeometry(double windowWidth, double windowHeight);

constexpr double kResponsiveMinWidth = 450;
constexpr double kResponsiveMaxWidth = 1200;

// Feeds the window size in and exposes the wrapper's geometry to the root.
class ResponsiveFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY geometryChanged)
    Q_PROPERTY(double windowHeight READ windowHeight WRITE setWindowHeight NOTIFY geometryChanged)
    Q_PROPERTY(double layoutWidth READ layoutWidth NOTIFY geometryChanged)
    Q_PROPERTY(double layoutHeight READ layoutHeight NOTIFY geometryChanged)
    Q_PROPERTY(double scale READ scale NOTIFY geometryChanged)
    Q_PROPERTY(double shownWidth READ shownWidth NOTIFY geometryChanged)
    Q_PROPERTY(double contentX READ contentX NOTIFY geometryChanged)
    Q_PROPERTY(QString bandName READ bandName NOTIFY geometryChanged)
public:
    explicit ResponsiveFrame(QObject *parent = nullptr);

    [[nodiscard]] double windowWidth() const { return m_windowWidth; }
    [[nodiscard]] double windowHeight() const { return m_windowHeight; }
    void setWindowWidth(double w);
    void setWindowHeight(double h);
    [[nodiscard]] double layoutWidth() const { return m_geometry.layoutWidth; }
    [[nodiscard]] double layoutHeight() const { return m_geometry.layoutHeight; }
    [[nodiscard]] double scale() const { return m_geometry.scale; }
    [[nodiscard]] double shownWidth() const { return m_geometry.shownWidth; }
    [[nodiscard]] double contentX() const { return m_geometry.x; }
    [[nodiscard]] QString bandName() const { return m_geometry.bandName; }

signals:
    void geometryChanged();

private:
    void recompute();
    double m_windowWidth = 0;
    double m_windowHeight = 0;
    ResponsiveGeometry m_geometry;
};

} // namespace orvane
