// The app's own start-up, as main() does it, with a first-frame probe.
#include "app/app_setup.h"
#include "app/command_line.h"
#include "app/startup_heap.h"
#include "app/translations.h"
#include "probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

// Runs the app's start-up steps in order, with phase marks between them, then hands the loaded
// root window to the frame probe, which prints the first frame's time and memory and ends the
// event loop a second later.
Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

int main(int argc, char *argv[])
{
    orvane::reserveStartupHeap();
    markPhase("main");
    QGuiApplication app(argc, argv);
    markPhase("app");
    // Comes after the QGuiApplication is made, because the desktop file name is set only when one
    // exists.
    orvane::setAboutData();
    const orvane::CommandLine options =
        orvane::parseCommandLine(QCoreApplication::arguments(), orvane::commandLineEnvironment());
    // Leaving here never installs the frame probe, so no first-frame line is printed.
    if (options.action == orvane::CommandLine::Action::Exit)
        return orvane::printCommandLineResult(options);
    orvane::installTranslation(app, options.locale);
    orvane::initApplication();
    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    markPhase("setup");
    orvane::loadApp(engine);
    markPhase("load");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    orvane::finishStartup(window);
    installFirstFrameProbe(window);
    return QGuiApplication::exec();
}
