/*
 * Keeps the routes as rows of a flat list, bottom first, and moves them from entering to active to
 * exiting. Each push ends in addRoute(), which only appends; rows that the new page replaces stay
 * until arrived() is called with its id. A pop only marks the top route as exiting, and departed()
 * then takes the row out. Whoever runs the transitions must therefore make both calls, or rows
 * stay behind. The current route is the topmost one that is not exiting, so it may still be
 * entering.
 */
#include "utils/navigator.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QRegularExpression>

// The info threshold keeps the push traces silent unless the category's debug output is switched
// on; warnings still show.
Q_LOGGING_CATEGORY(lcNav, "orvane.navigation", QtInfoMsg)

namespace orvane {

Navigator::Navigator(QObject *parent) : QAbstractListModel(parent) {}

int Navigator::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant Navigator::data(const QModelIndex &index, int role) const
{
    // A stale or foreign index yields an invalid variant here instead of reaching at() with a row
    // out of range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Route &r = m_routes.at(index.row());
    switch (role) {
    case RouteIdRole:
        return r.id;
    case KindRole:
        return static_cast<int>(r.kind);
    case OpaqueRole:
        return r.opaque;
    case PhaseRole:
        return static_cast<int>(r.phase);
    case CoveredRole:
        return r.covered;
    case ComponentRole:
        return QVariant::fromValue(r.component.data());
    case PropertiesRole:
        return r.properties;
    case BarrierColorRole:
        return r.barrierColor;
    case BarrierDismissibleRole:
        return r.barrierDismissible;
    default:
        return {};
    }
}

QHash<int, QByteArray> Navigator::roleNames() const
{
    return {
        {RouteIdRole, "routeId"},
        {KindRole, "kind"},
        {OpaqueRole, "opaque"},
        {PhaseRole, "phase"},
        {CoveredRole, "covered"},
        {ComponentRole, "pageComponent"},
        {PropertiesRole, "pageProperties"},
        {BarrierColorRole, "barrierColor"},
        {BarrierDismissibleRole, "barrierDismissible"},
    };
}

// Routes waiting to be replaced still count: a pushReplacement() over a single page gives 2 until
// the new page arrives, then 1.
int Navigator::depth() const
{
    int n = 0;
    for (const Route &r : m_routes)
        n += r.phase != Exiting ? 1 : 0;
    return n;
}

int Navigator::topRouteId() const
{
    const int i = topActiveIndex();
    return i >= 0 ? m_routes.at(i).id : 0;
}

int Navigator::push(QQmlComponent *page, const QVariantMap &properties, RouteKind::Kind kind)
{
    return addRoute(page, properties, kind, {});
}

// On an empty stack there is nothing to replace, so this acts as a plain push.
int Navigator::pushReplacement(QQmlComponent *page, const QVariantMap &properties, RouteKind::Kind kind)
{
    QVector<int> replaces;
    const int top = topActiveIndex();
    if (top >= 0)
        replaces.append(m_routes.at(top).id);
    return addRoute(page, properties, kind, replaces);
}

int Navigator::pushAndRemoveAll(QQmlComponent *page, const QVariantMap &properties, RouteKind::Kind kind)
{
    QVector<int> replaces;
    // Exiting routes are listed too; one that departs before the new page arrives is simply not
    // found by then.
    for (const Route &r : m_routes)
        replaces.append(r.id);
    return addRoute(page, properties, kind, replaces);
}

int Navigator::pushSheet(QQmlComponent *page, const QVariantMap &properties)
{
    return addRoute(page, properties, RouteKind::Sheet, {});
}

int Navigator::addRoute(QQmlComponent *page, const QVariantMap &properties, RouteKind::Kind kind,
                        QVector<int> replaces)
{
    Route r;
    // Ids start at 1 and are not reused, so 0 can mean "no route" and a late call with an old id
    // cannot hit a newer page.
    r.id = m_nextId++;
    r.kind = kind;
    r.opaque = SlideRoute::isOpaque(kind);
    r.component = page;
    r.properties = properties;
    r.removeOnArrival = std::move(replaces);
    if (kind == RouteKind::Sheet) {
        r.barrierColor = QColor::fromRgba(0x8A000000); // the usual modal scrim, black at 54 %
        r.barrierDismissible = true;
    }
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_routes.append(r);
    endInsertRows();
    qCDebug(lcNav) << "push" << r.id << kind;
    emit countChanged();
    return r.id;
}

int Navigator::pushFrom(int fromRouteId, Placement placement, QQmlComponent *page,
                        const QVariantMap &properties, RouteKind::Kind kind)
{
    if (!mayPushFrom(fromRouteId)) {
        qCDebug(lcNav) << "push from" << fromRouteId << "ignored";
        return 0;
    }
    switch (placement) {
    case OnTop:
        return push(page, properties, kind);
    case InPlace:
        return pushReplacement(page, properties, kind);
    case AloneOnStack:
        return pushAndRemoveAll(page, properties, kind);
    case AsSheet:
        return pushSheet(page, properties);
    }
    return 0;
}

bool Navigator::mayPushFrom(int fromRouteId) const
{
    // The pusher must be the top page that is not leaving; once it has pushed, the new page
    // is on top until it is popped again.
    return fromRouteId != 0 && isCurrent(fromRouteId);
}

bool Navigator::pop()
{
    const int top = topActiveIndex();
    if (top < 0)
        return false;
    // The phase must change before updateCovered(), so that this page stops covering and the one
    // beneath is painted during the reverse transition. A route popped while still entering never
    // gets to remove the routes it was to replace, so they remain.
    setPhase(top, Exiting);
    updateCovered();
    // The row count is unchanged, but depth and topRouteId share this signal and have changed.
    emit countChanged();
    return true;
}

bool Navigator::popRoute(int routeId)
{
    const int top = topActiveIndex();
    if (top < 0 || m_routes.at(top).id != routeId)
        return false;
    return pop();
}

bool Navigator::back()
{
    if (depth() <= 1) {
        emit exitRequested();
        return false;
    }
    return pop();
}

bool Navigator::backKey(int key)
{
    if (key == Qt::Key_Back)
        return back();
    if (key == Qt::Key_Escape && depth() > 1)
        return pop();
    return false;
}

void Navigator::arrived(int routeId)
{
    const int i = indexOf(routeId);
    // Only an entering route can arrive, so a repeated report, or one that comes after a pop,
    // changes nothing.
    if (i < 0 || m_routes.at(i).phase != Entering)
        return;
    setPhase(i, Active);
    // The list is copied because each removal below shifts the rows: if route 3 at row 2 replaces
    // routes 1 and 2, it ends at row 0 and `i` no longer points to it.
    const QVector<int> gone = m_routes.at(i).removeOnArrival;
    m_routes[i].removeOnArrival.clear();
    for (int id : gone) {
        const int j = indexOf(id);
        if (j >= 0)
            removeAt(j);
    }
    updateCovered();
    // An arrival that replaces nothing leaves count, depth and top route as they were, so no
    // signal is due.
    if (!gone.isEmpty())
        emit countChanged();
}

void Navigator::departed(int routeId)
{
    const int i = indexOf(routeId);
    if (i < 0 || m_routes.at(i).phase != Exiting)
        return;
    removeAt(i);
    updateCovered();
    emit countChanged();
}

void Navigator::setScreenModule(const QString &module)
{
    if (module == m_screenModule)
        return;
    m_screenModule = module;
    // Cached components belong to the old module. Routes hold them through QPointer, so theirs
    // turns null rather than dangling.
    qDeleteAll(m_components);
    m_components.clear();
    emit screenModuleChanged();
}

QQmlComponent *Navigator::componentFor(const QString &screenType)
{
    if (QQmlComponent *cached = m_components.value(screenType))
        return cached;
    // Only a plain type name reaches the component source.
    static const QRegularExpression kTypeName(QStringLiteral("^[A-Z][A-Za-z0-9_]*$"));
    // The engine is null when the navigator was not created by QML; the call then fails with the
    // warning below.
    QQmlEngine *engine = qmlEngine(this);
    static const QRegularExpression kModuleName(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)*$"));
    if (!engine || !kTypeName.match(screenType).hasMatch() || !kModuleName.match(m_screenModule).hasMatch()) {
        qCWarning(lcNav) << "no screen type" << screenType << "in module" << m_screenModule;
        return nullptr;
    }
    auto *component = new QQmlComponent(engine, this);
    // For module "Orvane" and type "HomePage" the source is "import Orvane" followed by "HomePage
    // {}". The URL merely names this inline source.
    component->setData(QStringLiteral("import %1\n%2 {}\n").arg(m_screenModule, screenType).toUtf8(),
                       QUrl(QStringLiteral("qrc:/Orvane/navigator/%1.qml").arg(screenType)));
    if (component->isError()) {
        qCWarning(lcNav) << component->errors();
        // Failures are not cached, so the next request for the same type tries again.
        delete component;
        return nullptr;
    }
    m_components.insert(screenType, component);
    return component;
}

bool Navigator::isCurrent(int routeId) const
{
    const int top = topActiveIndex();
    return top >= 0 && m_routes.at(top).id == routeId;
}

bool Navigator::contains(int routeId) const
{
    return indexOf(routeId) >= 0;
}

int Navigator::phaseOf(int routeId) const
{
    const int i = indexOf(routeId);
    return i >= 0 ? static_cast<int>(m_routes.at(i).phase) : -1;
}

QVariantList Navigator::routeIds() const
{
    QVariantList ids;
    for (const Route &r : m_routes)
        ids.append(r.id);
    return ids;
}

int Navigator::indexOf(int routeId) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_routes.at(i).id == routeId)
            return i;
    }
    return -1;
}

