#include "app/app_setup.h"

#include "app/startup_heap.h"

#include "values/style.h"
#include "widgets/icon_provider.h"
#include "widgets/prefetched_images.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcWebEngine, "orvane.webengine", QtInfoMsg)

namespace orvane {

namespace {
// Passed as a flag rather than through QTWEBENGINE_DISABLE_SANDBOX, which makes the engine
// print a line of its own ("Sandboxing disabled by user.") besides ours.
const QByteArray kNoSandbox = QByteArrayLiteral("--no-sandbox");

std::optional<QByteArray> environment(const char *name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}
} // namespace

WebEngineStart webEngineStart(bool root, const std::optional<QByteArray> &disableSandbox,
                              const std::optional<QByteArray> &chromiumFlags)
{
    WebEngineStart start;
    // The engine turns its sandbox off for any value of this variable, "0" included.
    const bool userDecided =
        disableSandbox.has_value() || (chromiumFlags && chromiumFlags->split(' ').contains(kNoSandbox));
    if (root && !userDecided) {
        const QByteArray flags = chromiumFlags.value_or(QByteArray()).trimmed();
        start.chromiumFlags = flags.isEmpty() ? kNoSandbox : flags + ' ' + kNoSandbox;
        start.sandboxTurnedOff = true;
    }
    return start;
}

void prepareWebEngine()
{
#if defined(Q_OS_LINUX)
    const bool root = ::geteuid() == 0;
#else
    const bool root = false;
#endif
    const WebEngineStart start = webEngineStart(root, environment("QTWEBENGINE_DISABLE_SANDBOX"),
                                                environment("QTWEBENGINE_CHROMIUM_FLAGS"));
    if (start.chromiumFlags)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", *start.chromiumFlags);
    if (start.sandboxTurnedOff)
        qCInfo(lcWebEngine, "running as root: the web view starts without its sandbox");
}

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
