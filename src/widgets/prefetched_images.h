#pragma once

#include <QQuickImageProvider>

namespace orvane {

// Packaged pictures decoded ahead of need on a thread of their own, so the first frame does
// not wait for them: "image://prefetched/<resource path>", e.g. "image://prefetched/assets/logo.png".
// A picture nobody prefetched is decoded when asked for; only the app's own resources are read.
class PrefetchedImages : public QQuickImageProvider {
public:
    PrefetchedImages();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Starts decoding ":/<path>" now; a later request waits for it instead of decoding again.
    static void prefetch(const QString &path);
    // Pictures decoded or under way: one per packaged picture ever asked for, so bounded by the
    // app's resources. For benchmarks.
    [[nodiscard]] static int cached();
};

} // namespace orvane
