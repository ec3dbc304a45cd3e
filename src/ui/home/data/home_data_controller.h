#pragma once

#include "ui/home/data/home_document.h"
#include "ui/home/data/home_key.h"
#include "ui/home/data/home_lists.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Base of every screen state that reads the home document: each screen calls
// dummyDataLoad() once when it is created; the lists stay empty until it completes.
class HomeDataController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // Where the document is read from; the app's catalogue unless a test points elsewhere.
    Q_PROPERTY(QString documentPath READ documentPath WRITE setDocumentPath NOTIFY documentPathChanged)
    // True once a load has been stored (it stays false when the load failed).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
public:
    explicit HomeDataController(QObject *parent = nullptr);

    [[nodiscard]] QString documentPath() const { return m_documentPath; }
    void setDocumentPath(const QString &path);
    [[nodiscard]] bool loaded() const { return m_loaded; }

    Q_INVOKABLE void dummyDataLoad();

signals:
    void documentPathChanged();
    void loadedChanged();
    // Every completed load, stored or not; for tests and benchmarks.
    void loadFinished(bool ok);

protected:
    [[nodiscard]] virtual HomeKey neededKeys() const = 0;
    // Stores the lists that this screen reads; called only for a successful load.
    virtual void store(const HomeLists &lists) = 0;

private:
    QString m_documentPath = catalogueDocumentPath();
    bool m_loaded = false;
};

} // namespace orvane
