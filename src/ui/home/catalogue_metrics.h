#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace orvane {

class ContextX;
class Platform;

// The catalogue's sizes for this platform and the current layout size, in one place so that
// every screen reads the same values (the rules live in CatalogueLayout). A C++ singleton: a
// QML one would be loaded with every QML file of the module, the splash's included.
class CatalogueMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool desktop READ desktop NOTIFY metricsChanged)
    Q_PROPERTY(double layoutWidth READ layoutWidth NOTIFY metricsChanged)
    Q_PROPERTY(double layoutHeight READ layoutHeight NOTIFY metricsChanged)
    Q_PROPERTY(double bannerHeight READ bannerHeight NOTIFY metricsChanged)
    Q_PROPERTY(int categoryColumns READ categoryColumns NOTIFY metricsChanged)
    Q_PROPERTY(double categoryTileRatio READ categoryTileRatio NOTIFY metricsChanged)
    Q_PROPERTY(double cardWidth READ cardWidth NOTIFY metricsChanged)
    Q_PROPERTY(double specialistPictureWidth READ specialistPictureWidth NOTIFY metricsChanged)
    Q_PROPERTY(double detailsPictureHeight READ detailsPictureHeight NOTIFY metricsChanged)
    Q_PROPERTY(int arrivalColumns READ arrivalColumns NOTIFY metricsChanged)
    Q_PROPERTY(double arrivalTileRatio READ arrivalTileRatio NOTIFY metricsChanged)
    Q_PROPERTY(double arrivalCarouselHeight READ arrivalCarouselHeight NOTIFY metricsChanged)
public:
    CatalogueMetrics(Platform *platform, ContextX *context, QObject *parent = nullptr);

    // The engine's own Platform and ContextX singletons feed it.
    static CatalogueMetrics *create(QQmlEngine *engine, QJSEngine *);

    [[nodiscard]] bool desktop() const;
    [[nodiscard]] double layoutWidth() const;
    [[nodiscard]] double layoutHeight() const;
    [[nodiscard]] double bannerHeight() const;
    [[nodiscard]] int categoryColumns() const;
    [[nodiscard]] double categoryTileRatio() const;
    [[nodiscard]] double cardWidth() const;
    [[nodiscard]] double specialistPictureWidth() const;
    [[nodiscard]] double detailsPictureHeight() const;
    [[nodiscard]] int arrivalColumns() const;
    [[nodiscard]] double arrivalTileRatio() const;
    [[nodiscard]] double arrivalCarouselHeight() const;

signals:
    void metricsChanged();

private:
    QPointer<Platform> m_platform;
    QPointer<ContextX> m_context;
};

} // namespace orvane
