#include "app/app_setup.h"

#include "app/startup_heap.h"

#include "values/style.h"
#include "widgets/icon_provider.h"
#include "widgets/prefetched_images.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace orvane {

void initApplication()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The splash's logo decodes on another core while the engine starts.
    PrefetchedImages::prefetch(QStringLiteral("assets/logo.png"));
}

void finishStartup(QQuickWindow *window)
{
    // The splash shows no text, so the faces load once it is on screen, not before.
    if (!window) {
        releaseStartupHeap();
        loadAppFonts();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [connection] {
        QObject::disconnect(*connection);
        releaseStartupHeap();
        QTimer::singleShot(0, [] { loadAppFonts(); });
    });
}

void setupEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("icon"), new IconProvider());
    engine.addImageProvider(QStringLiteral("prefetched"), new PrefetchedImages());
}

} // namespace orvane
