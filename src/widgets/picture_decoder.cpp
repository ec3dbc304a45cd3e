#include "widgets/picture_decoder.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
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

QImage PictureDecoder::decode(const QUrl &source, const QSize &target, bool cover, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QImage();
    };
    const QString path = localPath(source);
    if (path.isEmpty())
        return fail(QStringLiteral("not a packaged or local picture"));
    if (target.isEmpty())
        return fail(QStringLiteral("nothing to show it in"));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The header gives the size; a picture too large is refused before it is decoded.
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(path, reader.errorString()));
    if (full.width() > kMaxSide || full.height() > kMaxSide || qint64(full.width()) * full.height() > kMaxPixels) {
        qCWarning(lcPictures).noquote() << QStringLiteral("Picture not shown: %1 is %2 x %3, larger than %4 pixels "
                                                          "or %5 a side")
                                               .arg(path)
                                               .arg(full.width())
                                               .arg(full.height())
                                               .arg(kMaxPixels)
                                               .arg(kMaxSide);
        return fail(QStringLiteral("%1: too large").arg(path));
    }
    reader.setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024)) + 1);
    const QSize scaled = full.scaled(target, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    if (scaled.width() < full.width())
        reader.setScaledSize(scaled);
    g_started.fetch_add(1);
    QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("%1: %2").arg(path, reader.errorString()));
    return image;
}

void PictureDecoder::request(QObject *owner, const QUrl &source, const QSize &target, bool cover,
                             std::function<void(const QImage &)> done)
{
    if (!owner)
        return;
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
            cancel(owner);
            pending().remove(owner);
        });
    }
    QPointer<QObject> guard(owner);
    pool()->start([guard, source, target, cover, ticket, done = std::move(done)] {
        if (ticket->load())
            return;
        QString error;
        QImage image = decode(source, target, cover, &error);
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

void PictureDecoder::cancel(QObject *owner)
{
    const auto it = pending().constFind(owner);
    if (it != pending().cend())
        it.value()->store(true);
}

} // namespace orvane
