#include "widgets/picture_decoder.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

#include <memory>

Q_LOGGING_CATEGORY(lcPictures, "orvane.pictures", QtInfoMsg)

namespace orvane {

namespace {

std::atomic<qint64> g_started{0};

QString localPath(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return {};
}

using Ticket = std::shared_ptr<std::atomic<bool>>; // true: dropped

// The pending request of each owner; touched on the UI thread only.
QHash<QObject *, Ticket> &pending()
{
    static QHash<QObject *, Ticket> tickets;
    return tickets;
}

} // namespace

QThreadPool *PictureDecoder::pool()
{
    static QThreadPool *decoders = [] {
        auto *p = new QThreadPool(QCoreApplication::instance());
        p->setObjectName(QStringLiteral("picture decoders"));
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        return p;
    }();
    return decoders;
}

qint64 PictureDecoder::decodesStarted()
{
    return g_started.load();
}

namespace {

// The bounded decode both kinds of source share: the header gives the size, and a picture too
// large is refused before it is decoded.
QImage decodeFrom(QImageReader &reader, const QString &name, const QSize &target, bool cover, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (target.isEmpty())
        return fail(QStringLiteral("nothing to show it in"));
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(name, reader.errorString()));
    if (full.width() > PictureDecoder::kMaxSide || full.height() > PictureDecoder::kMaxSide ||
        qint64(full.width()) * full.height() > PictureDecoder::kMaxPixels) {
        qCWarning(lcPictures).noquote()
            << QStringLiteral("Picture not shown: %1 is %2 x %3, larger than %4 pixels "
                              "or %5 a side")
                   .arg(name)
                   .arg(full.width())
                   .arg(full.height())
                   .arg(PictureDecoder::kMaxPixels)
                   .arg(PictureDecoder::kMaxSide);
        return fail(QStringLiteral("%1: too large").arg(name));
    }
    reader.setAllocationLimit(int(PictureDecoder::kMaxPixels * 4 / (1024 * 1024)) + 1);
    const QSize scaled = full.scaled(target, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    if (scaled.width() < full.width())
        reader.setScaledSize(scaled);
    g_started.fetch_add(1);
    QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("%1: %2").arg(name, reader.errorString()));
    return image;
}

// Runs work on the pool for owner and hands its image to done on the UI thread, unless the
// owner has gone or asked again since.
// The owner's new ticket: its earlier request, if any, is dropped.
Ticket newTicket(QObject *owner)
{
    auto ticket = std::make_shared<std::atomic<bool>>(false);
    auto &tickets = pending();
    const auto it = tickets.find(owner);
    if (it != tickets.end()) {
        it.value()->store(true);
        it.value() = ticket;
    } else {
        // The entry lives as long as its owner.
        tickets.insert(owner, ticket);
        QObject::connect(owner, &QObject::destroyed, [owner] {
            PictureDecoder::cancel(owner);
            pending().remove(owner);
        });
    }
    return ticket;
}

void enqueue(QObject *owner, std::function<QImage(QString *)> work, std::function<void(const QImage &)> done)
{
    if (!owner)
        return;
    const Ticket ticket = newTicket(owner);
    QPointer<QObject> guard(owner);
    PictureDecoder::pool()->start([guard, ticket, work = std::move(work), done = std::move(done)] {
        if (ticket->load())
            return;
        QString error;
        QImage image = work(&error);
        if (image.isNull())
            qCDebug(lcPictures).noquote() << "Picture not shown:" << error;
        // Delivered on the UI thread, where the guard and the table are read.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, ticket, image = std::move(image), done]() {
                if (ticket->load() || !guard)
                    return;
                done(image);
            },
            Qt::QueuedConnection);
    });
}

// Packaged pictures are shared: a list of cards asks for the same placeholder and the same
// thumbnail at the same size many times over, and each screen asks again for what the last
// one showed. One decode serves every request for the same picture at the same size, whether
// it is under way or done lately. Local files are not shared: one may change under its name.
struct Waiter {
    QPointer<QObject> owner;
    Ticket ticket;
    std::function<void(const QImage &)> done;
};

struct Flight {
    QMutex mutex; // the pool reads the waiters' tickets, to skip a decode nobody waits for
    QList<Waiter> waiters;
};

// Lately decoded packaged pictures, by cost in KiB; one too large for a share is not kept.
constexpr int kSharedKiB = 8 * 1024;
constexpr int kLargestSharedKiB = 1024;

