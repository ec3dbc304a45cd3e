/*
 * Checks what is decided and applied before the web engine starts. webEngineStart() is tested as a
 * pure function of the user and two environment variables, and isWebEngineTypeWarning() as a
 * filter on message texts, both from tables. The last test calls prepareWebEngine() on the real
 * process, so it needs root on Linux, saves the environment variables it changes and swaps in a
 * message handler to count what is logged.
 */
#include "app/app_setup.h"

#include <QTest>

#include <optional>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

using orvane::webEngineStart;
using orvane::WebEngineStart;

using OptionalBytes = std::optional<QByteArray>;
// QVariant must know this type before addColumn() and QFETCH can carry it. The optional keeps a
// variable that is unset apart from one that is set but empty.
Q_DECLARE_METATYPE(OptionalBytes)

namespace {

// Restores one environment variable when it goes out of scope.
class SavedVariable {
public:
    // qgetenv() returns an empty array both for an unset and for an empty variable, so whether it
    // was set is kept separately. Only the pointer to the name is stored, so the name must outlive
    // the object, as a string literal does.
    explicit SavedVariable(const char *name)
        : m_name(name), m_set(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
    }
    ~SavedVariable()
    {
        if (m_set)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, at the end of its own scope.
    SavedVariable(const SavedVariable &) = delete;
    SavedVariable &operator=(const SavedVariable &) = delete;

private:
    const char *m_name;
    bool m_set;
    QByteArray m_value;
};

// Set from what qInstallMessageHandler() returns. recordMessage() calls through it for other
// categories, so it must be filled in before such a message arrives.
QtMessageHandler g_previousHandler = nullptr;
QStringList g_messages;

// Keeps the messages of one category for counting, without printing them, and passes the others on
// to the handler that was there before.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category) == "orvane.webengine")
        g_messages.append(message);
    else
        g_previousHandler(type, context, message);
}

} // namespace

class TestWebEngineStart : public QObject {
    Q_OBJECT
private slots:
    // (root?, QTWEBENGINE_DISABLE_SANDBOX, QTWEBENGINE_CHROMIUM_FLAGS) -> the new flags, if any.
    void decision_data()
    {
        QTest::addColumn<bool>("root");
        QTest::addColumn<OptionalBytes>("disableSandbox");
        QTest::addColumn<OptionalBytes>("flags");
        QTest::addColumn<OptionalBytes>("newFlags");
        const OptionalBytes unset;
        QTest::newRow("a user, nothing set") << false << unset << unset << unset;
        QTest::newRow("a user with flags") << false << unset << OptionalBytes("--enable-logging") << unset;
        QTest::newRow("root, nothing set") << true << unset << unset << OptionalBytes("--no-sandbox");
        // Flags made up of blanks count as none, so the result has no leading spaces.
        QTest::newRow("root, flags set empty")
            << true << unset << OptionalBytes("  ") << OptionalBytes("--no-sandbox");
        QTest::newRow("root, the user's flags are kept")
            << true << unset << OptionalBytes("--enable-logging --v=1")
            << OptionalBytes("--enable-logging --v=1 --no-sandbox");
        // Flags are compared whole. A search for the text alone would find --no-sandbox inside
        // this one and add nothing.
        QTest::newRow("root, a flag that only starts alike")
            << true << unset << OptionalBytes("--no-sandbox-and-more")
            << OptionalBytes("--no-sandbox-and-more --no-sandbox");
        QTest::newRow("root, the user turned the sandbox off")
            << true << OptionalBytes("1") << unset << unset;
        // The engine reads any value as "off", so "0" is the user's decision too.
        QTest::newRow("root, the variable set to 0") << true << OptionalBytes("0") << unset << unset;
        QTest::newRow("root, the user passed --no-sandbox")
            << true << unset << OptionalBytes("--v=1 --no-sandbox") << unset;
    }
    void decision()
    {
        QFETCH(bool, root);
        QFETCH(OptionalBytes, disableSandbox);
        QFETCH(OptionalBytes, flags);
        QFETCH(OptionalBytes, newFlags);
        const WebEngineStart start = webEngineStart(root, disableSandbox, flags);
        // An unset optional differs from one holding an empty array, so a row that expects no
        // change fails if empty flags come back.
        QCOMPARE(start.chromiumFlags, newFlags);
        // Said exactly when this decision is what turns the sandbox off.
        QCOMPARE(start.sandboxTurnedOff, newFlags.has_value());
    }

    // Only the three lines Qt WebEngine 6.4 prints about its own types are dropped: the same
    // complaint about a type of ours, or another message of the engine's, still shows.
    void typeWarnings_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("dropped");
        const QString tail = QStringLiteral(" is neither a QObject, nor default- and copy-constructible. You "
                                            "should not use it as a QML type.");
        QTest::newRow("certificate error") << QStringLiteral("QWebEngineCertificateError") + tail << true;
        QTest::newRow("full-screen request") << QStringLiteral("QWebEngineFullScreenRequest") + tail << true;
        QTest::newRow("loading info") << QStringLiteral("QWebEngineLoadingInfo") + tail << true;
        QTest::newRow("a type of ours") << QStringLiteral("orvane::ImageModel") + tail << false;
        QTest::newRow("another engine type") << QStringLiteral("QWebEngineNewWindowRequest") + tail << false;
        // The type's name is not enough, the rest of the text has to match as well.
        QTest::newRow("another message") << QStringLiteral("QWebEngineLoadingInfo: something else") << false;
        QTest::newRow("the tail alone") << tail.mid(1) << false;
    }
    void typeWarnings()
    {
        QFETCH(QString, message);
        QFETCH(bool, dropped);
        QCOMPARE(orvane::isWebEngineTypeWarning(message), dropped);
    }

    // Applied to the process: as root the flags gain --no-sandbox and one line says so; a second
    // call (a second start-up path) changes nothing and says nothing more.
    void appliedOnceAsRoot()
    {
#if defined(Q_OS_LINUX)
        if (::geteuid() != 0)
            QSKIP("needs root");
#else
        QSKIP("root is only told apart on Linux");
#endif
        // Both are saved before anything is changed, and their destructors restore the values even
        // when a failed check returns early.
        const SavedVariable sandbox("QTWEBENGINE_DISABLE_SANDBOX");
        const SavedVariable flags("QTWEBENGINE_CHROMIUM_FLAGS");
        // A value left over from the caller's environment would count as the user's own decision,
        // and no flag would be added.
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--v=0");
        g_messages.clear();
        g_previousHandler = qInstallMessageHandler(recordMessage);
        orvane::prepareWebEngine();
        orvane::prepareWebEngine();
        // The handler goes back before the checks, since a failing one returns from the function
        // at once and would leave recordMessage() installed.
        qInstallMessageHandler(g_previousHandler);
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QByteArray("--v=0 --no-sandbox"));
        // The sandbox is turned off through the flags alone; the variable that belongs to the user
        // stays unset.
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
        QCOMPARE(g_messages.size(), 1);
        QVERIFY2(g_messages.constFirst().contains(QLatin1String("sandbox")),
                 qPrintable(g_messages.constFirst()));
    }
};

QTEST_GUILESS_MAIN(TestWebEngineStart)
#include "tst_web_engine_start.moc"
