/*
 * Tests how the phone or desktop layout is chosen and how large the window opens. Two table tests
 * give the static functions plain values, so they need no window or environment variable. The last
 * test loads the real app with the layout variable set and checks that the window and the QML
 * singletons agree with those functions. initTestCase() runs the app's own setup once before them.
 */
#include "app/app_setup.h"
#include "utils/context_x.h"
#include "utils/platform.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

// References the statically linked QML plugins, which the linker could otherwise drop, leaving
// their modules unknown to the engine.
Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

using orvane::Platform;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutChoice_data();
    void layoutChoice();
    void windowSize_data();
    void windowSize();
    void appWindowFollowsLayout_data();
    void appWindowFollowsLayout();
};

void TestPlatform::initTestCase()
{
    orvane::initApplication();
}

void TestPlatform::layoutChoice_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("built");
    QTest::addColumn<bool>("desktop");

    QTest::newRow("unset on a desktop build") << QString() << true << true;
    QTest::newRow("unset on a phone build") << QString() << false << false;
    QTest::newRow("phone on a desktop build") << "phone" << true << false;
    QTest::newRow("desktop on a phone build") << "desktop" << false << true;
    // Trimmed and lowercased, the value is "desktop", which wins over the phone build.
    QTest::newRow("case and blanks ignored") << " Desktop " << false << true;
    QTest::newRow("unknown keeps the build's") << "tablet" << false << false;
    QTest::newRow("unknown keeps the build's on a desktop") << "tablet" << true << true;
}

void TestPlatform::layoutChoice()
{
    QFETCH(QString, value);
    QFETCH(bool, built);
    QFETCH(bool, desktop);
    // An expected message that never comes fails the test, so it is announced only for the rows
    // whose value is unknown. For those it also proves that the warning is logged.
    if (value.trimmed().toLower() == QLatin1String("tablet"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("neither phone nor desktop")));
    QCOMPARE(Platform::desktopFor(value, built), desktop);
}

void TestPlatform::windowSize_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");

    QTest::newRow("desktop on a large screen") << true << QSize(1920, 1040) << QSize(1280, 800);
    QTest::newRow("desktop on a small screen") << true << QSize(1024, 700) << QSize(1024, 700);
    // Width and height are limited separately: 1280 fits into 1600 and stays, while 800 is cut to
    // 720.
    QTest::newRow("desktop, short screen only") << true << QSize(1600, 720) << QSize(1280, 720);
    // A default QSize is -1 by -1, so a plain minimum would give a negative size; an unknown
    // screen sets no limit instead.
    QTest::newRow("desktop, screen unknown") << true << QSize() << QSize(1280, 800);
    QTest::newRow("phone layout") << false << QSize(1920, 1040) << QSize(450, 900);
    QTest::newRow("phone layout on a short screen") << false << QSize(1920, 700) << QSize(450, 700);
}

void TestPlatform::windowSize()
{
    QFETCH(bool, desktop);
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QCOMPARE(Platform::windowSizeFor(desktop, available), size);
}

void TestPlatform::appWindowFollowsLayout_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<bool>("desktop");

    QTest::newRow("desktop") << QByteArray("desktop") << true;
    QTest::newRow("phone") << QByteArray("phone") << false;
}

// The real app window: the variable chooses the layout, the window opens at that layout's size
// within the screen, and a desktop window still narrows down to a phone's width.
void TestPlatform::appWindowFollowsLayout()
{
    QFETCH(QByteArray, layout);
    QFETCH(bool, desktop);
    const QByteArray saved = qgetenv(Platform::kLayoutVariable);
    // Set before the engine exists, so that whatever reads the layout while the app loads sees
    // this row's value.
    qputenv(Platform::kLayoutVariable, layout);
    // Runs on every way out of the function, including the early return of a failed QVERIFY.
    auto restore = qScopeGuard([&] { qputenv(Platform::kLayoutVariable, saved); });

    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    orvane::loadApp(engine);
    QVERIFY(!engine.rootObjects().isEmpty());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QVERIFY(window);
    // The window opens before the app's modules load behind it.
    QTRY_VERIFY(window->findChild<QQuickItem *>(QStringLiteral("appRoot")));
    // Asking the engine gives the instance that the QML itself uses, not a separate object.
    auto *platform = engine.singletonInstance<Platform *>(qmlTypeId("Orvane.Shared", 1, 0, "Platform"));
    QVERIFY(platform);
    QCOMPARE(platform->isDesktop(), desktop);
    // Computed from the real screen, because the machine that runs the test may be smaller than
    // the preferred size.
    const QSize expected =
        Platform::windowSizeFor(desktop, QGuiApplication::primaryScreen()->availableSize());
    QCOMPARE(window->size(), expected);

    QVERIFY(window->minimumWidth() <= 360);
    // 400 lies below the layout's floor of 450, so the window's width and the layout's width must
    // now differ.
    window->resize(400, 800);
    auto *context =
        engine.singletonInstance<orvane::ContextX *>(qmlTypeId("Orvane.Shared", 1, 0, "ContextX"));
    QTRY_COMPARE(window->width(), 400);
    QTRY_COMPARE(context->width(), 450.0); // laid out at the phone minimum and scaled down
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
