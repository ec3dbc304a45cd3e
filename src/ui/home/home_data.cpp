/*
 * Turns the JSON catalogue into records and serves them through list models and a loading base
 * class. dummyDataLoad() calls loadHomeDocumentAsync(), whose pool job fetches the bytes with
 * readTextAsset() and builds records with decodeHomeDocument(). The result is queued back to the
 * application object's thread, where store() passes it to the subclass. Pool jobs share one text
 * cache behind one mutex, while the loaded flag changes only in the queued callback.
 */
#include "ui/home/home_data.h"

#include "ui/home/json_reader.h"

#include <QCborMap>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <cmath>

// The QtInfoMsg threshold keeps the qCDebug lines below silent until a logging rule enables them.
Q_LOGGING_CATEGORY(lcHomeData, "orvane.homedata", QtInfoMsg)

namespace orvane {

namespace {

// Shortest round-trip digits of a finite, non-zero double, written the way the app
// shows prices: fixed notation for 1e-6 <= |v| < 1e21 with at least one fraction digit,
// exponent notation outside that range.
QString realText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Negative zero compares equal to 0, so only signbit can tell the two apart.
    if (v == 0)
        return std::signbit(v) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // "d.ddde±x": the shortest digits that read back as the same double.
    const QString sci = QString::number(std::fabs(v), 'e', QLocale::FloatingPointShortest);
    const qsizetype ePos = sci.indexOf(QLatin1Char('e'));
    // Without the point, digits holds bare figures and exponent holds the scale: 45.5 is 4.55e+01,
    // so digits is 455 and exponent is 1.
    QString digits = sci.left(ePos);
    digits.remove(QLatin1Char('.'));
    const int exponent = sci.mid(ePos + 1).toInt();
    const QString sign = v < 0 ? QStringLiteral("-") : QString();

    // 1.5e-7 keeps a point after its first digit, while 1e21 has a single digit and becomes 1e+21
    // with no point.
    if (exponent >= 21 || exponent < -6) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += QLatin1Char('.') + digits.mid(1);
        return sign + mantissa + QLatin1Char('e') + (exponent >= 0 ? QStringLiteral("+") : QString()) +
               QString::number(exponent);
    }
    const int point = exponent + 1; // digits before the decimal point
    // For 0.05, digits is 5 and point is -1, so one zero goes between "0." and the 5.
    if (point <= 0)
        return sign + QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    // For 1200.0, digits is 12 and point is 4, so two zeros are padded before ".0". For 45.0 point
    // equals the digit count and nothing is padded.
    if (point >= digits.size())
        return sign + digits + QString(point - digits.size(), QLatin1Char('0')) + QStringLiteral(".0");
    return sign + digits.left(point) + QLatin1Char('.') + digits.mid(point);
}

// A value of another type gives an empty string, so a title written as the number 5 is not shown
// as 5.
QString stringField(const QCborMap &o, const char *key)
{
    const QCborValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// Takes numbers, booleans and null as well as strings, so a price written as 45 or as "45" yields
// the same text.
QString scalarField(const QCborMap &o, const char *key)
{
    return scalarText(o.value(QLatin1String(key)));
}

// A resource or file path from the forms QML and C++ use.
QString localPath(const QString &path)
{
    // For example, qrc:/assets/json/home.json becomes :/assets/json/home.json, the form QFile
    // opens.
    if (path.startsWith(QLatin1String("qrc:")))
        return QLatin1Char(':') + QUrl(path).path();
    if (path.startsWith(QLatin1String("file:")))
        return QUrl(path).toLocalFile();
    return path;
}

// A function-local static is initialised once even when several threads make the first call
// together.
QMutex &assetMutex()
{
    static QMutex mutex;
    return mutex;
}

// Hold assetMutex() for every access, because the reference leads to the table shared by all
// threads. Keys are paths converted by localPath(), so the qrc: and ":/" spellings of one resource
// share an entry. Nothing here evicts entries, so an edited file keeps its first text until the
// process ends.
QHash<QString, QByteArray> &assetCache()
{
    static QHash<QString, QByteArray> cache;
    return cache;
}

} // namespace

