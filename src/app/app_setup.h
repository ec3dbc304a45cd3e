#pragma once

class QQmlEngine;

namespace orvane {

// Process-wide set-up shared by the app, the tests and the tools: fonts, locale, style.
void initApplication();
// Engine set-up: the icon provider and the module's import path.
void setupEngine(QQmlEngine &engine);

} // namespace orvane
