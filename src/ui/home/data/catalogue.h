#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The one place that says which catalogue document the screens read: the packaged one, the
// one given on the command line, or a test's fixture. Screens read it when they load.
class Catalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Set to a path to read that document from the next load on (unchecked: a screen that
    // cannot read it shows empty lists); set to "" for the packaged one.
    Q_PROPERTY(QString documentPath READ documentPath WRITE setDocumentPath NOTIFY documentPathChanged)
public:
    explicit Catalogue(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] static QString documentPath();
    void setDocumentPath(const QString &path);

signals:
    void documentPathChanged();
};

} // namespace orvane
