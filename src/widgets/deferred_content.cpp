/*
 * Builds a QML component inside a placeholder item, either spread over later frames or at once,
 * and sizes the two to each other. Completion of the placeholder starts the one build, reading the
 * content and mode set by then. The incubator parents the new object, then hands it over when
 * ready; from there width flows down and height flows up.
 */
#include "widgets/deferred_content.h"

#include <QQmlContext>

namespace orvane {

namespace {
int pendingBuilds = 0;
} // namespace

class DeferredContent::Incubator : public QQmlIncubator {
public:
    Incubator(DeferredContent *owner, IncubationMode mode) : QQmlIncubator(mode), m_owner(owner) {}

protected:
    // Runs before the object is completed, so the content first lays out at the owner's width and
    // is destroyed with it.
    void setInitialState(QObject *object) override
    {
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            item->setParentItem(m_owner);
            item->setWidth(m_owner->width());
        }
        object->setParent(m_owner);
    }
    void statusChanged(Status status) override
    {
        if (status != Loading)
            m_owner->setPending(false);
        if (status == Ready)
            m_owner->adopt(qobject_cast<QQuickItem *>(object()));
        else if (status == Error)
            qWarning().noquote() << "DeferredContent:" << errors();
    }

private:
    DeferredContent *m_owner;
};

DeferredContent::DeferredContent(QQuickItem *parent) : QQuickItem(parent)
{
    setObjectName(QStringLiteral("deferredContent"));
}

int DeferredContent::pending()
{
    return pendingBuilds;
}

void DeferredContent::setPending(bool pending)
{
    // Repeats are ignored, so one item adds at most 1 to the shared count however often its build
    // reports an end.
    if (m_pending == pending)
        return;
    m_pending = pending;
    pendingBuilds += pending ? 1 : -1;
}

DeferredContent::~DeferredContent()
{
    setPending(false);
    if (m_incubator) {
        // Cancels a build under way and deletes what it had made.
        m_incubator->clear();
        delete m_incubator;
    }
}

void DeferredContent::setContent(QQmlComponent *content)
{
    if (m_content == content)
        return;
    m_content = content;
    emit contentChanged();
}

void DeferredContent::setDeferred(bool deferred)
{
    if (m_deferred == deferred)
        return;
    m_deferred = deferred;
    emit deferredChanged();
}

void DeferredContent::componentComplete()
{
    QQuickItem::componentComplete();
    build();
}

void DeferredContent::build()
{
    if (!m_content || m_incubator)
        return;
    m_incubator = new Incubator(this, m_deferred ? QQmlIncubator::Asynchronous : QQmlIncubator::Synchronous);
    // Must come before create(): a synchronous build finishes inside that call, and its reset
    // would otherwise be missed.
    setPending(true);
    m_content->create(*m_incubator, m_content->creationContext());
    if (m_incubator->isNull())
        setPending(false);
}

void DeferredContent::adopt(QQuickItem *item)
{
    // Null when the component's root is not a QQuickItem; the item property then stays null.
    if (!item)
        return;
    m_item = item;
    connect(item, &QQuickItem::heightChanged, this, [this] { setImplicitHeight(m_item->height()); });
    connect(item, &QQuickItem::implicitWidthChanged, this,
            [this] { setImplicitWidth(m_item->implicitWidth()); });
    // Changes made during the build came before these connections, so the current sizes are copied
    // once.
    setImplicitHeight(item->height());
    setImplicitWidth(item->implicitWidth());
    emit itemChanged();
}

void DeferredContent::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_item && newGeometry.width() != oldGeometry.width())
        m_item->setWidth(newGeometry.width());
}

} // namespace orvane
