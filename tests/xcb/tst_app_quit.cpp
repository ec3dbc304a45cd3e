// The app itself on the X11 platform (xcb, under Xvfb), as a person runs it: it starts, shows
// its window, and quits normally when the window is closed. A normal quit ends with status 0;
// in the sanitized build that includes the leak check at exit, which the offscreen tests never
// reach with the X11 platform's own plugins loaded.
#include "x11_windows.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

class TestAppQuit : public QObject {
    Q_OBJECT
private slots:
    void quitsNormally_data();
    void quitsNormally();
};

void TestAppQuit::quitsNormally_data()
{
    QTest::addColumn<int>("showForMs");
    QTest::newRow("on the splash screen") << 0;
    QTest::newRow("on the introduction") << 4000;
}

void TestAppQuit::quitsNormally()
{
    QFETCH(int, showForMs);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display (CTest runs this under xvfb-run)");
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.start(QStringLiteral(ORVANE_APP), {});
    QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));

    // Its window shows (a sanitized start is slow) and stays up for a while; then it is closed.
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer shown;
    int asked = 0;
    while (app.state() == QProcess::Running && waited.elapsed() < 120000) {
        if (!shown.isValid() && x11::windowsOf(app.processId(), false) > 0)
            shown.start();
        if (shown.isValid() && shown.elapsed() >= showForMs) {
            asked = x11::windowsOf(app.processId(), true);
            if (asked > 0)
                break;
        }
        app.waitForFinished(100);
    }
    QVERIFY2(asked > 0, qPrintable(QStringLiteral("the app's window never showed (exit code %1): %2")
                                       .arg(app.exitCode())
                                       .arg(QString::fromLocal8Bit(app.readAllStandardError()))));
    const bool finished = app.waitForFinished(120000);
    const QByteArray err = app.readAllStandardError();
    if (!finished)
        app.kill();
    QVERIFY2(finished, err.constData());
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QVERIFY2(!err.contains("Sanitizer"), err.constData());
    QVERIFY2(app.exitCode() == 0, err.constData());
}

QTEST_GUILESS_MAIN(TestAppQuit)
#include "tst_app_quit.moc"
