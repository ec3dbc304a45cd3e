#include "app/command_line.h"

#include <QTest>

using orvane::CommandLine;

// The app's command line, case by case: what runs, what is printed, and the status to leave with.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Orvane")); }

    void cases_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<int>("exitCode");            // -1: the app runs
        QTest::addColumn<QString>("printed");         // a part of what is printed (out or err)
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("locale");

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
        QTest::newRow("the option wins over the variable")
            << QStringList{"--catalogue", "/tmp/o.json"} << QStringList{"ORVANE_CATALOGUE=/tmp/v.json"} << -1
            << none << "/tmp/o.json" << none << none;
        QTest::newRow("the last of two") << QStringList{"--catalogue", "/a", "--catalogue", "/b"}
                                         << QStringList{} << -1 << none << "/b" << none << none;
        QTest::newRow("--catalogue without its value")
            << QStringList{"--catalogue"} << QStringList{} << 2 << "Missing value after '--catalogue'."
            << none << none << none;
        QTest::newRow("--catalogue= empty") << QStringList{"--catalogue="} << QStringList{} << 2
                                            << "Missing value after '--catalogue'." << none << none << none;
        QTest::newRow("--layout phone")
            << QStringList{"--layout", "phone"} << QStringList{} << -1 << none << none << "phone" << none;
        QTest::newRow("--layout=desktop")
            << QStringList{"--layout=desktop"} << QStringList{} << -1 << none << none << "desktop" << none;
        QTest::newRow("--layout over ORVANE_LAYOUT")
            << QStringList{"--layout", "phone"} << QStringList{"ORVANE_LAYOUT=desktop"} << -1 << none << none
            << "phone" << none;
        QTest::newRow("ORVANE_LAYOUT alone") << QStringList{} << QStringList{"ORVANE_LAYOUT=desktop"} << -1
                                             << none << none << "desktop" << none;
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
        QTest::newRow("an unknown option") << QStringList{"--colour", "red"} << QStringList{} << 2
                                           << "Unknown option 'colour'." << none << none << none;
        QTest::newRow("an unknown short option")
            << QStringList{"-x"} << QStringList{} << 2 << "Unknown option 'x'." << none << none << none;
        QTest::newRow("an extra argument") << QStringList{"home.json"} << QStringList{} << 2
                                           << "Unexpected argument 'home.json'." << none << none << none;
        QTest::newRow("--help after a bad option") << QStringList{"--bogus", "--help"} << QStringList{} << 2
                                                   << "Unknown option 'bogus'." << none << none << none;
    }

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
        for (const QString &pair : environment)
            variables.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        arguments.prepend(QStringLiteral("orvane"));
        const CommandLine result = orvane::parseCommandLine(arguments, variables);

        if (exitCode < 0) {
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
            QVERIFY2(result.err.startsWith(QStringLiteral("orvane: ") + printed + QLatin1Char('\n')),
                     qPrintable(result.err));
            QVERIFY2(result.err.contains(QLatin1String("Usage: orvane [options]")), qPrintable(result.err));
            QVERIFY2(result.err.contains(QLatin1String("ORVANE_CATALOGUE=PATH")), qPrintable(result.err));
        }
    }

    void textOnlyRequests_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("textOnly");
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("--help") << QStringList{"--help"} << true;
        QTest::newRow("-h after an option") << QStringList{"--layout", "phone", "-h"} << true;
        QTest::newRow("--version") << QStringList{"--version"} << true;
        QTest::newRow("-v") << QStringList{"-v"} << true;
        QTest::newRow("a catalogue") << QStringList{"--catalogue", "x.json"} << false;
        QTest::newRow("--helper is not --help") << QStringList{"--helper"} << false;
    }

    void textOnlyRequests()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, textOnly);
        arguments.prepend(QStringLiteral("orvane"));
        std::vector<QByteArray> bytes;
        bytes.reserve(arguments.size());
        for (const QString &a : arguments)
            bytes.push_back(a.toLocal8Bit());
        std::vector<const char *> argv;
        argv.reserve(bytes.size());
        for (const QByteArray &b : bytes)
            argv.push_back(b.constData());
        QCOMPARE(orvane::asksOnlyForText(int(argv.size()), argv.data()), textOnly);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
