#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QVariantMap>
#include <QVector>
#include <QtQml/qqmlregistration.h>

#include "utils/slide_route.h"

namespace orvane {

// The one navigation stack. The model holds the routes in order (bottom first); a QML
// view lays their pages out, runs each route's transition and reports back with
// arrived()/departed(). Rows leave the model only when their page may go.
class Navigator : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int depth READ depth NOTIFY countChanged)
    Q_PROPERTY(int topRouteId READ topRouteId NOTIFY countChanged)
    // The QML module whose types the pages are ("Orvane" in the app): the navigator itself
    // knows no screen.
    Q_PROPERTY(QString screenModule READ screenModule WRITE setScreenModule NOTIFY screenModuleChanged)
public:
    enum Phase { Entering, Active, Exiting };
    Q_ENUM(Phase)

    // Where a page pushed by another page takes its place.
    enum Placement {
        OnTop,        // above the pusher
        InPlace,      // in place of the pusher, which goes once the new page has arrived
        AloneOnStack, // the only page once it has arrived
        AsSheet,      // a modal bottom sheet above the pusher
    };
    Q_ENUM(Placement)

    enum Roles {
        RouteIdRole = Qt::UserRole + 1,
        KindRole,
        OpaqueRole,
        PhaseRole,
        CoveredRole,
        ComponentRole,
        PropertiesRole,
        BarrierColorRole,
        BarrierDismissibleRole,
    };

    struct Route {
        int id = 0;
        RouteKind::Kind kind = RouteKind::SlideRight;
        bool opaque = true;
        Phase phase = Entering;
        bool covered = false;
        QPointer<QQmlComponent> component;
        QVariantMap properties;
        QColor barrierColor;
        bool barrierDismissible = false;
        QVector<int> removeOnArrival; // routes that go once this one has arrived
    };

    explicit Navigator(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return static_cast<int>(m_routes.size()); }
    // Routes that are not on their way out.
    [[nodiscard]] int depth() const;
    [[nodiscard]] int topRouteId() const;

    // Pushes a page; returns its route id.
    Q_INVOKABLE int push(QQmlComponent *page, const QVariantMap &properties = {},
                         orvane::RouteKind::Kind kind = RouteKind::SlideRight);
    // Pushes in place of the current page, which goes once the new one has arrived.
    Q_INVOKABLE int pushReplacement(QQmlComponent *page, const QVariantMap &properties = {},
                                    orvane::RouteKind::Kind kind = RouteKind::SlideRight);
    // Pushes and removes every page below once it has arrived.
    Q_INVOKABLE int pushAndRemoveAll(QQmlComponent *page, const QVariantMap &properties = {},
                                     orvane::RouteKind::Kind kind = RouteKind::SlideRight);
    // A modal bottom sheet: not opaque, dimmed barrier that dismisses it.
    Q_INVOKABLE int pushSheet(QQmlComponent *page, const QVariantMap &properties = {});
    // A push asked for by the page of route `fromRouteId`. Only the current page may push,
    // so a page that is leaving, or whose own push is still under way (a second tap of the
    // same button), pushes nothing. Returns the new route id, or 0 when refused.
    Q_INVOKABLE int pushFrom(int fromRouteId, orvane::Navigator::Placement placement, QQmlComponent *page,
                             const QVariantMap &properties = {},
                             orvane::RouteKind::Kind kind = RouteKind::SlideRight);
    [[nodiscard]] Q_INVOKABLE bool mayPushFrom(int fromRouteId) const;
    // Starts the reverse transition of the top route; false when there is none to pop.
    Q_INVOKABLE bool pop();
    // Pops a given route if it is the top one (a page closing itself).
    Q_INVOKABLE bool popRoute(int routeId);
    // System back: pops, or asks to leave the app when only one page is left.
    Q_INVOKABLE bool back();
    // A back key: the phone's back key is back(); Escape only pops, since a desktop app does
    // not close its window on Escape. False when nothing happened.
    Q_INVOKABLE bool backKey(int key);

    Q_INVOKABLE void arrived(int routeId);
    Q_INVOKABLE void departed(int routeId);

    // A component for a screen type of the module, owned and cached by the navigator, so a
    // page never depends on the page that opened it (which may leave the stack first).
    [[nodiscard]] QString screenModule() const { return m_screenModule; }
    void setScreenModule(const QString &module);
    // The component of a screen type of the screen module; null (and a warning) for a name that
    // is not a type name or that the module does not have.
    Q_INVOKABLE QQmlComponent *componentFor(const QString &screenType);

    [[nodiscard]] Q_INVOKABLE bool isCurrent(int routeId) const;
    [[nodiscard]] Q_INVOKABLE bool contains(int routeId) const;
    [[nodiscard]] Q_INVOKABLE int phaseOf(int routeId) const;
    [[nodiscard]] Q_INVOKABLE QVariantList routeIds() const;
    [[nodiscard]] const QVector<Route> &routes() const { return m_routes; }

signals:
    void countChanged();
    void screenModuleChanged();
    void exitRequested();

private:
    int addRoute(QQmlComponent *page, const QVariantMap &properties, RouteKind::Kind kind,
                 QVector<int> replaces);
    [[nodiscard]] int indexOf(int routeId) const;
    [[nodiscard]] int topActiveIndex() const;
    void removeAt(int index);
    void setPhase(int index, Phase phase);
    void updateCovered();

    QVector<Route> m_routes;
    QHash<QString, QQmlComponent *> m_components;
    QString m_screenModule;
    int m_nextId = 1;
};

} // namespace orvane
