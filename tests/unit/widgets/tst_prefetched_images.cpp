/*
 * Checks that a picture asked for by its resource path comes back the same whether or not it was
 * prefetched, that it is scaled to the requested size, and that ids outside the resources give a
 * null image. Prefetching is a call on the class, made before the provider that answers the
 * request exists.
 */
#include "widgets/prefetched_images.h"

#include <QImage>
#include <QTest>

using orvane::PrefetchedImages;

// The start-up picture provider: serves the app's own pictures, prefetched or not, at the
// size asked for, and nothing outside the app's resources.
class TestPrefetchedImages : public QObject {
    Q_OBJECT
private slots:
    void servesPrefetchedAndPlainPicturesAlike()
    {
        // Only the logo is prefetched; check.png is not, so the loop below covers both routes.
        PrefetchedImages::prefetch(QStringLiteral("assets/logo.png"));
        PrefetchedImages provider;
        for (const char *path : {"assets/logo.png", "assets/check.png"}) {
            QSize size;
            const QImage image = provider.requestImage(QString::fromLatin1(path), &size, QSize());
            const QImage plain(QStringLiteral(":/") + QString::fromLatin1(path));
            QCOMPARE(size, plain.size());
            // Both sides are brought to one format so that the pixels decide, not how each image
            // stores them.
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                     plain.convertToFormat(QImage::Format_ARGB32));
        }
    }

    void requestedSize_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        // The logo is 600 x 300.
        QTest::newRow("height only keeps proportions") << QSize(0, 150) << QSize(300, 150);
        // The zero side follows from the other: 200 is a third of 600, so 300 becomes 100.
        QTest::newRow("width only keeps proportions") << QSize(200, 0) << QSize(200, 100);
        QTest::newRow("both sides as given") << QSize(100, 100) << QSize(100, 100);
        QTest::newRow("its own size") << QSize(600, 300) << QSize(600, 300);
        QTest::newRow("none") << QSize(-1, -1) << QSize(600, 300);
    }

    void requestedSize()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        PrefetchedImages provider;
        QSize natural;
        const QImage image = provider.requestImage(QStringLiteral("assets/logo.png"), &natural, requested);
        // The reported size is that of the original picture, whatever size was requested.
        QCOMPARE(natural, QSize(600, 300));
        QCOMPARE(image.size(), expected);
    }

    void onlyTheAppsOwnPictures_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("absolute path") << QStringLiteral("/etc/passwd");
        // Resolved, this path would name the existing logo, so a null image shows the id itself is
        // refused.
        QTest::newRow("up a folder") << QStringLiteral("assets/../assets/logo.png");
        QTest::newRow("a scheme") << QStringLiteral("file:/etc/passwd");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing") << QStringLiteral("assets/no-such-picture.png");
    }

    void onlyTheAppsOwnPictures()
    {
        QFETCH(QString, id);
        // Prefetching a refused id first must not make it available through the provider.
        PrefetchedImages::prefetch(id);
        PrefetchedImages provider;
        QSize size;
        QVERIFY(provider.requestImage(id, &size, QSize()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestPrefetchedImages)
#include "tst_prefetched_images.moc"
