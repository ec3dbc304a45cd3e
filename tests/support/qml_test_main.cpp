#include "app/app_setup.h"
#include "picture_fixtures.h"
#include "test_types.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

// Gives every QML test the app's fonts, locale, style and icon provider.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        orvane::initApplication();
        orvane::finishStartup(nullptr);
        orvane::registerTestTypes();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        orvane::setupEngine(*engine);
        qmlRegisterType<PictureFixtures>("OrvaneTest", 1, 0, "PictureFixtures");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(orvane, Setup)

#include "qml_test_main.moc"
