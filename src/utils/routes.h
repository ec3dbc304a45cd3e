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

} // namespace orvane
