#include "ui/home/data/home_document.h"

#include "ui/home/data/home_logging.h"
#include "ui/home/data/json_reader.h"
#include "ui/home/data/record_fields.h"

#include <QCborArray>
#include <QCborMap>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

namespace orvane {

Q_LOGGING_CATEGORY(lcHomeData, "orvane.homedata", QtInfoMsg)

namespace {

// A resource or file path from the forms QML and C++ use.
QString localPath(const QString &path)
{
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

QHash<QString, QByteArray> &assetCache()
{
    static QHash<QString, QByteArray> cache;
    return cache;
}

QString &catalogueOverride()
{
    static QString path;
    return path;
}

// A catalogue file being decided on in the background, and the last one refused (both under
// assetMutex); decideMutex is held by whoever reads and decodes it.
struct PendingCatalogue {
    QString path;
    QString refused;
    std::function<void(const QString &)> rejected;
};

PendingCatalogue &pendingCatalogue()
{
    static PendingCatalogue pending;
    return pending;
}

QMutex &decideMutex()
{
    static QMutex mutex;
    return mutex;
}

// Decides the pending catalogue file, if any; the first thread to get here does the work,
// the others wait for it. True when nothing was refused.
bool decidePendingCatalogue()
{
    QMutexLocker deciding(&decideMutex());
    QString path;
    std::function<void(const QString &)> rejected;
    {
        QMutexLocker lock(&assetMutex());
        path = pendingCatalogue().path;
        rejected = pendingCatalogue().rejected;
        if (path.isEmpty())
            return pendingCatalogue().refused.isEmpty();
    }
    QString failure;
    const bool taken = useCatalogueFile(path, &failure);
    {
        QMutexLocker lock(&assetMutex());
        pendingCatalogue().path.clear();
        pendingCatalogue().rejected = nullptr;
        pendingCatalogue().refused = taken ? QString() : path;
    }
    if (!taken && rejected)
        rejected(failure);
    return taken;
}

// The file that a load of path reads: path itself, unless it is the catalogue file being
// decided on (then the load waits) or one that was refused (then the packaged document).
QString settledPath(const QString &path)
{
    {
        QMutexLocker lock(&assetMutex());
        if (path != pendingCatalogue().path && path != pendingCatalogue().refused)
            return path;
    }
    decidePendingCatalogue();
    QMutexLocker lock(&assetMutex());
    return path == pendingCatalogue().refused ? QString::fromLatin1(kHomeDocumentPath) : path;
}

// The faults of a list are told in one line once it is read (not one per record: a broken
// document of 100,000 records would flood the console, once for each screen that loads it).
template <typename Record>
void readRecords(const QCborArray &array, const char *list, QList<Record> &out,
                 Record (*fromJson)(const QCborValue &, const QString &, FaultLog *),
                 const std::atomic<bool> *cancel)
{
    FaultLog faults{QLatin1String(list)};
    out.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (cancel && (i & 1023) == 0 && cancel->load(std::memory_order_relaxed))
            return;
        out.append(fromJson(array.at(i), QStringLiteral("%1[%2]").arg(QLatin1String(list)).arg(i), &faults));
    }
    faults.flush(array.size());
}

} // namespace

HomeLists decodeHomeDocument(const QByteArray &text, HomeKey keys, const std::atomic<bool> *cancel,
                             QString *failure)
{
    const auto fail = [failure](const QString &why) {
        if (failure)
            *failure = why;
        return HomeLists{};
    };
    QString error;
    const std::optional<QCborValue> doc = readJson(text, &error, cancel);
    if (!doc)
        return fail(QStringLiteral("not valid JSON (%1)").arg(error));
    if (!doc->isMap())
        return fail(
            QStringLiteral("the document is %1, not an object").arg(QLatin1String(jsonTypeName(*doc))));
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
        const QCborValue v = root.value(QLatin1String(n.name));
        if (hasKey(keys, n.key) && !v.isArray())
            return fail(QStringLiteral("\"%1\" is %2, not an array")
                            .arg(QLatin1String(n.name), QLatin1String(jsonTypeName(v))));
    }

    HomeLists lists;
    if (hasKey(keys, HomeKey::Category))
        readRecords(root.value(QLatin1String("category")).toArray(), "category", lists.categories,
                    &categoryFromJson, cancel);
    if (hasKey(keys, HomeKey::Banner)) {
        const QCborArray banners = root.value(QLatin1String("banner")).toArray();
        FaultLog faults(QStringLiteral("banner"));
        for (qsizetype i = 0; i < banners.size(); ++i) {
            const QCborValue v = banners.at(i);
            if (!v.isString())
                faults.add(QStringLiteral("banner[%1] is %2, not a string; it is shown blank")
                               .arg(i)
                               .arg(QLatin1String(jsonTypeName(v))),
                           true);
            lists.banners.append(v.isString() ? v.toString() : QString());
        }
        faults.flush(banners.size());
    }
    if (hasKey(keys, HomeKey::HairSpecialist))
        readRecords(root.value(QLatin1String("hair_specialist")).toArray(), "hair_specialist",
                    lists.specialists, &specialistFromJson, cancel);
    if (hasKey(keys, HomeKey::Arrival))
        readRecords(root.value(QLatin1String("arrival")).toArray(), "arrival", lists.arrivals,
                    &arrivalFromJson, cancel);
    if (cancel && cancel->load())
        return fail(QStringLiteral("cancelled"));
    lists.ok = true;
    return lists;
}

