/*
 * Checks how the list of decodable formats becomes the file patterns of the gallery. The table
 * feeds made-up format lists to galleryPatternsFor(), and thisMachine() looks at the patterns for
 * the plugins that are really installed.
 */
#include "widgets/pictures/system_picture_picker.h"

#include <QImageReader>
#include <QTest>

using orvane::SystemPicturePicker;

// The gallery offers only the picture formats this process can decode.
class TestGalleryPatterns : public QObject {
    Q_OBJECT
private slots:
    void patternsFor_data()
    {
        QTest::addColumn<QList<QByteArray>>("supported");
        QTest::addColumn<QString>("patterns");
        // The order of the patterns is the function's own: the input starts with bmp, the result
        // with jpg. A decodable format outside its list, here svg, is left out.
        QTest::newRow("Qt's own decoders") << QList<QByteArray>{"bmp", "gif", "jpeg", "jpg", "png", "svg"}
                                           << QStringLiteral("*.jpg *.jpeg *.png *.gif *.bmp");
        QTest::newRow("with the WebP plugin") << QList<QByteArray>{"bmp", "gif", "jpeg", "jpg", "png", "webp"}
                                              << QStringLiteral("*.jpg *.jpeg *.png *.webp *.gif *.bmp");
        // The single entry "jpeg" gives both *.jpg and *.jpeg, though "jpg" is not listed.
        QTest::newRow("with a HEIF decoder") << QList<QByteArray>{"jpeg", "png", "heic", "heif"}
                                             << QStringLiteral("*.jpg *.jpeg *.png *.heic *.heif");
        QTest::newRow("nothing") << QList<QByteArray>{} << QString();
    }

    void patternsFor()
    {
        QFETCH(QList<QByteArray>, supported);
        QFETCH(QString, patterns);
        QCOMPARE(SystemPicturePicker::galleryPatternsFor(supported), patterns);
    }

    // Here: the set-up installs Qt's WebP plugin, and Debian 12 has no Qt 6 HEIC decoder.
    void thisMachine()
    {
        const QString patterns = SystemPicturePicker::galleryPatterns();
        QVERIFY2(patterns.contains(QLatin1String("*.webp")), qPrintable(patterns));
        // Compared with Qt's own list, so the check holds with or without a HEIC decoder.
        QCOMPARE(patterns.contains(QLatin1String("*.heic")),
                 QImageReader::supportedImageFormats().contains("heic"));
    }
};

QTEST_GUILESS_MAIN(TestGalleryPatterns)
#include "tst_gallery_patterns.moc"
