// A bare Qt Quick window built the same way: the baseline for the app's start-up.
#include "probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    markPhase("main");
    QGuiApplication app(argc, argv);
    markPhase("app");
    QQmlApplicationEngine engine;
    markPhase("setup");
    engine.loadData("import QtQuick\nWindow { width: 450; height: 900; visible: true\n"
                    "  Rectangle { anchors.fill: parent; color: 'white' } }");
    markPhase("load");
    if (engine.rootObjects().isEmpty())
        return 1;
    installFirstFrameProbe(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    return QGuiApplication::exec();
}
