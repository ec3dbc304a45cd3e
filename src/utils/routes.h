#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Named route generation. Only "/" has a page; any other name yields the empty page.
class Routes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString initialRoute READ initialRoute CONSTANT)
public:
    enum Page { EmptyPage, SplashPage };
    Q_ENUM(Page)

    explicit Routes(QObject *parent = nullptr) : QObject(parent) {}
    [[nodiscard]] static QString initialRoute() { return QStringLiteral("/"); }
    // Exact comparison with "/", case and all.
    Q_INVOKABLE static int pageForName(const QString &name);
    // The route kind of fadeThrough: no transition, the page is there at once.
    Q_INVOKABLE static int fadeThroughKind();
};

// Operating-system query, with a test-only override so desktop layouts run on Linux too.
class Platform : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isWindowsDesktop READ isWindowsDesktop NOTIFY platformChanged)
    Q_PROPERTY(bool isBrowser READ isBrowser NOTIFY platformChanged)
public:
    explicit Platform(QObject *parent = nullptr);

    [[nodiscard]] bool isWindowsDesktop() const;
    [[nodiscard]] bool isBrowser() const;

    // For tests only: -1 restores the build's own answer.
    Q_INVOKABLE void overrideForTesting(int windowsDesktop, int browser = -1);

signals:
    void platformChanged();

private:
    int m_windowsOverride = -1;
    int m_browserOverride = -1;
};

// The media area the pages are laid out in (the responsive wrapper's layout size).
class ContextX : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double width READ width NOTIFY sizeChanged)
    Q_PROPERTY(double height READ height NOTIFY sizeChanged)
public:
    explicit ContextX(QObject *parent = nullptr);
    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }
    Q_INVOKABLE void setSize(double width, double height);

signals:
    void sizeChanged();

private:
    double m_width = 450;
    double m_height = 900;
};

} // namespace orvane
