#include "app/app_setup.h"
#include "picture_fixtures.h"
#include "test_types.h"
#include "widgets/picture_decoder.h"

#include <QQmlEngine>
#include <QThreadPool>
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
    // Loads and decodes still under way end before the application and its pools go: a pool
    // thread outliving them is a crash or a leak at exit.
    void cleanupTestCase()
    {
        for (int i = 0; i < 2; ++i) {
            QThreadPool::globalInstance()->waitForDone();
            orvane::PictureDecoder::pool()->waitForDone();
        }
    }
};

QUICK_TEST_MAIN_WITH_SETUP(orvane, Setup)

#include "qml_test_main.moc"
