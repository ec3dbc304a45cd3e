/*
 * Loads the catalogue text and decodes it into HomeLists. loadHomeDocumentAsync() runs
 * readTextAsset() and then decodeHomeDocument() on a pool thread and queues the result to the
 * application object's thread. Pool threads share one text cache behind one mutex, while decoding
 * works only on its own data.
 */
#include "ui/home/home_document.h"

#include "ui/home/json_reader.h"

#include <QCborArray>
#include <QCborMap>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

Q_LOGGING_CATEGORY(lcHomeData, "orvane.homedata", QtInfoMsg)

namespace orvane {

namespace {

// A resource or file path from the forms QML and C++ use.
QString localPath(const QString &path)
{
    // The scheme is swapped for a colon: qrc:/assets/a.json becomes :/assets/a.json.
    if (path.startsWith(QLatin1String("qrc:")))
        return QLatin1Char(':') + QUrl(path).path();
    if (path.startsWith(QLatin1String("file:")))
        return QUrl(path).toLocalFile();
    return path;
}

QMutex &assetMutex()
{
    static QMutex mutex;
    return mutex;
}

// Needs assetMutex() held for as long as the returned reference or an iterator from it is in use.
QHash<QString, QByteArray> &assetCache()
{
    static QHash<QString, QByteArray> cache;
    return cache;
}

} // namespace

HomeLists decodeHomeDocument(const QByteArray &text, HomeKey keys)
{
    QString error;
    const std::optional<QCborValue> doc = readJson(text, &error);
    if (!doc || !doc->isMap()) {
        qCDebug(lcHomeData) << "home document is not a JSON object:" << error;
        return {};
    }
    const QCborMap root = doc->toMap();

    struct Needed {
        HomeKey key;
        const char *name;
    };
    static constexpr Needed kNeeded[] = {{HomeKey::Category, "category"},
                                         {HomeKey::Banner, "banner"},
                                         {HomeKey::HairSpecialist, "hair_specialist"},
                                         {HomeKey::Arrival, "arrival"}};
    for (const Needed &n : kNeeded) {
        // Undefined is not an array, so this one test covers absent and mistyped keys, and it runs
        // before any record exists.
        if (hasKey(keys, n.key) && !root.value(QLatin1String(n.name)).isArray()) {
            qCDebug(lcHomeData) << "home document key missing or not an array:" << n.name;
            return {};
        }
    }

    HomeLists lists;
    // From here on nothing fails: odd entries become records or strings with empty fields.
    lists.ok = true;
    if (hasKey(keys, HomeKey::Category)) {
        for (const QCborValue v : root.value(QLatin1String("category")).toArray())
            lists.categories.append(categoryFromJson(v));
    }
    if (hasKey(keys, HomeKey::Banner)) {
        for (const QCborValue v : root.value(QLatin1String("banner")).toArray())
            lists.banners.append(v.isString() ? v.toString() : QString());
    }
    if (hasKey(keys, HomeKey::HairSpecialist)) {
        for (const QCborValue v : root.value(QLatin1String("hair_specialist")).toArray())
            lists.specialists.append(specialistFromJson(v));
    }
    if (hasKey(keys, HomeKey::Arrival)) {
        for (const QCborValue v : root.value(QLatin1String("arrival")).toArray())
            lists.arrivals.append(arrivalFromJson(v));
    }
    return lists;
}

std::optional<QByteArray> readTextAsset(const QString &path)
{
    const QString local = localPath(path);
    {
        // Released before the file is opened, so slow storage does not hold up threads that want
        // cached texts.
        QMutexLocker lock(&assetMutex());
        const auto it = assetCache().constFind(local);
        if (it != assetCache().cend())
            return *it;
    }
    QFile file(local);
    // A failure leaves no cache entry, so a file that appears later can still be read.
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcHomeData) << "cannot read asset" << local << file.errorString();
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    QMutexLocker lock(&assetMutex());
    // Another thread may have read it meanwhile; keep the first copy.
    return *assetCache().insert(local, assetCache().value(local, text));
}

void loadHomeDocumentAsync(QObject *receiver, const QString &path, HomeKey keys,
                           std::function<void(const HomeLists &)> done)
{
    QCoreApplication *app = QCoreApplication::instance();
    // The callback is dropped here, not called with a failure.
    if (!app)
        return;
    QPointer<QObject> guard(receiver);
    // Path and keys are copied into the job because it may run after the caller has returned.
    QThreadPool::globalInstance()->start([app, guard, path, keys, done = std::move(done)]() mutable {
        HomeLists lists;
        if (const auto text = readTextAsset(path))
            lists = decodeHomeDocument(*text, keys);
        // The guard is read only on the UI thread, where screens are destroyed.
        QMetaObject::invokeMethod(
            app,
            [guard, lists = std::move(lists), done = std::move(done)]() {
                // Tested when the queued call runs, so a receiver destroyed during the load, or
                // null from the start, gets no callback.
                if (guard)
                    done(lists);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
