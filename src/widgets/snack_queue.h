#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The messages of one page's snack bar: one shows at a time, for displayMs, and the next
// follows once the bar has slid away (exitMs), in the order they were asked for. A message
// equal to the one showing or to one waiting is not queued again, so repeated taps never
// pile up the same text.
class SnackQueue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)
    Q_PROPERTY(int displayMs READ displayMs WRITE setDisplayMs NOTIFY timingChanged)
    Q_PROPERTY(int exitMs READ exitMs WRITE setExitMs NOTIFY timingChanged)
public:
    explicit SnackQueue(QObject *parent = nullptr);

    // The message showing, or the one sliding away; empty before the first.
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] bool showing() const { return m_showing; }
    [[nodiscard]] int pendingCount() const { return static_cast<int>(m_pending.size()); }
    // A dismissed message still sliding away; the next one waits for it.
    [[nodiscard]] bool leaving() const { return m_leaving; }
    [[nodiscard]] int displayMs() const { return m_displayMs; }
    void setDisplayMs(int ms);
    [[nodiscard]] int exitMs() const { return m_exitMs; }
    void setExitMs(int ms);

    // Queues a message unless the same text shows or waits; true when it was queued. The tag
    // names what the message is about, for holds().
    Q_INVOKABLE bool enqueue(const QString &message, const QString &tag = QString());
    // True while a message with this tag shows or waits (not while it slides away).
    [[nodiscard]] Q_INVOKABLE bool holds(const QString &tag) const;
    // Ends the message showing now (a swipe or a tap on the bar); the next one follows.
    Q_INVOKABLE void dismiss();

signals:
    void textChanged();
    void showingChanged();
    void pendingCountChanged();
    void timingChanged();
    // Each message as it starts to show.
    void shown(const QString &message);

private:
    void showNext();
    void setShowing(bool showing);

    struct Message {
        QString text;
        QString tag;
    };

    QQueue<Message> m_pending;
    QString m_text;
    QString m_tag;
    bool m_showing = false;
    bool m_leaving = false;
    int m_displayMs = 4000;
    int m_exitMs = 250;
    QTimer m_displayTimer;
    QTimer m_exitTimer;
};

} // namespace orvane
