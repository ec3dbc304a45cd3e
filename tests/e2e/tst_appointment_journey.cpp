// The appointment road through the real app root: the "Appointment" tab, its menu and cancel
// dialog, a past appointment's details and its invoice saved as a PDF, driven by clicks and
// keys like a person. With ORVANE_SHOT_DIR set it also saves what the window showed on the way.
#include "app/app_setup.h"
#include "app_driver.h"
#include "utils/navigator.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

class TestAppointmentJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hubToInvoice();

private:
    QTemporaryDir m_downloads;
};

void TestAppointmentJourney::initTestCase()
{
    QVERIFY(m_downloads.isValid());
    // Read when the invoice writer is made: the journey never writes into the real Downloads.
    qputenv("ORVANE_DOWNLOADS_DIR", m_downloads.path().toLocal8Bit());
    orvane::initApplication();
    orvane::finishStartup(nullptr);
}

void TestAppointmentJourney::hubToInvoice()
{
    AppDriver app;
    // The sizes of the screenshots: a phone, or a desktop window.
    const bool desktop = qEnvironmentVariable("ORVANE_LAYOUT") == QLatin1String("desktop");
    app.start(QSize(desktop ? 1300 : 450, 900));
    QVERIFY(!QTest::currentTestFailed());
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());

    // The "Appointment" tab.
    app.click(app.find("barItem1"));
    QTRY_VERIFY(app.find("AppointmentScreen"));
    QQuickItem *hub = app.find("AppointmentScreen");
    QCOMPARE(app.findAll("currentCard", hub).size(), 3);
    QCOMPARE(app.findAll("pastCard", hub).size(), 3);
    app.shot("AppointmentScreen");

    // The menu, then Escape: the menu closes and the shell stays.
    QQuickItem *card = app.findAll("currentCard", hub).constFirst();
    app.click(app.find("menuButton", card));
    QTRY_VERIFY(card->property("menu").value<QObject *>() &&
                card->property("menu").value<QObject *>()->property("opened").toBool());
    app.shot("AppointmentMenu");
    QSignalSpy exits(app.nav(), &orvane::Navigator::exitRequested);
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!card->property("menu").value<QObject *>()->property("opened").toBool());
    // Again with an item highlighted from the keyboard.
    app.click(app.find("menuButton", card));
    QTRY_VERIFY(card->property("menu").value<QObject *>()->property("opened").toBool());
    QTest::keyClick(app.window(), Qt::Key_Down);
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!card->property("menu").value<QObject *>()->property("opened").toBool());
    // Back on the shell would have left the app.
    QCOMPARE(exits.size(), 0);
    QCOMPARE(app.nav()->depth(), 1);
    QVERIFY(app.find("HomeScreen"));

    // "Cancel" by keyboard, the dialog, then Escape: only the dialog goes.
    app.click(app.find("menuButton", card));
    QTRY_VERIFY(card->property("menu").value<QObject *>()->property("opened").toBool());
    QTest::keyClick(app.window(), Qt::Key_Down);
    QTest::keyClick(app.window(), Qt::Key_Down);
    QTest::keyClick(app.window(), Qt::Key_Return);
    QTRY_VERIFY(app.find("cancelDialog"));
    // It dims the whole shell, its bars too, not only the tab's body.
    QCOMPARE(app.find("cancelDialog")->parentItem(), app.find("HomeScreen"));
    QCOMPARE(app.find("cancelDialog")->height(), app.find("HomeScreen")->height());
    app.shot("CancelAppointmentDialog");
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("cancelDialog"));
    QCOMPARE(exits.size(), 0);
    QCOMPARE(app.nav()->depth(), 1);
    QCOMPARE(app.findAll("currentCard", hub).size(), 3);

    // A past card opens its details.
    app.click(app.find("cardDate", app.findAll("pastCard", hub).constFirst()));
    QTRY_VERIFY(app.find("AppointmentDetailsScreen") && app.settled());
    QCOMPARE(app.nav()->depth(), 2);
    app.shot("AppointmentDetailsScreen");

    // "Download Invoice": a PDF in the Downloads folder and a message naming it.
    QQuickItem *details = app.find("AppointmentDetailsScreen");
    app.click(app.find("downloadInvoice", details));
    const QString pdfPath = QDir(m_downloads.path()).filePath(QStringLiteral("invoice-859685.pdf"));
    QTRY_VERIFY(QFile::exists(pdfPath));
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(pdf.size() > 1000);
    QQuickItem *snack = app.find("snackBar", details);
    QVERIFY(snack);
    QCOMPARE(snack->property("text").toString(), QStringLiteral("Invoice saved as invoice-859685.pdf in %1")
                                                     .arg(QDir::toNativeSeparators(m_downloads.path())));
    app.shot("AppointmentDetailsSnack");

    // Back to the shell, still on the "Appointment" tab.
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("AppointmentDetailsScreen") && app.settled());
    QCOMPARE(app.find("AppointmentScreen"), hub);
}

QTEST_MAIN(TestAppointmentJourney)
#include "tst_appointment_journey.moc"
