#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Content below a page's first screenful, built over the frames after the page's first one, so
// that a push shows the page's top at once and its slide keeps its frame rate. It takes the
// height of what it built (none until then) and gives it its own width. The component is built
// in its own creation context, so a component of a bound file can be given (a Loader cannot take
// one in Qt 6.4). Gone before it is done, it drops what was half built.
class DeferredContent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *content READ content WRITE setContent NOTIFY contentChanged REQUIRED)
    // What the content built; null until it is ready.
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
    // Off: built at once with the page.
    Q_PROPERTY(bool deferred READ deferred WRITE setDeferred NOTIFY deferredChanged)
public:
    explicit DeferredContent(QQuickItem *parent = nullptr);
    ~DeferredContent() override;

    [[nodiscard]] QQmlComponent *content() const { return m_content; }
    void setContent(QQmlComponent *content);
    [[nodiscard]] QQuickItem *item() const { return m_item; }
    [[nodiscard]] bool deferred() const { return m_deferred; }
    void setDeferred(bool deferred);
    // Builds under way in the process; for tests and benchmarks that wait for a page to settle.
    [[nodiscard]] static int pending();

signals:
    void contentChanged();
    void itemChanged();
    void deferredChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    class Incubator;
    void build();
    void adopt(QQuickItem *item);
    void setPending(bool pending);

    QPointer<QQmlComponent> m_content;
    QPointer<QQuickItem> m_item;
    bool m_deferred = true;
    Incubator *m_incubator = nullptr;
    bool m_pending = false;
};

} // namespace orvane