int Navigator::topActiveIndex() const
{
    for (int i = count() - 1; i >= 0; --i) {
        if (m_routes.at(i).phase != Exiting)
            return i;
    }
    return -1;
}

void Navigator::removeAt(int index)
{
    beginRemoveRows(QModelIndex(), index, index);
    m_routes.removeAt(index);
    endRemoveRows();
}

void Navigator::setPhase(int index, Phase phase)
{
    if (m_routes.at(index).phase == phase)
        return;
    m_routes[index].phase = phase;
    const QModelIndex mi = createIndex(index, 0);
    emit dataChanged(mi, mi, {PhaseRole});
}

void Navigator::updateCovered()
{
    // A page is painted unless an opaque page above it has fully arrived.
    bool coveredFromAbove = false;
    // Walks from the top down, so each row sees only what lies above it. With opaque active pages
    // A and B under a non-opaque C, C and B stay uncovered and A is covered; once B is exiting, A
    // is uncovered again.
    for (int i = count() - 1; i >= 0; --i) {
        Route &r = m_routes[i];
        // Views are told only about rows whose flag flips.
        if (r.covered != coveredFromAbove) {
            r.covered = coveredFromAbove;
            const QModelIndex mi = createIndex(i, 0);
            emit dataChanged(mi, mi, {CoveredRole});
        }
        if (r.opaque && r.phase == Active)
            coveredFromAbove = true;
    }
}

} // namespace orvane
