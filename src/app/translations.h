#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace orvane {

// The languages the app carries a translation for (i18n/orvane_<name>.ts, built into
// :/i18n/orvane_<name>.qm), "pseudo" among them.
[[nodiscard]] QStringList packagedTranslations();

// Which of the available translations to load: the one asked for (--locale or ORVANE_LOCALE: a
// name such as "de", "pt_BR" or "pseudo"; "pt_BR" falls back to "pt"), or when nothing is asked
// the first of the system's languages that has one ("pseudo" is never chosen by the system).
// Empty when none applies; "en" and "C" ask for the source texts.
[[nodiscard]] QString translationFor(const QString &asked, const QStringList &systemLanguages,
                                     const QStringList &available);

// Loads and installs the translation translationFor() picks; reads no file when none applies.
// An asked-for language without a translation is named on the console. Returns the one installed.
QString installTranslation(QCoreApplication &app, const QString &asked);

} // namespace orvane
