// Renders one screen of the app, by its type name, to a PNG at a given window size.
#include "app/app_setup.h"
#include "app/translations.h"
#include "fake_picture_picker.h"
#include "utils/navigator.h"
#include "utils/platform.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML modules have to be imported by name, or the `import Orvane` in the QML
// built below would not find its types.
Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

int main(int argc, char *argv[])
{
    // Has to come before QGuiApplication, whose constructor picks the platform plugin. A value set
    // by the caller wins; an empty one counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Software rendering needs no GPU, so grabbing the window also works on a machine without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders an Orvane screen to PNG."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("screen"),
                      QStringLiteral("Screen type, e.g. LoginScreen; empty for the app start."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("props"), QStringLiteral("Screen properties as a JSON object."),
                      QStringLiteral("json"), QStringLiteral("{}")});
    parser.addOption({QStringLiteral("size"),
                      QStringLiteral("Window size WxH (450x900 phone, 1300x900 desktop)."),
                      QStringLiteral("WxH"), QStringLiteral("450x900")});
    parser.addOption({QStringLiteral("wait"), QStringLiteral("Milliseconds to let the screen settle."),
                      QStringLiteral("ms"), QStringLiteral("1500")});
    parser.addOption(
        {QStringLiteral("desktop"), QStringLiteral("Lay out as on a desktop (the phone layout otherwise).")});
    parser.addOption({QStringLiteral("sheet"), QStringLiteral("Bottom sheet type to open over the screen."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file")});
    // Exits the program by itself on --help or an unknown option.
    parser.process(app);

    const QString screen = parser.value(QStringLiteral("screen"));
    // The name is pasted into QML source further down, so it must be a plain capitalised
    // identifier: `LoginScreen` passes, `loginScreen` and `A { }` do not.
    static const QRegularExpression kTypeName(QStringLiteral("^[A-Z][A-Za-z0-9_]*$"));
    if (!screen.isEmpty() && !kTypeName.match(screen).hasMatch()) {
        qCritical("not a screen type name: %s", qPrintable(screen));
        return 2;
    }
    // "450x900" splits into two parts; "450" gives one and ends in the help text with exit code 2,
    // as a missing --out does. showHelp does not return.
    const QStringList size = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
    if (size.size() != 2 || !parser.isSet(QStringLiteral("out"))) {
        parser.showHelp(2);
    }
    // Text that is not a JSON object becomes an empty map at the push, so the screen then gets no
    // properties.
    const QJsonDocument props = QJsonDocument::fromJson(parser.value(QStringLiteral("props")).toUtf8());

    // The layout is chosen when the module's Platform is first made, so it is set before any QML
    // loads: --desktop forces the desktop one, otherwise the phone one unless the caller chose.
    if (parser.isSet(QStringLiteral("desktop")))
        qputenv(orvane::Platform::kLayoutVariable, "desktop");
    else if (qEnvironmentVariableIsEmpty(orvane::Platform::kLayoutVariable))
        qputenv(orvane::Platform::kLayoutVariable, "phone");

    // The screens in another language: ORVANE_LOCALE=de (or pseudo), as for the app.
    if (qEnvironmentVariableIsSet("ORVANE_LOCALE"))
        orvane::installTranslation(app, qEnvironmentVariable("ORVANE_LOCALE"));
    orvane::initApplication();
    orvane::finishStartup(nullptr);
    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    // pushInitialRoute is true only without --screen; with a name it is false, and the push below
    // supplies the screen instead.
    engine.loadData(
        QByteArrayLiteral("import QtQuick\nimport Orvane\nWindow { visible: true; color: 'white'\n"
                          "  AppRoot { objectName: 'appRoot'; anchors.fill: parent; pushInitialRoute: ") +
        (screen.isEmpty() ? "true" : "false") + " } }");
    // A QML error leaves the list empty, and constFirst below needs at least one object.
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    window->resize(size.at(0).toInt(), size.at(1).toInt());
    auto *root = window->findChild<QQuickItem *>(QStringLiteral("appRoot"));
    auto *navigator = root ? root->property("navigator").value<orvane::Navigator *>() : nullptr;
    // Declared outside the block because the navigator is handed its address: it has to live until
    // the event loop ends.
    QQmlComponent component(&engine);
    if (!screen.isEmpty() && navigator) {
        // For `LoginScreen` this compiles two imports and `LoginScreen {}`, so an unknown type
        // shows up as a component error before anything is pushed.
        component.setData(QStringLiteral("import QtQuick\nimport Orvane\n%1 {}").arg(screen).toUtf8(),
                          QUrl());
        if (component.isError()) {
            qCritical() << component.errors();
            return 1;
        }
        navigator->push(&component, props.object().toVariantMap(), orvane::RouteKind::FadeThrough);
        const QString sheet = parser.value(QStringLiteral("sheet"));
        // Without --sheet the value is empty and fails the pattern, so no sheet opens.
        if (kTypeName.match(sheet).hasMatch()) {
            QVariantMap sheetProps;
            // The picture source sheet asks a picker; a picture is never taken here.
            if (sheet == QLatin1String("PictureSourceSheet"))
                sheetProps.insert(QStringLiteral("picker"),
                                  QVariant::fromValue<QObject *>(new orvane::FakePicturePicker(&app)));
            navigator->pushSheet(navigator->componentFor(sheet), sheetProps);
        }
    }
    const QString out = parser.value(QStringLiteral("out"));
    // The delay only runs down once exec starts the event loop, which also drives loading and the
    // push transition; grabbing at once would miss the settled screen. The engine owns the window
    // and outlives the loop, so the captured pointer stays valid.
    QTimer::singleShot(parser.value(QStringLiteral("wait")).toInt(), &app, [window, out] {
        const QImage image = window->grabWindow();
        // The image format follows the suffix of the file name. A failed save gives exit code 1,
        // the same as a QML failure.
        const bool ok = image.save(out);
        QCoreApplication::exit(ok ? 0 : 1);
    });
    return QGuiApplication::exec();
}
