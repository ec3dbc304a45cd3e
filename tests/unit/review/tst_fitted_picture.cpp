/*
 * Checks how FittedPicture places an image in a 94 by 94 box and which status it reaches for good,
 * oversized, damaged and missing files. initTestCase() writes the sample files into a folder kept
 * for the whole run, because files() opens them by name. placement() tests the geometry alone,
 * while files() takes a real item through loading and waits for the result.
 */
#include "ui/review/fitted_picture.h"

#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using orvane::FittedPicture;

class TestFittedPicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void placement_data();
    void placement();
    void files_data();
    void files();

private:
    [[nodiscard]] QString write(const QString &name, const QByteArray &bytes) const;
    // Has to last as long as the test object, since the files made once in initTestCase() serve
    // each row of files().
    QTemporaryDir m_dir;
};

void TestFittedPicture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage wide(300, 150, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(m_dir.filePath(QStringLiteral("wide.png"))));
    QImage small(40, 20, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QVERIFY(small.save(m_dir.filePath(QStringLiteral("small.jpg"))));
    // 144 megapixels: refused from its header.
    QImage huge(12000, 12000, QImage::Format_Mono);
    // At one bit per pixel this image takes 18 MB of memory; 32-bit pixels would need 576 MB.
    huge.fill(0);
    QVERIFY(huge.save(m_dir.filePath(QStringLiteral("huge.png"))));
    QByteArray corrupt;
    {
        QFile png(m_dir.filePath(QStringLiteral("wide.png")));
        QVERIFY(png.open(QIODevice::ReadOnly));
        // The PNG signature and IHDR chunk fill the first 33 bytes, so the size can still be read
        // and the damage shows only further in.
        corrupt = png.read(40) + QByteArray(200, '\xAB');
    }
    (void)write(QStringLiteral("corrupt.png"), corrupt);
    (void)write(QStringLiteral("notes.png"), "These are notes, not a picture.\n");
}

QString TestFittedPicture::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

void TestFittedPicture::placement_data()
{
    QTest::addColumn<QSizeF>("natural");
    QTest::addColumn<QRectF>("rect");

    QTest::newRow("smaller: own size, centred") << QSizeF(40, 20) << QRectF(27, 37, 40, 20);
    QTest::newRow("exactly the box") << QSizeF(94, 94) << QRectF(0, 0, 94, 94);
    // The scale is 94 / 300, which turns 300 x 150 into 94 x 47; (94 - 47) / 2 = 23.5 centres it
    // vertically.
    QTest::newRow("wider: fit to the width") << QSizeF(300, 150) << QRectF(0, 23.5, 94, 47);
    QTest::newRow("taller: fit to the height") << QSizeF(100, 400) << QRectF(35.25, 0, 23.5, 94);
    QTest::newRow("only one side too large") << QSizeF(188, 10) << QRectF(0, 44.5, 94, 5);
    QTest::newRow("nothing to draw") << QSizeF(0, 0) << QRectF();
}

void TestFittedPicture::placement()
{
    QFETCH(QSizeF, natural);
    QFETCH(QRectF, rect);

    QCOMPARE(FittedPicture::placement(natural, QSizeF(94, 94)), rect);
}

void TestFittedPicture::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QRectF>("rect");

    QTest::newRow("a picture larger than the box") << "wide.png" << int(FittedPicture::Ready) << QRectF(0, 23.5, 94, 47);
    QTest::newRow("a small picture") << "small.jpg" << int(FittedPicture::Ready) << QRectF(27, 37, 40, 20);
    QTest::newRow("12000 x 12000") << "huge.png" << int(FittedPicture::Error) << QRectF();
    QTest::newRow("corrupt") << "corrupt.png" << int(FittedPicture::Error) << QRectF();
    QTest::newRow("not a picture") << "notes.png" << int(FittedPicture::Error) << QRectF();
    QTest::newRow("gone") << "missing.png" << int(FittedPicture::Error) << QRectF();
}

void TestFittedPicture::files()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QRectF, rect);

    QQuickWindow window;
    FittedPicture picture;
    // Takes the place of the QML engine, which calls classBegin() before the properties are set
    // and componentComplete() after.
    auto *status_ = static_cast<QQmlParserStatus *>(&picture);
    status_->classBegin();
    picture.setParentItem(window.contentItem());
    picture.setSize(QSizeF(94, 94));
    picture.setSource(QUrl::fromLocalFile(m_dir.filePath(name)));
    status_->componentComplete();
    // Even a missing file is Loading at first. The outcome comes later, while QTRY_VERIFY runs the
    // event loop.
    QCOMPARE(picture.status(), FittedPicture::Loading);
    QTRY_VERIFY(picture.status() != FittedPicture::Loading);
    QCOMPARE(int(picture.status()), status);
    QCOMPARE(picture.paintedRect(), rect);
}

QTEST_MAIN(TestFittedPicture)
#include "tst_fitted_picture.moc"
