#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The home shell's tabs: titles and which body a selection shows.
class HomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QString title READ title NOTIFY selectedTabChanged)
    Q_PROPERTY(int body READ body NOTIFY selectedTabChanged)
public:
    enum Body { Dashboard, Appointment, Notification, Settings };
    Q_ENUM(Body)

    explicit HomeController(QObject *parent = nullptr) : QObject(parent) {}
    [[nodiscard]] int selectedTab() const { return m_selectedTab; }
    void setSelectedTab(int tab);
    [[nodiscard]] QString title() const { return titleFor(m_selectedTab); }
    [[nodiscard]] int body() const { return bodyFor(m_selectedTab); }

    // Tabs 1 to 3 have their own title and body; any other value is the dashboard.
    Q_INVOKABLE static QString titleFor(int tab);
    Q_INVOKABLE static int bodyFor(int tab);
    Q_INVOKABLE static QStringList labels();

signals:
    void selectedTabChanged();

private:
    int m_selectedTab = 0;
};

} // namespace orvane
