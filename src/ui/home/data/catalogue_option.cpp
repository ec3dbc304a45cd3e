#include "ui/home/data/catalogue_option.h"

#include "ui/home/data/home_document.h"
#include "ui/home/data/home_logging.h"

namespace orvane {

QString catalogueOptionPath(const QStringList &arguments, const QString &environment)
{
    static const QString kOption = QStringLiteral("--catalogue");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == kOption)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (arg.startsWith(kOption + QLatin1Char('=')))
            return arg.mid(kOption.size() + 1);
    }
    return environment;
}

bool applyCatalogueOption(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Read and decoded on a pool thread, so that the window comes first; the screens that
    // load the catalogue meanwhile wait for the verdict off the UI thread.
    useCatalogueFileInBackground(path, [path](const QString &failure) {
        qCWarning(lcHomeData).noquote()
            << QStringLiteral("Cannot use the catalogue %1 (%2); showing the packaged catalogue instead.")
                   .arg(path, failure);
    });
    return true;
}

} // namespace orvane
