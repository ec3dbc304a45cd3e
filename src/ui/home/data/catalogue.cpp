/*
 * Gives QML access to the process-wide catalogue path; the object itself keeps no copy.
 */
#include "ui/home/data/catalogue.h"

#include "ui/home/data/home_document.h"

namespace orvane {

QString Catalogue::documentPath()
{
    return catalogueDocumentPath();
}

void Catalogue::setDocumentPath(const QString &path)
{
    // An empty path means the packaged document, so clearing it twice signals nothing.
    if (path == catalogueDocumentPath() ||
        (path.isEmpty() && catalogueDocumentPath() == QLatin1String(kHomeDocumentPath)))
        return;
    setCatalogueDocumentPath(path);
    emit documentPathChanged();
}

} // namespace orvane
