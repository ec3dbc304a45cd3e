#pragma once

class QQmlEngine;
class QQuickWindow;

namespace orvane {

// Process-wide set-up shared by the app, the tests and the tools: locale, style, and the
// splash logo's decode started early.
void initApplication();
// Once the window has shown its first frame (at once without a window): loads the app's fonts
// and puts the heap back on its usual settings.
void finishStartup(QQuickWindow *window);
// Engine set-up: the image providers and the module's import path.
void setupEngine(QQmlEngine &engine);

} // namespace orvane