// An explicit null is shown as the word null, while a missing field is undefined and gives an
// empty string.
QString scalarText(const QCborValue &value)
{
    switch (value.type()) {
    case QCborValue::String:
        return value.toString();
    case QCborValue::Integer:
        return QString::number(value.toInteger());
    case QCborValue::Double:
        return realText(value.toDouble());
    case QCborValue::True:
        return QStringLiteral("true");
    case QCborValue::False:
        return QStringLiteral("false");
    case QCborValue::Null:
        return QStringLiteral("null");
    default: // arrays, objects and missing fields have no text form
        return QString();
    }
}

// A value that is not an object converts to an empty map, so the result is a record with empty
// fields, not an error.
ServiceRecord serviceFromJson(const QCborValue &value)
{
    const QCborMap o = value.toMap();
    return ServiceRecord{stringField(o, "img"), stringField(o, "title")};
}

CategoryRecord categoryFromJson(const QCborValue &value)
{
    const QCborMap o = value.toMap();
    CategoryRecord r;
    r.img = stringField(o, "img");
    r.title = stringField(o, "title");
    r.categoryData = o.value(QLatin1String("categoryData")).toArray();
    return r;
}

SpecialistRecord specialistFromJson(const QCborValue &value)
{
    const QCborMap o = value.toMap();
    SpecialistRecord r;
    r.img = stringField(o, "img");
    r.name = stringField(o, "name");
    // Any number is read as the rating, 4 as well as 4.0: the document is ours, and a
    // whole number there must not blank the screen.
    const QCborValue rating = o.value(QLatin1String("rating"));
    r.rating = rating.isInteger() ? double(rating.toInteger()) : rating.isDouble() ? rating.toDouble() : 0.0;
    // A rating such as 1e999 arrives from readJson() as infinity and is reset here.
    if (!std::isfinite(r.rating))
        r.rating = 0.0;
    r.fees = scalarField(o, "fees");
    r.service = stringField(o, "service");
    return r;
}

ArrivalRecord arrivalFromJson(const QCborValue &value)
{
    const QCborMap o = value.toMap();
    ArrivalRecord r;
    r.img = stringField(o, "img");
    r.title = stringField(o, "title");
    r.price = scalarField(o, "price");
    r.discount = scalarField(o, "discount");
    return r;
}

