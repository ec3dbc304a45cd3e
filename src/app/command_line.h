#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace orvane {

// What the command line asks the app to do. The options and their environment variables:
//   --catalogue PATH       ORVANE_CATALOGUE   another catalogue document in place of the packaged one
//   --layout phone|desktop ORVANE_LAYOUT      the phone or the desktop layout, whatever the system
//   --locale NAME          ORVANE_LOCALE      the language of the texts ("pseudo": the pseudo-translation)
// An option wins over its variable. --help and --version print and leave; an unknown option, a
// missing or wrong value or an extra argument prints what is wrong and the usage, and leaves with
// status 2.
struct CommandLine {
    enum class Action { Run, Exit };
    Action action = Action::Run;
    int exitCode = 0;
    // For the standard output (help, version) and the standard error (what was wrong, then the usage).
    QString out;
    QString err;

    QString catalogue;
    QString layout;
    QString locale;
};

inline constexpr const char *kCatalogueVariable = "ORVANE_CATALOGUE";
inline constexpr const char *kLocaleVariable = "ORVANE_LOCALE";

// arguments as QCoreApplication::arguments() or argv give them (the program first); Qt's own
// options (withoutQtOptions()) are let through. environment holds the variables above that are
// set. Needs an application object (the usage names the program).
[[nodiscard]] CommandLine parseCommandLine(const QStringList &arguments,
                                           const QHash<QString, QString> &environment);

// arguments without the options that Qt's application objects take for themselves (-platform,
// -style, -qwindowgeometry and the like, with their values), in any of the forms Qt reads.
[[nodiscard]] QStringList withoutQtOptions(const QStringList &arguments);

// The variables of parseCommandLine() that are set in this process.
[[nodiscard]] QHash<QString, QString> commandLineEnvironment();

// Whether the whole command line lets the app run. Needs no application object, so that help,
// version and mistakes are answered with a QCoreApplication, without a window system.
[[nodiscard]] bool commandLineRunsApp(int argc, const char *const *argv,
                                      const QHash<QString, QString> &environment);

// Prints the result's texts; returns the status to leave with when the app is not to run.
int printCommandLineResult(const CommandLine &result);

} // namespace orvane
