/*
 * Gathers the brand and catalogue jobs into one list, then produces and saves each one whose path
 * contains the filter. A failed file is reported and skipped, so the rest still get written and
 * only the result turns false.
 */
#include "pictures.h"

#include "paint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace assetgen {

bool writeAll(const QString &assetsDir, const QString &filter, int *written)
{
    QList<Job> jobs;
    addBrandJobs(jobs);
    addCatalogueJobs(jobs);
    bool ok = true;
    for (const Job &job : jobs) {
        if (!filter.isEmpty() && !job.path.contains(filter))
            continue;
        const QString out = assetsDir + job.path;
        bool done = false;
        if (job.text) {
            QDir().mkpath(QFileInfo(out).absolutePath());
            QFile f(out);
            // An empty text still counts as written, since write returns -1 only on error.
            done = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(job.text()) >= 0;
        } else {
            const QImage img = job.draw();
            done = job.path.endsWith(QLatin1String(".png")) ? savePng(img, out) : saveJpg(img, out);
        }
        if (!done) {
            std::fprintf(stderr, "failed: %s\n", qPrintable(job.path));
            ok = false;
            continue;
        }
        // Adds to the caller's count without resetting it.
        ++*written;
        std::printf("%s\n", qPrintable(job.path));
    }
    return ok;
}

} // namespace assetgen
