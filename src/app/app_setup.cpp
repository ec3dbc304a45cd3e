#include "app/app_setup.h"

#include "app/responsive.h"
#include "app/startup_heap.h"
#include "version.h"

#include "utils/platform.h"

#include "values/style.h"
#include "widgets/icon_provider.h"
#include "widgets/prefetched_images.h"

#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_ADDRESS_SANITIZER 1
#endif
#if defined(ORVANE_ADDRESS_SANITIZER) && defined(Q_OS_LINUX)
#include <dlfcn.h>
#include <link.h>
#endif

Q_LOGGING_CATEGORY(lcWebEngine, "orvane.webengine", QtInfoMsg)

namespace orvane {

namespace {
// Passed as a flag rather than through QTWEBENGINE_DISABLE_SANDBOX, which makes the engine
// print a line of its own ("Sandboxing disabled by user.") besides ours.
const QByteArray kNoSandbox = QByteArrayLiteral("--no-sandbox");

QtMessageHandler g_nextHandler = nullptr;

void dropWebEngineTypeWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && isWebEngineTypeWarning(message))
        return;
    g_nextHandler(type, context, message);
}

#if defined(ORVANE_ADDRESS_SANITIZER) && defined(Q_OS_LINUX)
// Sanitized builds only. Mesa's GL drivers (swrast_dri.so under Xvfb) hold their screen's
// state from their own globals until the display connection closes, and are unloaded then,
// before the leak check at exit, which would report those blocks from "<unknown module>"
// (something this toolchain cannot suppress by name). Kept loaded to the end, their globals
// still hold the blocks when the check runs.
void keepGraphicsDriversLoaded()
{
    QList<QByteArray> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *found) {
            const QByteArray name(info->dlpi_name);
            if (name.endsWith("_dri.so"))
                static_cast<QList<QByteArray> *>(found)->append(name);
            return 0;
        },
        &drivers);
    // Outside the walk, which holds the loader's lock.
    for (const QByteArray &driver : std::as_const(drivers))
        dlopen(driver.constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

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

bool isWebEngineTypeWarning(const QString &message)
{
    static const QStringList kTypes = {QStringLiteral("QWebEngineCertificateError"),
                                       QStringLiteral("QWebEngineFullScreenRequest"),
                                       QStringLiteral("QWebEngineLoadingInfo")};
    static const QString kTail = QStringLiteral(
        " is neither a QObject, nor default- and copy-constructible. You should not use it as a QML type.");
    if (!message.endsWith(kTail))
        return false;
    return kTypes.contains(message.left(message.size() - kTail.size()));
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
        qCInfo(lcWebEngine, "running as root: the web view starts without its sandbox (run Orvane as a "
                            "normal user to keep it)");
    // The engine lists its whole graphics set-up at start; QT_LOGGING_RULES still shows it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

void setAboutData()
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("orvane.app"));
    // The desktop entry the window belongs to (app.orvane.Orvane.desktop): its icon and name in
    // the task bar.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setDesktopFileName(QStringLiteral("app.orvane.Orvane"));
}

void initApplication()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Qt WebEngine 6.4 registers three of its request types for QML without marking them
    // uncreatable, and Qt's type registration warns about each when the player first imports
    // the module. Those lines, and no others, are dropped.
    static const bool filtering = [] {
        g_nextHandler = qInstallMessageHandler(dropWebEngineTypeWarnings);
        return true;
    }();
    Q_UNUSED(filtering)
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
#if defined(ORVANE_ADDRESS_SANITIZER) && defined(Q_OS_LINUX)
        keepGraphicsDriversLoaded(); // the first frame has loaded them
#endif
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

void loadApp(QQmlApplicationEngine &engine)
{
    const QSizeF size = Platform().initialWindowSize();
    engine.setInitialProperties({
        {QStringLiteral("width"), size.width()},
        {QStringLiteral("height"), size.height()},
        {QStringLiteral("launchFrame"), QVariant::fromValue<QObject *>(new ResponsiveFrame(&engine))},
        {QStringLiteral("launchBackground"), Style::windowBackground()},
    });
    engine.load(QUrl(QStringLiteral("qrc:/Orvane/app/MyApp.qml")));
}

} // namespace orvane
