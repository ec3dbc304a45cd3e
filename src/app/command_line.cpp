#include "app/command_line.h"

#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace orvane {

namespace {

constexpr const char *kLayoutVariable = "ORVANE_LAYOUT";
constexpr const char *kDownloadsVariable = "ORVANE_DOWNLOADS_DIR";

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

CommandLine failure(const QString &message, const QString &usage)
{
    CommandLine result;
    result.action = CommandLine::Action::Exit;
    result.exitCode = 2;
    result.err = QStringLiteral("orvane: %1\n\n%2").arg(message, usage);
    return result;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments, const QHash<QString, QString> &environment)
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
    const auto usage = [&parser] {
        QString help = parser.helpText();
        const QString program = QCoreApplication::arguments().value(0);
        if (const qsizetype at = program.isEmpty() ? -1 : help.indexOf(program); at >= 0)
            help.replace(at, program.size(), QStringLiteral("orvane"));
        return help + QLatin1Char('\n') + environmentHelp();
    };
    if (!parser.parse(arguments))
        return failure(parser.errorText(), usage());
    if (!parser.positionalArguments().isEmpty())
        return failure(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()),
                       usage());

    CommandLine result;
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = CommandLine::Action::Exit;
        result.out = usage();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Exit;
        result.out = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                   QStringLiteral(ORVANE_VERSION));
        return result;
    }

    // The last value counts when an option is given twice.
    const auto value = [&](const QCommandLineOption &option, const char *variable) {
        return parser.isSet(option) ? parser.values(option).constLast()
                                    : environment.value(QLatin1String(variable));
    };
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

QHash<QString, QString> commandLineEnvironment()
{
    QHash<QString, QString> environment;
    for (const char *name : {kCatalogueVariable, kLayoutVariable, kLocaleVariable, kDownloadsVariable}) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QLatin1String(name), qEnvironmentVariable(name));
    }
    return environment;
}

bool asksOnlyForText(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char *flag : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], flag) == 0)
                return true;
        }
    }
    return false;
}

int printCommandLineResult(const CommandLine &result)
{
    if (!result.out.isEmpty())
        std::fputs(qPrintable(result.out), stdout);
    if (!result.err.isEmpty())
        std::fputs(qPrintable(result.err), stderr);
    return result.exitCode;
}

} // namespace orvane
