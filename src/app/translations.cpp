/*
 * Picks one packaged translation and installs it on the application. installTranslation() reads
 * the names compiled in through ORVANE_TRANSLATIONS, translationFor() chooses one of them with
 * match(), and the .qm resource of that name is loaded. An empty name means the source texts stay
 * in use.
 */
#include "app/translations.h"

#include "translation_list.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcTranslations, "orvane.translations", QtInfoMsg)

namespace orvane {

namespace {
const QString kPseudo = QStringLiteral("pseudo");

// "pt-BR" and "pt_BR" alike, then the language alone.
QString match(QString name, const QStringList &available)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (available.contains(name))
        return name;
    // Only the part before the first underscore is tried next: "de_AT" falls back to "de", and
    // "zh_Hant_TW" goes straight to "zh".
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    return available.contains(language) ? language : QString();
}
} // namespace

QStringList packagedTranslations()
{
    return QStringLiteral(ORVANE_TRANSLATIONS).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString translationFor(const QString &asked, const QStringList &systemLanguages, const QStringList &available)
{
    // An explicit request never falls through to the system's languages.
    if (!asked.isEmpty())
        return match(asked, available);
    for (const QString &language : systemLanguages) {
        QString found = match(language, available);
        // Checked before the English test below. With only "de" packaged, the system list "fr",
        // "en_US", "de" stops at "en_US" and returns empty.
        if (!found.isEmpty() && found != kPseudo)
            return found;
        // The app's texts are English: an English system wants no translation, even one listed later.
        if (language.startsWith(QLatin1String("en")))
            return {};
    }
    return {};
}

QString installTranslation(QCoreApplication &app, const QString &asked)
{
    const QStringList available = packagedTranslations();
    // Without any translation packaged there is nothing to ask the system for.
    if (available.isEmpty() || (asked.isEmpty() && available == QStringList{kPseudo}))
        return {};
    QString chosen = translationFor(asked, QLocale::system().uiLanguages(), available);
    if (chosen.isEmpty()) {
        if (!asked.isEmpty() && asked != QLatin1String("en") && asked != QLatin1String("C"))
            qCWarning(lcTranslations).noquote()
                << QStringLiteral("No translation for %1; the texts stay in English.").arg(asked);
        return {};
    }
    // installTranslator() takes no ownership, so the application as parent keeps the translator
    // alive.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/orvane_%1.qm").arg(chosen))) {
        qCWarning(lcTranslations) << "cannot load the translation" << chosen;
        delete translator;
        return {};
    }
    QCoreApplication::installTranslator(translator);
    return chosen;
}

} // namespace orvane
