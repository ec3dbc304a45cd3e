// Writing a review through the real app root: the "Appointment" tab, a past card's "Write
// Reviews" chip, a face, three pictures from the (fake) gallery, then back; and the details
// page's "Write Review". With ORVANE_SHOT_DIR set it also saves what the window showed.
#include "app/app_setup.h"
#include "utils/navigator.h"
#include "widgets/pictures/fake_picture_picker.h"
#include "widgets/pictures/picture_pickers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

class TestReviewJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void writeReviewFromAppointments();

private:
    [[nodiscard]] QQuickItem *find(const char *name, QQuickItem *from = nullptr) const;
    [[nodiscard]] QList<QQuickItem *> findAll(const char *name, QQuickItem *from) const;
    void click(QQuickItem *item);
    static void bringIntoView(QQuickItem *item);
    void shot(const char *name) const;
    void pickFromGallery(QQuickItem *page, const QString &path);

    QQuickWindow *m_window = nullptr;
    orvane::Navigator *m_nav = nullptr;
};

void TestReviewJourney::initTestCase()
{
    orvane::initApplication();
    orvane::loadFontsAfterFirstFrame(nullptr);
}

QList<QQuickItem *> TestReviewJourney::findAll(const char *name, QQuickItem *from) const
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

QQuickItem *TestReviewJourney::find(const char *name, QQuickItem *from) const
{
    const QList<QQuickItem *> all = findAll(name, from);
    return all.isEmpty() ? nullptr : all.constFirst();
}

void TestReviewJourney::bringIntoView(QQuickItem *item)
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

void TestReviewJourney::click(QQuickItem *item)
{
    QVERIFY(item);
    bringIntoView(item);
    QCoreApplication::processEvents();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(centre), qPrintable(item->objectName()));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestReviewJourney::shot(const char *name) const
{
    const QString dir = qEnvironmentVariable("ORVANE_SHOT_DIR");
    if (dir.isEmpty())
        return;
    const QString layout = qEnvironmentVariable("ORVANE_LAYOUT", QStringLiteral("phone"));
    QTest::qWait(1000); // pictures fade in
    m_window->grabWindow().save(QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name), layout)));
}

// The add tile, the sheet's "Gallery", and the gallery's answer.
void TestReviewJourney::pickFromGallery(QQuickItem *page, const QString &path)
{
    const auto settled = [this] { return m_nav->phaseOf(m_nav->topRouteId()) == int(orvane::Navigator::Active); };
    const int depth = m_nav->depth();
    click(find("addImageTile", page));
    QTRY_VERIFY(find("PictureSourceSheet") && settled());
    QCOMPARE(m_nav->depth(), depth + 1);
    click(find("galleryTile", find("PictureSourceSheet")));
    QTRY_VERIFY(!find("PictureSourceSheet") && settled());
    QCOMPARE(m_nav->depth(), depth);
    auto *picker = qobject_cast<orvane::FakePicturePicker *>(page->property("picker").value<QObject *>());
    QVERIFY(picker);
    QCOMPARE(picker->requests().constLast().toInt(), int(orvane::PicturePicker::Gallery));
    picker->answer(path);
}

void TestReviewJourney::writeReviewFromAppointments()
{
    QQmlApplicationEngine engine;
    orvane::setupEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Orvane/app/MyApp.qml")));
    QVERIFY(!engine.rootObjects().isEmpty());
    // The gallery is the one thing faked: a test cannot answer a real file dialog.
    auto *pickers = engine.singletonInstance<orvane::PicturePickers *>(
        qmlTypeId("Orvane", 1, 0, "PicturePickers"));
    QVERIFY(pickers);
    pickers->setUseFakes(true);
    m_window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QVERIFY(m_window);
    const bool desktop = qEnvironmentVariable("ORVANE_LAYOUT") == QLatin1String("desktop");
    m_window->resize(desktop ? 1300 : 450, 900);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto *root = m_window->findChild<QQuickItem *>(QStringLiteral("appRoot"));
    m_nav = root->property("navigator").value<orvane::Navigator *>();
    QVERIFY(m_nav);
    const auto settled = [this] { return m_nav->phaseOf(m_nav->topRouteId()) == int(orvane::Navigator::Active); };

    // Start-up to the home shell.
    QTRY_VERIFY_WITH_TIMEOUT(find("introSkip") && m_nav->count() == 1 && settled(), 6000);
    click(find("introSkip"));
    QTRY_VERIFY(find("introDone"));
    auto *introState = find("IntroScreen")->property("intro").value<QObject *>();
    QTRY_VERIFY(!introState->property("controlMoving").toBool());
    click(find("introDone"));
    QTRY_VERIFY(find("LoginScreen") && settled());
    click(find("loginButton"));
    QTRY_VERIFY(find("HomeScreen") && settled());

    // The "Appointment" tab, a past card's "Write Reviews".
    click(find("barItem1"));
    QTRY_VERIFY(find("AppointmentScreen"));
    QQuickItem *hub = find("AppointmentScreen");
    click(find("writeReviewsChip", findAll("pastCard", hub).constFirst()));
    QTRY_VERIFY(find("WriteReviewScreen") && settled());
    QCOMPARE(m_nav->depth(), 2);
    QQuickItem *page = find("WriteReviewScreen");
    shot("WriteReviewScreen");

    // A face, then three pictures: the face stays chosen.
    click(find("face4", page));
    QCOMPARE(find("sentimentRating", page)->property("rating").toInt(), 4);
    // The customer's files: copies of packaged pictures in a folder of their own.
    QTemporaryDir gallery;
    QVERIFY(gallery.isValid());
    QStringList files;
    for (const char *asset : {"images/facial/signature.png", "intro_b.png", "images/extra/hair_cut_a.jpg"}) {
        const QString name = QFileInfo(QString::fromLatin1(asset)).fileName();
        QVERIFY(QFile::copy(QStringLiteral(":/assets/") + QLatin1String(asset), gallery.filePath(name)));
        files.append(gallery.filePath(name));
    }
    for (const QString &file : files)
        pickFromGallery(page, file);
    QTRY_COMPARE(findAll("reviewImageTile", page).size(), 3);
    QCOMPARE(find("sentimentRating", page)->property("rating").toInt(), 4);
    // The row in view for the picture.
    bringIntoView(find("imagesRow", page));
    shot("WriteReviewScreen_filled");

    // Back (Escape) returns to the tab, which is still there.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!find("WriteReviewScreen") && settled());
    QCOMPARE(m_nav->depth(), 1);
    QCOMPARE(find("AppointmentScreen"), hub);

    // A past card's details, "Write Review", then the app bar's back.
    click(find("cardDate", findAll("pastCard", hub).constFirst()));
    QTRY_VERIFY(find("AppointmentDetailsScreen") && settled());
    click(find("writeReview", find("AppointmentDetailsScreen")));
    QTRY_VERIFY(find("WriteReviewScreen") && settled());
    QCOMPARE(m_nav->depth(), 3);
    // A fresh page: nothing of the earlier one is kept.
    page = find("WriteReviewScreen");
    QCOMPARE(find("sentimentRating", page)->property("rating").toInt(), 0);
    QCOMPARE(findAll("reviewImageTile", page).size(), 0);
    click(find("appBarBack", page));
    QTRY_VERIFY(!find("WriteReviewScreen") && settled());
    QCOMPARE(m_nav->depth(), 2);
    QVERIFY(find("AppointmentDetailsScreen"));
}

QTEST_MAIN(TestReviewJourney)
#include "tst_review_journey.moc"
