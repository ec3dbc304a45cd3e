#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace orvane {

// Hands the scene graph's caches back once the window has drawn nothing for a while.
//
// Qt Quick's renderer keeps what it drew with: pipelines, pooled batches with their vertex and
// uniform data, and the graphics library's resource update batches, whose buffers keep the
// largest data ever written through them. On a large window these grow by megabytes over a long
// session without a bound. Released while nothing moves, they are made again by the next frame
// (a few milliseconds once). At most once in a while: a banner that turns every few seconds
// leaves still spells long enough, and its next turn should not pay each time.
class IdleGraphicsRelease : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(int idleMs READ idleMs WRITE setIdleMs NOTIFY idleMsChanged)
    Q_PROPERTY(int minimumGapMs READ minimumGapMs WRITE setMinimumGapMs NOTIFY minimumGapMsChanged)
    Q_PROPERTY(int releases READ releases NOTIFY released)
public:
    static constexpr int kDefaultIdleMs = 1500;
    static constexpr int kDefaultMinimumGapMs = 30000;

    explicit IdleGraphicsRelease(QObject *parent = nullptr);

    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    [[nodiscard]] int idleMs() const { return m_idle.interval(); }
    void setIdleMs(int ms);
    // The least time from one release to the next.
    [[nodiscard]] int minimumGapMs() const { return m_minimumGapMs; }
    void setMinimumGapMs(int ms);
    // How many times the caches were handed back.
    [[nodiscard]] int releases() const { return m_releases; }

signals:
    void windowChanged();
    void idleMsChanged();
    void minimumGapMsChanged();
    void released();

private:
    void release();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    QTimer m_idle;
    QElapsedTimer m_sinceRelease;
    int m_minimumGapMs = kDefaultMinimumGapMs;
    int m_releases = 0;
};

} // namespace orvane
