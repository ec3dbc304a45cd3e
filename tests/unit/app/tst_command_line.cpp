/*
 * Checks the command line at three levels, each driven by its own data table. cases() parses
 * arguments and variables in this process and compares the resulting action, values and messages.
 * runsTheApp() puts similar arguments through the raw argc and argv form, which answers only
 * whether the app should run. withoutADisplay() starts the built program itself and looks at its
 * exit status and both output channels. Variables are passed to the first two as a hash, so those
 * tests leave the real environment alone.
 */
#include "app/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using orvane::CommandLine;

// The app's command line, case by case: what runs, what is printed, and the status to leave with.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once, before the first data row is parsed. The --version rows look for
    // this same name in the output.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Orvane")); }

    void cases_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=value
        // Also picks the checks made in cases(): below 0 the parsed values are compared, 0 expects
        // text on the standard output, and anything else expects an error message.
        QTest::addColumn<int>("exitCode");            // -1: the app runs
        QTest::addColumn<QString>("printed");         // a part of what is printed (out or err)
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("locale");

        // A null string compares equal to an empty one, so in a row that runs it means the value
        // was not set. In rows that exit, the last three columns are not compared.
        const QString none;
        QTest::newRow("nothing") << QStringList{} << QStringList{} << -1 << none << none << none << none;
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << "--catalogue <path>" << none
                                << none << none;
        QTest::newRow("--help lists the variables") << QStringList{"--help"} << QStringList{} << 0
                                                    << "ORVANE_LAYOUT=phone|desktop" << none << none << none;
        QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << 0 << "--layout <phone|desktop>" << none
                            << none << none;
        QTest::newRow("--help-all") << QStringList{"--help-all"} << QStringList{} << 0 << "ORVANE_LOCALE=NAME"
                                    << none << none << none;
        // The version macro is a string literal that the compiler joins to its neighbours. The
        // closing newline pins down the end of the version as well, so a longer version string
        // would not match.
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0
                                   << QStringLiteral("Orvane " ORVANE_TEST_VERSION "\n") << none << none
                                   << none;
        QTest::newRow("-v") << QStringList{"-v"} << QStringList{} << 0
                            << QStringLiteral("Orvane " ORVANE_TEST_VERSION) << none << none << none;
        QTest::newRow("--catalogue PATH") << QStringList{"--catalogue", "/tmp/c.json"} << QStringList{} << -1
                                          << none << "/tmp/c.json" << none << none;
        QTest::newRow("--catalogue=PATH") << QStringList{"--catalogue=/tmp/c.json"} << QStringList{} << -1
                                          << none << "/tmp/c.json" << none << none;
        QTest::newRow("the variable") << QStringList{} << QStringList{"ORVANE_CATALOGUE=/tmp/v.json"} << -1
                                      << none << "/tmp/v.json" << none << none;
        // Both sources are given with different paths, so the result shows which one was used:
        // /tmp/o.json from the option, not /tmp/v.json.
        QTest::newRow("the option wins over the variable")
            << QStringList{"--catalogue", "/tmp/o.json"} << QStringList{"ORVANE_CATALOGUE=/tmp/v.json"} << -1
            << none << "/tmp/o.json" << none << none;
        // Repeating an option is no mistake; the later value replaces the earlier one, so /b is
        // left.
        QTest::newRow("the last of two") << QStringList{"--catalogue", "/a", "--catalogue", "/b"}
                                         << QStringList{} << -1 << none << "/b" << none << none;
        QTest::newRow("--catalogue without its value")
            << QStringList{"--catalogue"} << QStringList{} << 2 << "Missing value after '--catalogue'."
            << none << none << none;
        // An empty value after the equals sign gets the same message as no value at all, rather
        // than being taken as an empty path.
        QTest::newRow("--catalogue= empty") << QStringList{"--catalogue="} << QStringList{} << 2
                                            << "Missing value after '--catalogue'." << none << none << none;
        QTest::newRow("--layout phone")
            << QStringList{"--layout", "phone"} << QStringList{} << -1 << none << none << "phone" << none;
        QTest::newRow("--layout=desktop")
            << QStringList{"--layout=desktop"} << QStringList{} << -1 << none << none << "desktop" << none;
        // The two values differ on purpose: a result of desktop would mean that the variable had
        // won.
        QTest::newRow("--layout over ORVANE_LAYOUT")
            << QStringList{"--layout", "phone"} << QStringList{"ORVANE_LAYOUT=desktop"} << -1 << none << none
            << "phone" << none;
        QTest::newRow("ORVANE_LAYOUT alone") << QStringList{} << QStringList{"ORVANE_LAYOUT=desktop"} << -1
                                             << none << none << "desktop" << none;
        // A value outside the two allowed ones is a mistake with status 2, and the message quotes
        // what was typed.
        QTest::newRow("--layout tablet")
            << QStringList{"--layout", "tablet"} << QStringList{} << 2
            << "--layout takes phone or desktop, not 'tablet'." << none << none << none;
        QTest::newRow("--layout without its value")
            << QStringList{"--layout"} << QStringList{} << 2 << "Missing value after '--layout'." << none
            << none << none;
        QTest::newRow("--locale pseudo")
            << QStringList{"--locale", "pseudo"} << QStringList{} << -1 << none << none << none << "pseudo";
        QTest::newRow("ORVANE_LOCALE")
            << QStringList{} << QStringList{"ORVANE_LOCALE=de"} << -1 << none << none << none << "de";
        // The option is quoted without its dashes. It must be the first thing reported, ahead of
        // the leftover argument 'red', because cases() matches the start of the error text.
        QTest::newRow("an unknown option") << QStringList{"--colour", "red"} << QStringList{} << 2
                                           << "Unknown option 'colour'." << none << none << none;
        QTest::newRow("an unknown short option")
            << QStringList{"-x"} << QStringList{} << 2 << "Unknown option 'x'." << none << none << none;
        QTest::newRow("an extra argument") << QStringList{"home.json"} << QStringList{} << 2
                                           << "Unexpected argument 'home.json'." << none << none << none;
        // A mistake outranks a request for help: the status is 2 and not 0, although --help is
        // there too.
        QTest::newRow("--help after a bad option") << QStringList{"--bogus", "--help"} << QStringList{} << 2
                                                   << "Unknown option 'bogus'." << none << none << none;
        // Qt's own options pass, with their values, in the forms Qt reads.
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen", "--layout", "phone"}
                                             << QStringList{} << -1 << none << none << "phone" << none;
        // Covers a Qt option with two dashes and its value as the next argument, and one with a
        // single dash and its value after an equals sign. Neither may leave anything over as an
        // extra argument.
        QTest::newRow("--platform and -style=") << QStringList{"--platform", "offscreen", "-style=Basic"}
                                                << QStringList{} << -1 << none << none << none << none;
        QTest::newRow("-style NAME, -qwindowgeometry, -reverse")
            << QStringList{"-style", "Basic", "-qwindowgeometry", "400x800+0+0", "-reverse"} << QStringList{}
            << -1 << none << none << none << none;
        // On its own home.json is refused, as in the row for an extra argument. Here -qwindowtitle
        // takes it as its value, and reading goes on correctly to --catalogue.
        QTest::newRow("a Qt option's value is not an argument")
            << QStringList{"-qwindowtitle", "home.json", "--catalogue", "/c.json"} << QStringList{} << -1
            << none << "/c.json" << none << none;
        QTest::newRow("a bad option beside Qt's")
            << QStringList{"-platform", "offscreen", "--bogus"} << QStringList{} << 2
            << "Unknown option 'bogus'." << none << none << none;
        // The reverse of the row about a Qt option's value: -reverse takes none, so home.json is
        // left over and refused.
        QTest::newRow("a Qt flag does not take a value")
            << QStringList{"-reverse", "home.json"} << QStringList{} << 2
            << "Unexpected argument 'home.json'." << none << none << none;
    }

    // Parses one row and checks it along one of three paths: the app runs, it leaves with status
    // 0, or it leaves with an error. In each path the output that does not belong there must be
    // empty.
    void cases()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        QFETCH(QString, catalogue);
        QFETCH(QString, layout);
        QFETCH(QString, locale);

        QHash<QString, QString> variables;
        // Splits at the first equals sign only: the name is the part before it and the value is
        // everything after, so A=b=c would give the value b=c.
        for (const QString &pair : environment)
            variables.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        // The parser expects the program name first, as in argv, so the rows list only what
        // follows it.
        arguments.prepend(QStringLiteral("orvane"));
        const CommandLine result = orvane::parseCommandLine(arguments, variables);

        if (exitCode < 0) {
            // QCOMPARE and QVERIFY return from the function when they fail, so the checks below
            // run only for a result that has the expected action.
            QCOMPARE(result.action, CommandLine::Action::Run);
            QVERIFY(result.out.isEmpty());
            QVERIFY(result.err.isEmpty());
            QCOMPARE(result.catalogue, catalogue);
            QCOMPARE(result.layout, layout);
            QCOMPARE(result.locale, locale);
            return;
        }
        QCOMPARE(result.action, CommandLine::Action::Exit);
        QCOMPARE(result.exitCode, exitCode);
        if (exitCode == 0) {
            // Help and version go to the standard output.
            QVERIFY(result.err.isEmpty());
            QVERIFY2(result.out.contains(printed), qPrintable(result.out));
        } else {
            // A mistake: what is wrong first, then the usage, on the standard error.
            QVERIFY(result.out.isEmpty());
            // The newline is part of the match, so the expected message has to fill the whole
            // first line, as in "orvane: Unknown option 'x'." with nothing after it.
            QVERIFY2(result.err.startsWith(QStringLiteral("orvane: ") + printed + QLatin1Char('\n')),
                     qPrintable(result.err));
            QVERIFY2(result.err.contains(QLatin1String("Usage: orvane [options]")), qPrintable(result.err));
            QVERIFY2(result.err.contains(QLatin1String("ORVANE_CATALOGUE=PATH")), qPrintable(result.err));
        }
    }

    // The same rule before any application object exists: whether the app runs at all.
    void runsTheApp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<bool>("runs");
        QTest::newRow("nothing") << QStringList{} << QStringList{} << true;
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << false;
        QTest::newRow("-h after an option")
            << QStringList{"--layout", "phone", "-h"} << QStringList{} << false;
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << false;
        QTest::newRow("a catalogue") << QStringList{"--catalogue", "x.json"} << QStringList{} << true;
        // An unknown option stops the app just as --help does, so the answer is false here too.
        QTest::newRow("--helper is not --help") << QStringList{"--helper"} << QStringList{} << false;
        QTest::newRow("--bogus") << QStringList{"--bogus"} << QStringList{} << false;
        QTest::newRow("--layout tablet") << QStringList{"--layout", "tablet"} << QStringList{} << false;
        QTest::newRow("an extra argument") << QStringList{"home.json"} << QStringList{} << false;
        QTest::newRow("Qt's options")
            << QStringList{"-platform", "offscreen", "-style", "Basic"} << QStringList{} << true;
        // The same value stops the app when it comes through --layout, as in the tablet row;
        // coming from the variable it does not.
        QTest::newRow("a bad variable is only warned about")
            << QStringList{} << QStringList{"ORVANE_LAYOUT=tablet"} << true;
    }

    // Rebuilds a C style argument list from the row, since commandLineRunsApp() takes argc and
    // argv rather than a QStringList.
    void runsTheApp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, runs);
        QHash<QString, QString> variables;
        for (const QString &pair : environment)
            variables.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        arguments.prepend(QStringLiteral("orvane"));
        // Owns the encoded text that argv points into, so it must stay alive and unchanged until
        // the call below has returned.
        std::vector<QByteArray> bytes;
        bytes.reserve(arguments.size());
        for (const QString &a : arguments)
            bytes.push_back(a.toLocal8Bit());
        std::vector<const char *> argv;
        argv.reserve(bytes.size());
        for (const QByteArray &b : bytes)
            argv.push_back(b.constData());
        // The count includes the program name: the row with --layout tablet passes 3.
        QCOMPARE(orvane::commandLineRunsApp(int(argv.size()), argv.data(), variables), runs);
    }

    // The built app in a terminal without any display: it answers and leaves, it never aborts.
    void withoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString usage = QStringLiteral("Usage: orvane [options]");
        QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << QString()
                                 << QStringLiteral("orvane: Unknown option 'bogus'.\n");
        QTest::newRow("a bad option after Qt's")
            << QStringList{"-style", "Basic", "--bogus"} << 2 << QString()
            << QStringLiteral("orvane: Unknown option 'bogus'.\n");
        // Only the start of the message is given, which is enough because withoutADisplay()
        // compares the beginning of the error output.
        QTest::newRow("--layout tablet") << QStringList{"--layout", "tablet"} << 2 << QString()
                                         << QStringLiteral("orvane: --layout takes phone or desktop");
        // The usage text is expected on the standard output when it was asked for; after a mistake
        // the test looks for it on the standard error instead.
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
        QTest::newRow("--version") << QStringList{"--version"} << 0
                                   << QStringLiteral("Orvane " ORVANE_TEST_VERSION "\n") << QString();
    }

    // Runs the real program as a child process, so an abort in it shows up as a failed row and
    // does not take the test down.
    void withoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child inherits everything else, but not the variables that choose Qt's platform
        // plugin or name a display. Without this step a run on a desktop would find that display
        // and prove nothing.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QLatin1String(name));
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(ORVANE_APP_BINARY), arguments);
        // Also false when the program could not be started, and errorString() then says why. The
        // limit is two minutes.
        QVERIFY2(app.waitForFinished(120000), qPrintable(app.errorString()));
        const QString printedOut = QString::fromLocal8Bit(app.readAllStandardOutput());
        const QString printedErr = QString::fromLocal8Bit(app.readAllStandardError());
        // Compared before the exit code, because the code means nothing after a crash; an abort
        // gives CrashExit here.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), exitCode);
        if (exitCode == 0) {
            QVERIFY2(printedOut.contains(out), qPrintable(printedOut));
            QVERIFY2(printedErr.isEmpty(), qPrintable(printedErr));
        } else {
            // What is wrong, then the usage, and nothing on the standard output.
            QVERIFY2(printedErr.startsWith(err), qPrintable(printedErr));
            QVERIFY2(printedErr.contains(QLatin1String("Usage: orvane [options]")), qPrintable(printedErr));
            QVERIFY2(printedOut.isEmpty(), qPrintable(printedOut));
        }
    }
};

// Creates a QCoreApplication only, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
