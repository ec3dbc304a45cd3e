#include "app/app_setup.h"
#include "app/startup_heap.h"
#include "ui/home/data/catalogue_option.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

Q_LOGGING_CATEGORY(lcApp, "orvane.app", QtInfoMsg)

int main(int argc, char *argv[])
{
    orvane::reserveStartupHeap();
    orvane::prepareWebEngine();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Orvane"));
    orvane::initApplication();
    // A salon can try its own catalogue without a rebuild.
    orvane::applyCatalogueOption(
        orvane::catalogueOptionPath(QCoreApplication::arguments(), qEnvironmentVariable("ORVANE_CATALOGUE")));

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
    engine.load(root);
    if (engine.rootObjects().isEmpty())
        return 1;
    orvane::finishStartup(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    return QGuiApplication::exec();
}
