/*
 * Turns the arguments and a snapshot of the environment into a CommandLine: run with three
 * settings, or leave with a text and a status. The early check on the raw argv and the full parse
 * both go through judge(), so they reach the same verdict for the same arguments; only the texts
 * differ. judge() first drops Qt's own options, then settles mistakes in the syntax, help, version
 * and the option values, in that order. Nothing is printed until printCommandLineResult() is
 * called.
 */
#include "app/command_line.h"

#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>

namespace orvane {

namespace {

constexpr const char *kLayoutVariable = "ORVANE_LAYOUT";
constexpr const char *kDownloadsVariable = "ORVANE_DOWNLOADS_DIR";

// Translated on each call, so the text follows the translators installed at that moment; a
// constant at file level would be built before main could install one.
QString environmentHelp()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Environment variables (an option wins over its variable):\n"
        "  ORVANE_CATALOGUE=PATH           Same as --catalogue.\n"
        "  ORVANE_LAYOUT=phone|desktop     Same as --layout.\n"
        "  ORVANE_LOCALE=NAME              Same as --locale.\n"
        "  ORVANE_DOWNLOADS_DIR=DIR        The folder invoices are saved to (the Downloads folder\n"
        "                                  otherwise).\n");
}

// Qt's options that take a value and those that stand alone, as the application objects and the
// platform plugins read them (with one dash or two; "-style=NAME" too).
constexpr std::array kQtOptionsWithValue{"platform",        "platformpluginpath",
                                         "platformtheme",   "plugin",
                                         "qwindowgeometry", "qwindowtitle",
                                         "qwindowicon",     "geometry",
                                         "title",           "icon",
                                         "session",         "style",
                                         "display",         "name",
                                         "visual",          "qmljsdebugger"};
// An option of the app must not share a name with an entry in either table: withoutQtOptions()
// would remove it before the parser saw it.
constexpr std::array kQtFlags{"reverse", "testability", "nograb", "dograb"};

CommandLine failure(const QString &message, const QString &usage)
{
    CommandLine result;
    result.action = CommandLine::Action::Exit;
    result.exitCode = 2;
    // The message may quote what the user typed. Filling both places in one arg() call keeps a
    // "%2" inside it from being taken for the place of the usage.
    result.err = QStringLiteral("orvane: %1\n\n%2").arg(message, usage);
    return result;
}

} // namespace

