#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QCborArray>
#include <QCborValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace orvane {

// The packaged catalogue document that the browsing screens read.
inline constexpr auto kHomeDocumentPath = ":/assets/json/home.json";

// The text a scalar is shown with: a string as written, a whole number in digits (45),
// a real number in its shortest form with at least one fraction digit (45.0, 45.5).
// The value must come from readJson(), which keeps 45 and 45.0 apart.
[[nodiscard]] QString scalarText(const QCborValue &value);

struct ServiceRecord {
    Q_GADGET
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString img;
    QString title;
    bool operator==(const ServiceRecord &o) const { return img == o.img && title == o.title; }
};

struct CategoryRecord {
    Q_GADGET
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString img;
    QString title;
    // Handed whole to the service list; empty when the field is missing or not an array.
    QCborArray categoryData;
};

struct SpecialistRecord {
    Q_GADGET
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double rating MEMBER rating)
    Q_PROPERTY(QString fees MEMBER fees)
    Q_PROPERTY(QString service MEMBER service)
public:
    QString img;
    QString name;
    double rating = 0;
    QString fees; // text form of the scalar
    QString service;
};

struct ArrivalRecord {
    Q_GADGET
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString discount MEMBER discount)
public:
    QString img;
    QString title;
    QString price;    // text form
    QString discount; // text form
};

// Which top-level lists a reader needs; only those are required and decoded.
enum class HomeKey : unsigned {
    Category = 1u << 0,
    Banner = 1u << 1,
    HairSpecialist = 1u << 2,
    Arrival = 1u << 3,
    All = Category | Banner | HairSpecialist | Arrival,
};
[[nodiscard]] constexpr bool hasKey(HomeKey set, HomeKey key)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(key)) != 0;
}
[[nodiscard]] constexpr HomeKey operator|(HomeKey a, HomeKey b)
{
    return static_cast<HomeKey>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct HomeLists {
    bool ok = false; // false: unreadable, not JSON, or a needed key missing or not an array
    QList<CategoryRecord> categories;
    QStringList banners;
    QList<SpecialistRecord> specialists;
    QList<ArrivalRecord> arrivals;
};

// Decodes the document and takes the needed keys. All or nothing: on any failure the
// result is !ok with every list empty. Records with missing or mistyped fields are kept
// with empty text (rating 0); a whole-number rating is read as that number.
[[nodiscard]] HomeLists decodeHomeDocument(const QByteArray &text, HomeKey keys);

[[nodiscard]] CategoryRecord categoryFromJson(const QCborValue &value);
[[nodiscard]] ServiceRecord serviceFromJson(const QCborValue &value);
[[nodiscard]] SpecialistRecord specialistFromJson(const QCborValue &value);
[[nodiscard]] ArrivalRecord arrivalFromJson(const QCborValue &value);

// Reads a packaged text asset ("qrc:/…", ":/…", "file:…" or a plain path). The text is
// kept process-wide after the first successful read, so later reads never touch storage.
// Safe to call from any thread.
[[nodiscard]] std::optional<QByteArray> readTextAsset(const QString &path);

// Reads and decodes off the UI thread, then calls done(lists) as an event on the UI loop,
// but only if receiver still exists by then (a screen removed meanwhile is never touched).
// Failed loads are delivered too, with ok == false.
void loadHomeDocumentAsync(QObject *receiver, const QString &path, HomeKey keys,
                           std::function<void(const HomeLists &)> done);

// The shared part of the catalogue's list models: row count, the count property and
// replacing the records wholesale.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : count();
    }
    [[nodiscard]] virtual int count() const = 0;

signals:
    void countChanged();

protected:
    template <typename Record> void replaceRecords(QList<Record> &store, QList<Record> items)
    {
        const int before = count();
        beginResetModel();
        store = std::move(items);
        endResetModel();
        if (before != count())
            emit countChanged();
    }
};

class CategoryListModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled by a screen's state")
public:
    enum Roles { ImgRole = Qt::UserRole + 1, TitleRole, CategoryDataRole };
    explicit CategoryListModel(QObject *parent = nullptr) : RecordListModel(parent) {}

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const override { return static_cast<int>(m_items.size()); }

    void setItems(QList<CategoryRecord> items);
    [[nodiscard]] const QList<CategoryRecord> &items() const { return m_items; }
    // The services of one category as plain maps, for the screen that lists them.
    [[nodiscard]] Q_INVOKABLE QVariantList categoryData(int row) const;

private:
    QList<CategoryRecord> m_items;
};

class SpecialistListModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled by a screen's state")
public:
    enum Roles { ImgRole = Qt::UserRole + 1, NameRole, RatingRole, FeesRole, ServiceRole };
    explicit SpecialistListModel(QObject *parent = nullptr) : RecordListModel(parent) {}

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const override { return static_cast<int>(m_items.size()); }

    void setItems(QList<SpecialistRecord> items);
    [[nodiscard]] const QList<SpecialistRecord> &items() const { return m_items; }

private:
    QList<SpecialistRecord> m_items;
};

class ArrivalListModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled by a screen's state")
public:
    enum Roles { ImgRole = Qt::UserRole + 1, TitleRole, PriceRole, DiscountRole };
    explicit ArrivalListModel(QObject *parent = nullptr) : RecordListModel(parent) {}

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const override { return static_cast<int>(m_items.size()); }

    void setItems(QList<ArrivalRecord> items);
    [[nodiscard]] const QList<ArrivalRecord> &items() const { return m_items; }

private:
    QList<ArrivalRecord> m_items;
};

// Base of every screen state that reads the home document: each screen calls
// dummyDataLoad() once when it is created; the lists stay empty until it completes.
class HomeDataController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // Where the document is read from; the packaged one unless a test points elsewhere.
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
    QString m_documentPath = QString::fromLatin1(kHomeDocumentPath);
    bool m_loaded = false;
};

} // namespace orvane
