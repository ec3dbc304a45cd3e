#include "widgets/icon_provider.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using orvane::IconProvider;

// The icon provider draws the packaged SVG icons, tinted, at the size asked for; names
// outside the icon folder draw nothing.
class TestIconProvider : public QObject {
    Q_OBJECT
private slots:
    // Every packaged icon is drawn, in the colour asked for: a missing SVG image plugin
    // would leave them all blank.
    void everyIconIsDrawnInItsColour()
    {
        const QStringList files = QDir(QStringLiteral(":/assets/icons")).entryList({QStringLiteral("*.svg")});
        QVERIFY(files.size() > 50);
        IconProvider provider;
        for (const QString &file : files) {
            const QString name = file.chopped(4);
            QSize size;
            const QImage image =
                provider.requestImage(name + QStringLiteral("/ffdc349e"), &size, QSize(24, 24))
                    .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(size, QSize(24, 24));
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (qAlpha(pixel) == 255) {
                        ++opaque;
                        QCOMPARE(pixel & 0xFFFFFFu, 0xDC349Eu);
                    }
                }
            }
            QVERIFY2(opaque > 0, qPrintable(name));
        }
    }

    // The drawing is the icon's own shape, stretched to the box: the roof of "home" is
    // filled, its door and corners are clear, at every size.
    void drawsTheShapeAtEverySize_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("none: 24") << QSize() << QSize(24, 24);
        QTest::newRow("width only") << QSize(40, 0) << QSize(40, 40);
        QTest::newRow("height only") << QSize(0, 30) << QSize(30, 30);
        QTest::newRow("both") << QSize(48, 36) << QSize(48, 36);
        QTest::newRow("huge: bounded") << QSize(5000, 5000) << QSize(1024, 1024);
    }

    void drawsTheShapeAtEverySize()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        IconProvider provider;
        QSize size;
        const QImage image = provider.requestImage(QStringLiteral("home/ff000000"), &size, requested);
        QCOMPARE(size, expected);
        QCOMPARE(image.size(), expected);
        const auto alphaAt = [&](double fx, double fy) {
            return qAlpha(image.pixel(int(fx * (expected.width() - 1)), int(fy * (expected.height() - 1))));
        };
        QCOMPARE(alphaAt(0.5, 0.35), 255);
        QCOMPARE(alphaAt(0.5, 0.7), 0);
        QCOMPARE(alphaAt(0, 0), 0);
        QCOMPARE(alphaAt(1, 0), 0);
        QCOMPARE(alphaAt(0, 1), 0);
    }

    // A bad colour falls back to black; a bad or unknown name draws a clear box with one
    // warning and never reads outside the icon folder.
    void badIdsDrawNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("unknown") << QStringLiteral("no_such_icon/ff000000");
        QTest::newRow("upper case") << QStringLiteral("Home/ff000000");
        QTest::newRow("up a folder") << QStringLiteral("../logo/ff000000");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd");
        QTest::newRow("empty") << QString();
    }

    void badIdsDrawNothing()
    {
        QFETCH(QString, id);
        IconProvider provider;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown icon")));
        QSize size;
        const QImage image = provider.requestImage(id, &size, QSize(16, 16));
        QCOMPARE(image.size(), QSize(16, 16));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        }
    }

    void badColourIsBlack()
    {
        IconProvider provider;
        QSize size;
        const QImage image = provider.requestImage(QStringLiteral("home/notacolour"), &size, QSize(24, 24))
                                 .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixel(11, 8), qRgba(0, 0, 0, 255));
    }
};

QTEST_MAIN(TestIconProvider)
#include "tst_icon_provider.moc"
