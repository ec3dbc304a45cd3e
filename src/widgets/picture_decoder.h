#pragma once

#include <QByteArray>
#include <QImage>
#include <QLoggingCategory>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>

class QThreadPool;

Q_DECLARE_LOGGING_CATEGORY(lcPictures)

namespace orvane {

// Decodes pictures off the UI thread on a pool of its own, so that a slow picture never
// holds up the app's other background work. A packaged picture asked for at the same size by
// several items (or again soon after) is decoded once for all of them. A picture larger than the stated
// limits is refused from its header, before any pixel is decoded, and its item keeps the placeholder. Work
// for a picture no longer shown is dropped.
class PictureDecoder {
public:
    // Largest picture decoded: 64 megapixels (256 MiB as 32-bit pixels) and 16384 a side.
    static constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;
    static constexpr int kMaxSide = 16384;

    // Decodes a packaged ("qrc:") or local picture scaled to cover (or fit) target.
    // A null image on failure, with the reason in error.
    [[nodiscard]] static QImage decode(const QUrl &source, const QSize &target, bool cover,
                                       QString *error = nullptr);
    // The same for a picture already in memory (one fetched from the network); `name` says
    // which in the error.
    [[nodiscard]] static QImage decode(const QByteArray &bytes, const QString &name, const QSize &target,
                                       bool cover, QString *error = nullptr);

    // Queues a decode for owner and calls done(image) on the UI thread, unless owner has
    // gone or asked for another picture since: a new request replaces the owner's earlier
    // one, and one not yet started is never decoded. Call from the UI thread.
    static void request(QObject *owner, const QUrl &source, const QSize &target, bool cover,
                        std::function<void(const QImage &)> done);
    static void request(QObject *owner, const QByteArray &bytes, const QString &name, const QSize &target,
                        bool cover, std::function<void(const QImage &)> done);
    // Any other picture work for owner on the same terms (one pending request per owner).
    static void run(QObject *owner, std::function<QImage(QString *)> work,
                    std::function<void(const QImage &)> done);
    // Drops the owner's pending request, if any.
    static void cancel(QObject *owner);

    // The decoders' own pool.
    [[nodiscard]] static QThreadPool *pool();
    // Decodes started since the process began; for tests and benchmarks.
    [[nodiscard]] static qint64 decodesStarted();
    // Forgets the packaged pictures decoded lately, so that the next request decodes again; for
    // benchmarks that time a screen as if shown first.
    static void forgetShared();
};

} // namespace orvane
