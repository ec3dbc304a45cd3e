// The app's own start-up, as main() does it, with a first-frame probe.
#include "app/app_setup.h"
#include "probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    orvane::initApplication();
    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Orvane/app/MyApp.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    orvane::loadFontsAfterFirstFrame(window);
    installFirstFrameProbe(window);
    return QGuiApplication::exec();
}