std::optional<QByteArray> readTextAsset(const QString &path, QString *failure)
{
    const QString local = localPath(path);
    {
        QMutexLocker lock(&assetMutex());
        const auto it = assetCache().constFind(local);
        if (it != assetCache().cend())
            return *it;
    }
    const auto fail = [failure, &local](const QString &why) -> std::optional<QByteArray> {
        if (failure)
            *failure = QStringLiteral("cannot read %1: %2").arg(local, why);
        return std::nullopt;
    };
    // Devices, pipes and folders are refused: /dev/zero would never end.
    const QFileInfo info(local);
    if (!info.exists())
        return fail(QStringLiteral("no such file"));
    if (!info.isFile())
        return fail(QStringLiteral("not a regular file"));
    if (info.size() > kMaxDocumentBytes)
        return fail(QStringLiteral("larger than %1 bytes").arg(kMaxDocumentBytes));
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // The file may have grown since it was looked at.
    const QByteArray text = file.read(kMaxDocumentBytes + 1);
    if (text.size() > kMaxDocumentBytes)
        return fail(QStringLiteral("larger than %1 bytes").arg(kMaxDocumentBytes));
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    QMutexLocker lock(&assetMutex());
    // Another thread may have read it meanwhile; keep the first copy.
    return *assetCache().insert(local, assetCache().value(local, text));
}

void loadHomeDocumentAsync(QObject *receiver, const QString &path, HomeKey keys,
                           std::function<void(const HomeLists &)> done)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || !receiver)
        return;
    QPointer<QObject> guard(receiver);
    // A screen removed before its load ends stops the read: a large document would
    // otherwise keep a pool thread (and the process at exit) busy for nothing.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(receiver, &QObject::destroyed, [cancel] { cancel->store(true); });
    QThreadPool::globalInstance()->start([app, guard, path, keys, cancel, done = std::move(done)]() mutable {
        HomeLists lists;
        QString failure;
        if (const auto text = readTextAsset(settledPath(path), &failure))
            lists = decodeHomeDocument(*text, keys, cancel.get(), &failure);
        if (cancel->load())
            return;
        if (!lists.ok)
            qCWarning(lcHomeData).noquote() << QStringLiteral("Catalogue not loaded: %1").arg(failure);
        // The guard is read only on the UI thread, where screens are destroyed.
        QMetaObject::invokeMethod(
            app,
            [guard, lists = std::move(lists), done = std::move(done)]() {
                if (guard)
                    done(lists);
            },
            Qt::QueuedConnection);
    });
}

QString catalogueDocumentPath()
{
    QMutexLocker lock(&assetMutex());
    if (!pendingCatalogue().path.isEmpty())
        return pendingCatalogue().path;
    return catalogueOverride().isEmpty() ? QString::fromLatin1(kHomeDocumentPath) : catalogueOverride();
}

void setCatalogueDocumentPath(const QString &path)
{
    QMutexLocker lock(&assetMutex());
    catalogueOverride() = path;
    // An explicit choice ends what a refused file stood for.
    pendingCatalogue().refused.clear();
}

void useCatalogueFileInBackground(const QString &path, std::function<void(const QString &)> rejected)
{
    {
        QMutexLocker lock(&assetMutex());
        pendingCatalogue().path = path;
        pendingCatalogue().rejected = std::move(rejected);
        if (path == pendingCatalogue().refused)
            pendingCatalogue().refused.clear();
    }
    QThreadPool::globalInstance()->start([] { decidePendingCatalogue(); });
}

bool waitForCatalogueDecision()
{
    return decidePendingCatalogue();
}

bool useCatalogueFile(const QString &path, QString *failure)
{
    QString why;
    const auto text = readTextAsset(path, &why);
    if (text) {
        // Judged only: its faults are told once a screen reads it.
        const FaultLog::Silence quiet;
        if (decodeHomeDocument(*text, HomeKey::All, nullptr, &why).ok) {
            QMutexLocker lock(&assetMutex());
            catalogueOverride() = path;
            if (path == pendingCatalogue().refused)
                pendingCatalogue().refused.clear();
            return true;
        }
        why = QStringLiteral("%1 is not a catalogue: %2").arg(path, why);
    }
    if (failure)
        *failure = why;
    return false;
}

} // namespace orvane
