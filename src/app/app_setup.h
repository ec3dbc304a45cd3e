#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QQmlApplicationEngine;
class QQmlEngine;
class QQuickWindow;

namespace orvane {

// What the web engine (the highlight player) is started with, decided from whether this
// process runs as root and the two variables of the engine's that the user may have set.
// Chromium refuses its sandbox as root and then ends the whole process; as root there are no
// privileges left to drop, so the sandbox goes there, unless the user already decided.
struct WebEngineStart {
    // The new QTWEBENGINE_CHROMIUM_FLAGS, or nothing to leave the variable as it is.
    std::optional<QByteArray> chromiumFlags;
    // The sandbox is off because of this decision: said once on the console.
    bool sandboxTurnedOff = false;
};
[[nodiscard]] WebEngineStart webEngineStart(bool root, const std::optional<QByteArray> &disableSandbox,
                                            const std::optional<QByteArray> &chromiumFlags);
// Applies webEngineStart() to this process's environment, and keeps the engine's start-up
// report off the console. Call before the application object (and so before the first web
// view) exists.
void prepareWebEngine();
// One of the warnings Qt WebEngine 6.4 prints about its own QML types when first imported.
[[nodiscard]] bool isWebEngineTypeWarning(const QString &message);

// The application's name, version (the project's), organisation and desktop entry.
void setAboutData();
// Process-wide set-up shared by the app, the tests and the tools: locale, style, the splash
// logo's decode started early, and the web engine's type warnings kept off the console.
void initApplication();
// Once the window has shown its first frame (at once without a window): loads the app's fonts
// and puts the heap back on its usual settings.
void finishStartup(QQuickWindow *window);
// Engine set-up: the image providers and the module's import path.
void setupEngine(QQmlEngine &engine);
// Loads the app root, MyApp, into engine (set up first): its window opens at the size of the
// platform's layout, with the splash's logo where the responsive wrapper will put it.
void loadApp(QQmlApplicationEngine &engine);

} // namespace orvane
