// Writing a review through the real app root: the "Appointment" tab, a past card's "Write
// Reviews" chip, a face, three pictures from the (fake) gallery, then back; and the details
// page's "Write Review". With ORVANE_SHOT_DIR set it also saves what the window showed.
#include "app/app_setup.h"
#include "app_driver.h"
#include "fake_pickers.h"
#include "utils/navigator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

// The add tile, the sheet's "Gallery", and the gallery's answer.
void pickFromGallery(AppDriver &app, QQuickItem *page, const QString &path)
{
    const int depth = app.nav()->depth();
    app.click(app.find("addImageTile", page));
    QTRY_VERIFY(app.find("PictureSourceSheet") && app.settled());
    QCOMPARE(app.nav()->depth(), depth + 1);
    app.click(app.find("galleryTile", app.find("PictureSourceSheet")));
    QTRY_VERIFY(!app.find("PictureSourceSheet") && app.settled());
    QCOMPARE(app.nav()->depth(), depth);
    auto *picker = qobject_cast<orvane::FakePicturePicker *>(page->property("picker").value<QObject *>());
    QVERIFY(picker);
    QCOMPARE(picker->requests().constLast().toInt(), int(orvane::PicturePicker::Gallery));
    picker->answer(path);
}

} // namespace

class TestReviewJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void writeReviewFromAppointments();
};

void TestReviewJourney::initTestCase()
{
    orvane::initApplication();
    orvane::finishStartup(nullptr);
}

void TestReviewJourney::writeReviewFromAppointments()
{
    AppDriver app;
    const bool desktop = qEnvironmentVariable("ORVANE_LAYOUT") == QLatin1String("desktop");
    app.start(QSize(desktop ? 1300 : 450, 900));
    QVERIFY(!QTest::currentTestFailed());
    // The gallery is the one thing faked: a test cannot answer a real file dialog.
    orvane::FakePickers::instance()->setEnabled(true);
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());

    // The "Appointment" tab, a past card's "Write Reviews".
    app.click(app.find("barItem1"));
    QTRY_VERIFY(app.find("AppointmentScreen"));
    QQuickItem *hub = app.find("AppointmentScreen");
    app.click(app.find("writeReviewsChip", app.findAll("pastCard", hub).constFirst()));
    QTRY_VERIFY(app.find("WriteReviewScreen") && app.settled());
    QCOMPARE(app.nav()->depth(), 2);
    QQuickItem *page = app.find("WriteReviewScreen");
    app.shot("WriteReviewScreen");

    // A face, then three pictures: the face stays chosen.
    app.click(app.find("face4", page));
    QCOMPARE(app.find("sentimentRating", page)->property("rating").toInt(), 4);
    // The customer's files: copies of packaged pictures in a folder of their own.
    QTemporaryDir gallery;
    QVERIFY(gallery.isValid());
    for (const char *asset : {"images/facial/signature.png", "intro_b.png", "images/extra/hair_cut_a.jpg"}) {
        const QString file = gallery.filePath(QFileInfo(QString::fromLatin1(asset)).fileName());
        QVERIFY(QFile::copy(QStringLiteral(":/assets/") + QLatin1String(asset), file));
        pickFromGallery(app, page, file);
        QVERIFY(!QTest::currentTestFailed());
    }
    QTRY_COMPARE(app.findAll("reviewImageTile", page).size(), 3);
    QCOMPARE(app.find("sentimentRating", page)->property("rating").toInt(), 4);
    AppDriver::bringIntoView(app.find("imagesRow", page));
    app.shot("WriteReviewScreen_filled");

    // Back (Escape) returns to the tab, which is still there.
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("WriteReviewScreen") && app.settled());
    QCOMPARE(app.nav()->depth(), 1);
    QCOMPARE(app.find("AppointmentScreen"), hub);

    // A past card's details, "Write Review", then the app bar's back.
    app.click(app.find("cardDate", app.findAll("pastCard", hub).constFirst()));
    QTRY_VERIFY(app.find("AppointmentDetailsScreen") && app.settled());
    app.click(app.find("writeReview", app.find("AppointmentDetailsScreen")));
    QTRY_VERIFY(app.find("WriteReviewScreen") && app.settled());
    QCOMPARE(app.nav()->depth(), 3);
    // A fresh page: nothing of the earlier one is kept.
    page = app.find("WriteReviewScreen");
    QCOMPARE(app.find("sentimentRating", page)->property("rating").toInt(), 0);
    QCOMPARE(app.findAll("reviewImageTile", page).size(), 0);
    app.click(app.find("appBarBack", page));
    QTRY_VERIFY(!app.find("WriteReviewScreen") && app.settled());
    QCOMPARE(app.nav()->depth(), 2);
    QVERIFY(app.find("AppointmentDetailsScreen"));
}

QTEST_MAIN(TestReviewJourney)
#include "tst_review_journey.moc"
