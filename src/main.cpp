#include "app/app_setup.h"
#include "app/command_line.h"
#include "app/startup_heap.h"
#include "app/translations.h"
#include "ui/home/data/catalogue_option.h"
#include "utils/platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

Q_LOGGING_CATEGORY(lcApp, "orvane.app", QtInfoMsg)

int main(int argc, char *argv[])
{
    // The whole command line is judged before a window system is asked for: help, version and
    // mistakes are answered in any terminal, with or without a display.
    if (!orvane::commandLineRunsApp(argc, argv, orvane::commandLineEnvironment())) {
        QCoreApplication app(argc, argv);
        orvane::setAboutData();
        return orvane::printCommandLineResult(
            orvane::parseCommandLine(QCoreApplication::arguments(), orvane::commandLineEnvironment()));
    }
    orvane::reserveStartupHeap();
    orvane::prepareWebEngine();
    QGuiApplication app(argc, argv);
    orvane::setAboutData();
    const orvane::CommandLine options =
        orvane::parseCommandLine(QCoreApplication::arguments(), orvane::commandLineEnvironment());
    if (options.action == orvane::CommandLine::Action::Exit)
        return orvane::printCommandLineResult(options);
    // The layout is read once, when the screens' Platform is made: --layout sets the same variable.
    if (!options.layout.isEmpty())
        qputenv(orvane::Platform::kLayoutVariable, options.layout.toUtf8());
    orvane::installTranslation(app, options.locale);
    orvane::initApplication();
    // A salon can try its own catalogue without a rebuild.
    orvane::applyCatalogueOption(options.catalogue);

    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    const QUrl root(QStringLiteral("qrc:/Orvane/app/MyApp.qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [root](QObject *obj, const QUrl &url) {
            if (!obj && url == root) {
                qCCritical(lcApp) << "the app root failed to load";
                QCoreApplication::exit(1);
            }
        },
        Qt::QueuedConnection);
    orvane::loadApp(engine);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    orvane::finishStartup(window);
    // For the package's test: say so and leave once the first frame is out.
    if (window && qEnvironmentVariableIsSet("ORVANE_EXIT_AT_FIRST_FRAME")) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [] {
                std::puts("orvane: first frame");
                QCoreApplication::exit(0);
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    return QGuiApplication::exec();
}
