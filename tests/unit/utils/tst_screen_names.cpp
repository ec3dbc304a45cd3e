// Every screen name that the code, the benchmarks, the tools and the guides push is a page of
// the app module: a name that no screen has fails here, not when a person taps.
#include "ui/booking/select_payment_controller.h"
#include "utils/navigator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

using orvane::Navigator;
using orvane::SelectPaymentController;

namespace {

const QString kRoot = QStringLiteral(ORVANE_PROJECT_DIR);

// The QML files of src/ by type name.
QHash<QString, QString> qmlFiles()
{
    QHash<QString, QString> files;
    QDirIterator it(kRoot + QStringLiteral("/src"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QFileInfo(path).completeBaseName(), path);
    }
    return files;
}

// The type a QML file's root object is, or "" when it cannot be read.
QString rootType(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression kRoot(QStringLiteral("^([A-Z][A-Za-z0-9_]*)\\s*\\{"),
                                          QRegularExpression::MultilineOption);
    const auto match = kRoot.match(QString::fromUtf8(file.readAll()));
    return match.hasMatch() ? match.captured(1) : QString();
}

// Whether the type is a page: its chain of QML root types reaches AppPage.
bool isPage(const QString &type, const QHash<QString, QString> &files)
{
    QString current = type;
    for (int depth = 0; depth < 8 && files.contains(current); ++depth) {
        if (current == QLatin1String("AppPage"))
            return true;
        current = rootType(files.value(current));
    }
    return false;
}

} // namespace

class TestScreenNames : public QObject {
    Q_OBJECT
private slots:
    void pushedNameIsAScreen_data();
    void pushedNameIsAScreen();
    void unknownNameIsRefused();
};

void TestScreenNames::pushedNameIsAScreen_data()
{
    QTest::addColumn<QString>("name");

    // A push with a literal name: pushPage("X", …), pushSheet("X", …), componentFor("X"),
    // a benchmark stage's push("X"), in QML, C++ (QStringLiteral) and the guides' examples.
    static const QRegularExpression kPush(QStringLiteral(
        "\\b(?:pushPage|pushPageReplacement|pushPageAndRemoveAll|pushSheet|componentFor|push)\\(\\s*"
        "(?:QStringLiteral\\(\\s*)?\"([A-Za-z_][A-Za-z0-9_]*)\""));
    int rows = 0;
    for (const QString &folder :
         {QStringLiteral("src"), QStringLiteral("docs"), QStringLiteral("bench"), QStringLiteral("tools")}) {
        QDirIterator it(kRoot + QLatin1Char('/') + folder,
                        {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.md")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                auto matches = kPush.globalMatch(lines.at(i));
                while (matches.hasNext()) {
                    const QString name = matches.next().captured(1);
                    const QString where = QDir(kRoot).relativeFilePath(file.fileName());
                    QTest::addRow("%s:%d %s", qPrintable(where), i + 1, qPrintable(name)) << name;
                    ++rows;
                }
            }
        }
    }
    // The payment sheet pushes the screen its controller names.
    for (int option = SelectPaymentController::Stripe; option <= SelectPaymentController::CashOnSalon;
         ++option)
        QTest::addRow("payment option %d", option) << SelectPaymentController::resultScreenFor(option);
    // The scan itself must find the pushes (a broken pattern would pass everything).
    QVERIFY2(rows > 30, qPrintable(QString::number(rows)));
}

void TestScreenNames::pushedNameIsAScreen()
{
    QFETCH(QString, name);
    static const QHash<QString, QString> files = qmlFiles();
    QVERIFY2(isPage(name, files), qPrintable(name + QStringLiteral(" is not a page of the app")));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    Navigator navigator;
    QQmlEngine::setContextForObject(&navigator, engine.rootContext());
    navigator.setScreenModule(QStringLiteral("Orvane"));
    QQmlComponent *component = navigator.componentFor(name);
    QVERIFY2(component, qPrintable(name));
    QVERIFY(!component->isError());
}

// The check above can fail: a name no screen has gives no component.
void TestScreenNames::unknownNameIsRefused()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    Navigator navigator;
    QQmlEngine::setContextForObject(&navigator, engine.rootContext());
    navigator.setScreenModule(QStringLiteral("Orvane"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("PaymentOptionScreen")));
    QVERIFY(!navigator.componentFor(QStringLiteral("PaymentOptionScreen")));
    QVERIFY(!isPage(QStringLiteral("PaymentOptionScreen"), qmlFiles()));
    QVERIFY(!isPage(QStringLiteral("StyledText"), qmlFiles()));
    QVERIFY(isPage(QStringLiteral("SelectPaymentScreen"), qmlFiles()));
}

QTEST_MAIN(TestScreenNames)
#include "tst_screen_names.moc"
