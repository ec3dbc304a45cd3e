// The appointment road through the real app root: the "Appointment" tab, its menu and cancel
// dialog, a past appointment's details and its invoice saved as a PDF, driven by clicks and
// keys like a person. With ORVANE_SHOT_DIR set it also saves what the window showed on the way.
#include "app/app_setup.h"
#include "utils/navigator.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

class TestAppointmentJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hubToInvoice();

private:
    [[nodiscard]] QQuickItem *find(const char *name, QQuickItem *from = nullptr) const;
    [[nodiscard]] QList<QQuickItem *> findAll(const char *name, QQuickItem *from) const;
    void click(QQuickItem *item);
    static void bringIntoView(QQuickItem *item);
    void shot(const char *name) const;

    QTemporaryDir m_downloads;
    QQuickWindow *m_window = nullptr;
};

void TestAppointmentJourney::initTestCase()
{
    QVERIFY(m_downloads.isValid());
    // Read when the invoice writer is made: the journey never writes into the real Downloads.
    qputenv("ORVANE_DOWNLOADS_DIR", m_downloads.path().toLocal8Bit());
    orvane::initApplication();
    orvane::loadFontsAfterFirstFrame(nullptr);
}

QList<QQuickItem *> TestAppointmentJourney::findAll(const char *name, QQuickItem *from) const
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> queue{from ? from : m_window->contentItem()};
    while (!queue.isEmpty()) {
        QQuickItem *item = queue.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        if (item->objectName() == QLatin1String(name))
            found.append(item);
        queue.append(item->childItems());
    }
    return found;
}

QQuickItem *TestAppointmentJourney::find(const char *name, QQuickItem *from) const
{
    const QList<QQuickItem *> all = findAll(name, from);
    return all.isEmpty() ? nullptr : all.constFirst();
}

void TestAppointmentJourney::bringIntoView(QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        if (p->property("flickableDirection").toInt() == 1 /* horizontal */)
            continue;
        auto *content = p->property("contentItem").value<QQuickItem *>();
        const QPointF at = item->mapToItem(content, QPointF(0, item->height() / 2));
        const double maxY = qMax(0.0, p->property("contentHeight").toDouble() - p->height());
        p->setProperty("contentY", qBound(0.0, at.y() - p->height() / 2, maxY));
        return;
    }
}

void TestAppointmentJourney::click(QQuickItem *item)
{
    QVERIFY(item);
    bringIntoView(item);
    QCoreApplication::processEvents();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(centre), qPrintable(item->objectName()));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestAppointmentJourney::shot(const char *name) const
{
    const QString dir = qEnvironmentVariable("ORVANE_SHOT_DIR");
    if (dir.isEmpty())
        return;
    const QString layout = qEnvironmentVariable("ORVANE_LAYOUT", QStringLiteral("phone"));
    QTest::qWait(800); // pictures fade in
    m_window->grabWindow().save(QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name), layout)));
}

void TestAppointmentJourney::hubToInvoice()
{
    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Orvane/app/MyApp.qml")));
    QVERIFY(!engine.rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QVERIFY(m_window);
    // The sizes of the screenshots: a phone, or a desktop window.
    const bool desktop = qEnvironmentVariable("ORVANE_LAYOUT") == QLatin1String("desktop");
    m_window->resize(desktop ? 1300 : 450, 900);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto *root = m_window->findChild<QQuickItem *>(QStringLiteral("appRoot"));
    auto *nav = root->property("navigator").value<orvane::Navigator *>();
    QVERIFY(nav);
    const auto settled = [nav] { return nav->phaseOf(nav->topRouteId()) == int(orvane::Navigator::Active); };

    // Start-up to the home shell.
    QTRY_VERIFY_WITH_TIMEOUT(find("introSkip") && nav->count() == 1 && settled(), 6000);
    click(find("introSkip"));
    QTRY_VERIFY(find("introDone"));
    auto *introState = find("IntroScreen")->property("intro").value<QObject *>();
    QTRY_VERIFY(!introState->property("controlMoving").toBool());
    click(find("introDone"));
    QTRY_VERIFY(find("LoginScreen") && settled());
    click(find("loginButton"));
    QTRY_VERIFY(find("HomeScreen") && settled());

    // The "Appointment" tab.
    click(find("barItem1"));
    QTRY_VERIFY(find("AppointmentScreen"));
    QQuickItem *hub = find("AppointmentScreen");
    QCOMPARE(findAll("currentCard", hub).size(), 3);
    QCOMPARE(findAll("pastCard", hub).size(), 3);
    shot("AppointmentScreen");

    // The menu, then Escape: the menu closes and the shell stays.
    QQuickItem *card = findAll("currentCard", hub).constFirst();
    click(find("menuButton", card));
    QTRY_VERIFY(card->property("menu").value<QObject *>() &&
                card->property("menu").value<QObject *>()->property("opened").toBool());
    shot("AppointmentMenu");
    QSignalSpy exits(nav, &orvane::Navigator::exitRequested);
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!card->property("menu").value<QObject *>()->property("opened").toBool());
    // Again with an item highlighted from the keyboard.
    click(find("menuButton", card));
    QTRY_VERIFY(card->property("menu").value<QObject *>()->property("opened").toBool());
    QTest::keyClick(m_window, Qt::Key_Down);
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!card->property("menu").value<QObject *>()->property("opened").toBool());
    // Back on the shell would have left the app.
    QCOMPARE(exits.size(), 0);
    QCOMPARE(nav->depth(), 1);
    QVERIFY(find("HomeScreen"));

    // "Cancel" by keyboard, the dialog, then Escape: only the dialog goes.
    click(find("menuButton", card));
    QTRY_VERIFY(card->property("menu").value<QObject *>()->property("opened").toBool());
    QTest::keyClick(m_window, Qt::Key_Down);
    QTest::keyClick(m_window, Qt::Key_Down);
    QTest::keyClick(m_window, Qt::Key_Return);
    QTRY_VERIFY(find("cancelDialog"));
    // It dims the whole shell, its bars too, not only the tab's body.
    QCOMPARE(find("cancelDialog")->parentItem(), find("HomeScreen"));
    QCOMPARE(find("cancelDialog")->height(), find("HomeScreen")->height());
    shot("CancelAppointmentDialog");
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!find("cancelDialog"));
    QCOMPARE(exits.size(), 0);
    QCOMPARE(nav->depth(), 1);
    QCOMPARE(findAll("currentCard", hub).size(), 3);

    // A past card opens its details.
    click(find("cardDate", findAll("pastCard", hub).constFirst()));
    QTRY_VERIFY(find("AppointmentDetailsScreen") && settled());
    QCOMPARE(nav->depth(), 2);
    shot("AppointmentDetailsScreen");

    // "Download Invoice": a PDF in the Downloads folder and a message naming it.
    QQuickItem *details = find("AppointmentDetailsScreen");
    click(find("downloadInvoice", details));
    const QString pdfPath = QDir(m_downloads.path()).filePath(QStringLiteral("invoice-859685.pdf"));
    QTRY_VERIFY(QFile::exists(pdfPath));
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(pdf.size() > 1000);
    QQuickItem *snack = find("snackBar", details);
    QVERIFY(snack);
    QCOMPARE(snack->property("text").toString(), QStringLiteral("Invoice saved as invoice-859685.pdf"));
    shot("AppointmentDetailsSnack");

    // Back to the shell, still on the "Appointment" tab.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!find("AppointmentDetailsScreen") && settled());
    QCOMPARE(find("AppointmentScreen"), hub);
}

QTEST_MAIN(TestAppointmentJourney)
#include "tst_appointment_journey.moc"