namespace {

// The rule, with or without the texts: without them it needs no application object.
CommandLine judge(const QStringList &arguments, const QHash<QString, QString> &environment, bool withTexts)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Orvane, the salon app: browse services, book and pay for appointments."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption catalogue(
        QStringLiteral("catalogue"),
        QCoreApplication::translate("CommandLine",
                                    "Shows the catalogue document at <path> (JSON, at most 16 MiB) in "
                                    "place of the packaged one."),
        QStringLiteral("path"));
    // "phone|desktop" is only the placeholder shown in the help. The parser accepts any value
    // here, so the two words are checked further down.
    const QCommandLineOption layout(
        QStringLiteral("layout"),
        QCoreApplication::translate("CommandLine", "Lays the screens out as on a phone or as on a desktop."),
        QStringLiteral("phone|desktop"));
    const QCommandLineOption locale(
        QStringLiteral("locale"),
        QCoreApplication::translate("CommandLine", "Shows the texts in this language (e.g. de), or in the "
                                                   "pseudo-translation with \"pseudo\"."),
        QStringLiteral("name"));
    parser.addOptions({catalogue, layout, locale});

    // Made only when printed: a normal start never formats it. It names the program as it is
    // installed, not by the path it was started from.
    const auto usage = [&parser, withTexts] {
        if (!withTexts)
            return QString();
        QString help = parser.helpText();
        const QString program = QCoreApplication::arguments().value(0);
        // indexOf() finds an empty string at 0, which would put the name in front of the whole
        // text, hence the -1. Otherwise the first match is replaced: "Usage: /usr/bin/orvane
        // [options]" becomes "Usage: orvane [options]".
        if (const qsizetype at = program.isEmpty() ? -1 : help.indexOf(program); at >= 0)
            help.replace(at, program.size(), QStringLiteral("orvane"));
        return help + QLatin1Char('\n') + environmentHelp();
    };
    // parse() only reports a mistake, where process() would print and end the program itself. As
    // this comes before the help check, "--help --bogus" is a mistake with status 2, not a request
    // for help.
    if (!parser.parse(withoutQtOptions(arguments)))
        return failure(parser.errorText(), usage());
    if (!parser.positionalArguments().isEmpty())
        return failure(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()),
                       usage());

    CommandLine result;
    // addHelpOption() also registers --help-all, which the returned option does not cover, so it
    // is asked for by name. Help is answered before the values are checked: "--help
    // --layout=tablet" still prints the usage and leaves with 0.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = CommandLine::Action::Exit;
        result.out = usage();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Exit;
        if (withTexts)
            result.out = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                       QStringLiteral(ORVANE_VERSION));
        return result;
    }

    // The last value counts when an option is given twice.
    const auto value = [&](const QCommandLineOption &option, const char *variable) {
        return parser.isSet(option) ? parser.values(option).constLast()
                                    : environment.value(QLatin1String(variable));
    };
    // The parser accepts "--catalogue=" as an empty value. Let through, it would win over the
    // variable and then look the same as no catalogue given.
    if (parser.isSet(catalogue) && parser.values(catalogue).constLast().isEmpty())
        return failure(QCoreApplication::translate("CommandLine", "Missing value after '--catalogue'."),
                       usage());
    result.catalogue = value(catalogue, kCatalogueVariable);
    if (parser.isSet(layout)) {
        const QString asked = parser.values(layout).constLast();
        if (asked != QLatin1String("phone") && asked != QLatin1String("desktop"))
            return failure(
                QCoreApplication::translate("CommandLine", "--layout takes phone or desktop, not '%1'.")
                    .arg(asked),
                usage());
        result.layout = asked;
    } else {
        // The variable keeps its own rule (Platform): an unknown value warns and is ignored.
        result.layout = environment.value(QLatin1String(kLayoutVariable));
    }
    if (parser.isSet(locale) && parser.values(locale).constLast().isEmpty())
        return failure(QCoreApplication::translate("CommandLine", "Missing value after '--locale'."),
                       usage());
    result.locale = value(locale, kLocaleVariable);
    return result;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments, const QHash<QString, QString> &environment)
{
    return judge(arguments, environment, true);
}

QStringList withoutQtOptions(const QStringList &arguments)
{
    // Works on the plain list, without knowing the app's own options: "orvane -platform offscreen
    // --layout phone" comes out as "orvane --layout phone".
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The program's name is kept whatever it looks like, because the parser skips the first
        // entry as the program.
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept.append(argument);
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        // For "-style=fusion" the name is "style=fusion" and the part compared with the tables is
        // "style".
        const QString bare = equals < 0 ? name : name.left(equals);
        const auto is = [&bare](const char *option) { return bare == QLatin1String(option); };
        if (std::any_of(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), is)) {
            // "-platform NAME" takes the next argument; "-style=NAME" holds its own.
            if (equals < 0)
                ++i;
            continue;
        }
        // A flag takes no value, so "-reverse=1" is not matched here and goes on to the parser,
        // which has no such option.
        if (equals < 0 && std::any_of(kQtFlags.begin(), kQtFlags.end(), is))
            continue;
        kept.append(argument);
    }
    return kept;
}

QHash<QString, QString> commandLineEnvironment()
{
    QHash<QString, QString> environment;
    // A variable set to nothing is entered with an empty value, which judge() reads just like an
    // absent one. The downloads folder has no option, so judge() does not look at it.
    for (const char *name : {kCatalogueVariable, kLayoutVariable, kLocaleVariable, kDownloadsVariable}) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QLatin1String(name), qEnvironmentVariable(name));
    }
    return environment;
}

bool commandLineRunsApp(int argc, const char *const *argv, const QHash<QString, QString> &environment)
{
    // argv still holds Qt's options at this point, which is why judge() has to strip them itself.
    // The environment fills in settings but never changes the verdict, since judge() rejects no
    // variable's value.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return judge(arguments, environment, false).action == CommandLine::Action::Run;
}

// A result that lets the app run has no texts and returns 0, the same status as help, so the
// caller has to look at action to tell them apart. fputs() adds no line end: the texts bring their
// own.
int printCommandLineResult(const CommandLine &result)
{
    if (!result.out.isEmpty())
        std::fputs(qPrintable(result.out), stdout);
    if (!result.err.isEmpty())
        std::fputs(qPrintable(result.err), stderr);
    return result.exitCode;
}

} // namespace orvane
