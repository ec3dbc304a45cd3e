/*
 * Checks how a translation is chosen and what installing one does to the running application. The
 * choice is tested as a pure function: the language asked for, the system's languages and the
 * packaged translations all come from a table, so the machine's own locale plays no part. The
 * other tests install into the live QCoreApplication and look at the name returned, and for the
 * pseudo-translation also at a translated text.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QTest>

#include <cstring>

// Which translation the app loads, and the pseudo-translation built into its resources.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("chosen");

        const QStringList some{"pseudo", "de", "pt_BR"};
        QTest::newRow("pseudo asked") << "pseudo" << QStringList{"en-US"} << some << "pseudo";
        QTest::newRow("a language asked") << "de" << QStringList{"en-US"} << some << "de";
        QTest::newRow("its country falls back") << "de_AT" << QStringList{} << some << "de";
        QTest::newRow("a dash for the underscore") << "pt-BR" << QStringList{} << some << "pt_BR";
        // Falling back drops the country but never swaps it: pt_PT may become pt, which is not in
        // the list, but not pt_BR.
        QTest::newRow("another country has none") << "pt_PT" << QStringList{} << some << QString();
        // A language asked for outranks the system's, so de is not taken here although it is
        // available.
        QTest::newRow("asked without a translation") << "fr" << QStringList{"de-DE"} << some << QString();
        QTest::newRow("English asked") << "en" << QStringList{"de-DE"} << some << QString();
        QTest::newRow("the system's language") << QString() << QStringList{"de-DE", "en-US"} << some << "de";
        QTest::newRow("the system's second language")
            << QString() << QStringList{"fr-FR", "de-DE"} << some << "de";
        // The texts are English in the source, so English ahead of German ends the search with
        // nothing to load.
        QTest::newRow("English before it on the system")
            << QString() << QStringList{"en-GB", "de-DE"} << some << QString();
        QTest::newRow("the system never gets the pseudo-translation")
            << QString() << QStringList{"pseudo"} << QStringList{"pseudo"} << QString();
        QTest::newRow("nothing packaged") << QString() << QStringList{"de-DE"} << QStringList{} << QString();
    }

    void choice()
    {
        QFETCH(QString, asked);
        QFETCH(QStringList, system);
        QFETCH(QStringList, available);
        QFETCH(QString, chosen);
        QCOMPARE(orvane::translationFor(asked, system, available), chosen);
    }

    // The pseudo-translation is packaged and, once installed, changes the app's texts.
    void pseudoIsLoaded()
    {
        QVERIFY(orvane::packagedTranslations().contains(QStringLiteral("pseudo")));
        const char *source = "Unexpected argument '%1'.";
        // With no translator installed yet, translate() returns the source text, which shows that
        // the later change comes from the installation.
        QCOMPARE(QCoreApplication::translate("CommandLine", source), QString::fromLatin1(source));
        QCOMPARE(orvane::installTranslation(*QCoreApplication::instance(), QStringLiteral("pseudo")),
                 QStringLiteral("pseudo"));
        const QString shown = QCoreApplication::translate("CommandLine", source);
        QVERIFY2(shown.startsWith(QLatin1Char('[')) && shown.endsWith(QLatin1Char(']')), qPrintable(shown));
        // The placeholder must survive translation, or the argument could no longer be filled in.
        QVERIFY2(shown.contains(QLatin1String("%1")), qPrintable(shown));
        // The source has 25 characters, and 25 * 1.3 = 32.5 is cut to 32, so the shown text needs
        // at least 32, brackets included.
        QVERIFY2(shown.size() >= int(std::strlen(source) * 1.3), qPrintable(shown));
    }

    void unknownLanguageLoadsNothing()
    {
        // The expected warning has to be announced before the call that logs it, and the test
        // fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, "No translation for xx; the texts stay in English.");
        QCOMPARE(orvane::installTranslation(*QCoreApplication::instance(), QStringLiteral("xx")), QString());
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