QCache<QString, QImage> &shared()
{
    static QCache<QString, QImage> cache(kSharedKiB);
    return cache;
}

QHash<QString, std::shared_ptr<Flight>> &flights()
{
    static QHash<QString, std::shared_ptr<Flight>> underWay;
    return underWay;
}

void deliver(const Waiter &waiter, const QImage &image)
{
    if (!waiter.ticket->load() && waiter.owner)
        waiter.done(image);
}

void requestShared(QObject *owner, const QUrl &source, const QSize &target, bool cover,
                   std::function<void(const QImage &)> done)
{
    const QString key = QStringLiteral("%1|%2x%3|%4")
                            .arg(source.toString())
                            .arg(target.width())
                            .arg(target.height())
                            .arg(cover);
    Waiter waiter{owner, newTicket(owner), std::move(done)};
    if (const QImage *image = shared().object(key)) {
        // Still after the request returns, as a decode would be.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [waiter, image = *image] { deliver(waiter, image); },
            Qt::QueuedConnection);
        return;
    }
    if (const auto it = flights().constFind(key); it != flights().cend()) {
        const QMutexLocker lock(&it.value()->mutex);
        it.value()->waiters << waiter;
        return;
    }
    auto flight = std::make_shared<Flight>();
    flight->waiters << waiter;
    flights().insert(key, flight);
    PictureDecoder::pool()->start([flight, key, source, target, cover] {
        bool wanted = false;
        {
            const QMutexLocker lock(&flight->mutex);
            for (const Waiter &w : std::as_const(flight->waiters))
                wanted = wanted || !w.ticket->load();
        }
        QImage image;
        if (wanted) {
            QString error;
            image = PictureDecoder::decode(source, target, cover, &error);
            if (image.isNull())
                qCDebug(lcPictures).noquote() << "Picture not shown:" << error;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [flight, key, source, target, cover, image = std::move(image), wanted] {
                flights().remove(key);
                if (!image.isNull()) {
                    const qsizetype kib = image.sizeInBytes() / 1024 + 1;
                    if (kib <= kLargestSharedKiB)
                        shared().insert(key, new QImage(image), int(kib));
                }
                // Nobody waited when it started; anyone who came since asks again.
                if (!wanted) {
                    for (const Waiter &w : std::as_const(flight->waiters)) {
                        if (!w.ticket->load() && w.owner)
                            requestShared(w.owner, source, target, cover, w.done);
                    }
                    return;
                }
                for (const Waiter &w : std::as_const(flight->waiters))
                    deliver(w, image);
            },
            Qt::QueuedConnection);
    });
}

} // namespace

QImage PictureDecoder::decode(const QUrl &source, const QSize &target, bool cover, QString *error)
{
    const QString path = localPath(source);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("not a packaged or local picture");
        return {};
    }
    QImageReader reader(path);
    return decodeFrom(reader, path, target, cover, error);
}

QImage PictureDecoder::decode(const QByteArray &bytes, const QString &name, const QSize &target, bool cover,
                              QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return decodeFrom(reader, name, target, cover, error);
}

void PictureDecoder::request(QObject *owner, const QUrl &source, const QSize &target, bool cover,
                             std::function<void(const QImage &)> done)
{
    if (!owner)
        return;
    if (source.scheme() == QLatin1String("qrc")) {
        requestShared(owner, source, target, cover, std::move(done));
        return;
    }
    enqueue(
        owner, [source, target, cover](QString *error) { return decode(source, target, cover, error); },
        std::move(done));
}

void PictureDecoder::request(QObject *owner, const QByteArray &bytes, const QString &name,
                             const QSize &target, bool cover, std::function<void(const QImage &)> done)
{
    enqueue(
        owner,
        [bytes, name, target, cover](QString *error) { return decode(bytes, name, target, cover, error); },
        std::move(done));
}

void PictureDecoder::run(QObject *owner, std::function<QImage(QString *)> work,
                         std::function<void(const QImage &)> done)
{
    enqueue(owner, std::move(work), std::move(done));
}

void PictureDecoder::forgetShared()
{
    shared().clear();
}

void PictureDecoder::cancel(QObject *owner)
{
    const auto it = pending().constFind(owner);
    if (it != pending().cend())
        it.value()->store(true);
}

} // namespace orvane
