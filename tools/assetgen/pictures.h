#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace assetgen {

// One output file under assets/: a picture (format from the extension) or a text file such as an SVG.
struct Job {
    QString path;
    std::function<QImage()> draw;
    std::function<QByteArray()> text;
};

void addBrandJobs(QList<Job> &jobs);
void addCatalogueJobs(QList<Job> &jobs);

// Writes every file whose asset path contains `filter` (all when empty) under `assetsDir`.
bool writeAll(const QString &assetsDir, const QString &filter, int *written);

} // namespace assetgen