// Checks every needed key before building the first record, so a bad last list cannot leave
// earlier ones filled.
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
        // An absent key reads as an undefined value, so isArray() rejects missing and mistyped
        // lists alike. Keys that were not asked for may be absent or malformed.
        if (hasKey(keys, n.key) && !root.value(QLatin1String(n.name)).isArray()) {
            qCDebug(lcHomeData) << "home document key missing or not an array:" << n.name;
            return {};
        }
    }

    HomeLists lists;
    // An empty array passes the checks too, so ok can be true with empty lists.
    lists.ok = true;
    if (hasKey(keys, HomeKey::Category)) {
        for (const QCborValue v : root.value(QLatin1String("category")).toArray())
            lists.categories.append(categoryFromJson(v));
    }
    if (hasKey(keys, HomeKey::Banner)) {
        // An entry that is not a string becomes an empty one, which keeps the positions of the
        // others.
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

// Looks in the cache, reads storage without the lock, then locks again to publish. Two threads may
// both read a new file, yet both return the copy inserted first. A failed open is not cached, so
// the next call tries again.
std::optional<QByteArray> readTextAsset(const QString &path)
{
    const QString local = localPath(path);
    {
        // This inner block must end before the second locker below, since QMutex is not recursive
        // by default and locking it twice would deadlock.
        QMutexLocker lock(&assetMutex());
        const auto it = assetCache().constFind(local);
        if (it != assetCache().cend())
            return *it;
    }
    QFile file(local);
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
    // With no application object there is nowhere to queue the result, so done is never called.
    if (!app)
        return;
    QPointer<QObject> guard(receiver);
    // The lambda is mutable so that the captured done can be moved into the queued call.
    QThreadPool::globalInstance()->start([app, guard, path, keys, done = std::move(done)]() mutable {
        // Keeps its default ok of false when the text cannot be read, which is how that failure
        // reaches done.
        HomeLists lists;
        if (const auto text = readTextAsset(path))
            lists = decodeHomeDocument(*text, keys);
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

// ---- models ----

QVariant CategoryListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign, out-of-range and child indexes, so the at() below stays within the
    // list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CategoryRecord &r = m_items.at(index.row());
    switch (role) {
    case ImgRole:
        return r.img;
    case TitleRole:
    case Qt::DisplayRole:
        return r.title;
    case CategoryDataRole:
        return categoryData(index.row());
    default:
        return {};
    }
}

// Qt::DisplayRole is answered by data() but gets no name here, so QML delegates must use the names
// listed.
QHash<int, QByteArray> CategoryListModel::roleNames() const
{
    return {{ImgRole, "img"}, {TitleRole, "title"}, {CategoryDataRole, "categoryData"}};
}

void CategoryListModel::setItems(QList<CategoryRecord> items)
{
    replaceRecords(m_items, std::move(items));
}

QVariantList CategoryListModel::categoryData(int row) const
{
    // The row comes straight from the caller, so -1 or a stale row gives an empty list instead of
    // reaching at().
    if (row < 0 || row >= count())
        return {};
    return m_items.at(row).categoryData.toVariantList();
}

QVariant SpecialistListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SpecialistRecord &r = m_items.at(index.row());
    switch (role) {
    case ImgRole:
        return r.img;
    case NameRole:
    case Qt::DisplayRole:
        return r.name;
    case RatingRole:
        return r.rating;
    // Fees are already text, so 45.0 keeps its fraction digit, while the rating above stays a
    // number.
    case FeesRole:
        return r.fees;
    case ServiceRole:
        return r.service;
    default:
        return {};
    }
}

QHash<int, QByteArray> SpecialistListModel::roleNames() const
{
    return {{ImgRole, "img"},
            {NameRole, "name"},
            {RatingRole, "rating"},
            {FeesRole, "fees"},
            {ServiceRole, "service"}};
}

// Resets the whole model, so views drop their rows and delegates; countChanged follows only if the
// number of records differs.
void SpecialistListModel::setItems(QList<SpecialistRecord> items)
{
    replaceRecords(m_items, std::move(items));
}

QVariant ArrivalListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ArrivalRecord &r = m_items.at(index.row());
    switch (role) {
    case ImgRole:
        return r.img;
    case TitleRole:
    case Qt::DisplayRole:
        return r.title;
    case PriceRole:
        return r.price;
    case DiscountRole:
        return r.discount;
    default:
        return {};
    }
}

QHash<int, QByteArray> ArrivalListModel::roleNames() const
{
    return {{ImgRole, "img"}, {TitleRole, "title"}, {PriceRole, "price"}, {DiscountRole, "discount"}};
}

void ArrivalListModel::setItems(QList<ArrivalRecord> items)
{
    replaceRecords(m_items, std::move(items));
}

// ---- state base ----

HomeDataController::HomeDataController(QObject *parent) : QObject(parent) {}

// Starts no load. One already running keeps its old path, which it captured by value.
void HomeDataController::setDocumentPath(const QString &path)
{
    if (path == m_documentPath)
        return;
    m_documentPath = path;
    emit documentPathChanged();
}

// Each call starts a new load. A later success replaces the lists without another loadedChanged,
// and a later failure leaves the stored lists and the loaded flag alone.
void HomeDataController::dummyDataLoad()
{
    // Capturing this relies on passing it as the receiver too, since the callback is skipped once
    // the receiver is gone.
    loadHomeDocumentAsync(this, m_documentPath, neededKeys(), [this](const HomeLists &lists) {
        if (lists.ok) {
            // Storing comes before loadedChanged, so handlers of that signal run after the lists
            // have been handed over.
            store(lists);
            if (!m_loaded) {
                m_loaded = true;
                emit loadedChanged();
            }
        }
        emit loadFinished(lists.ok);
    });
}

} // namespace orvane
