#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The settings tab's one piece of state: the notifications switch. Each flip asks for its
// own snack message.
class SettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        bool notificationsOn READ notificationsOn WRITE setNotificationsOn NOTIFY notificationsOnChanged)
public:
    explicit SettingsController(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] bool notificationsOn() const { return m_notificationsOn; }
    void setNotificationsOn(bool on);

signals:
    void notificationsOnChanged();
    void messageRequested(const QString &message);

private:
    bool m_notificationsOn = false;
};

} // namespace orvane
