#include "widgets/rounded_image.h"

#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using orvane::RoundedImage;

class TestRoundedImage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void placement_data();
    void placement();
    void files_data();
    void files();

private:
    [[nodiscard]] QString write(const QString &name, const QByteArray &bytes) const;
    QTemporaryDir m_dir;
};

void TestRoundedImage::initTestCase()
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
    huge.fill(0);
    QVERIFY(huge.save(m_dir.filePath(QStringLiteral("huge.png"))));
    QByteArray corrupt;
    {
        QFile png(m_dir.filePath(QStringLiteral("wide.png")));
        QVERIFY(png.open(QIODevice::ReadOnly));
        corrupt = png.read(40) + QByteArray(200, '\xAB');
    }
    (void)write(QStringLiteral("corrupt.png"), corrupt);
    (void)write(QStringLiteral("notes.png"), "These are notes, not a picture.\n");
}

QString TestRoundedImage::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

void TestRoundedImage::placement_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<bool>("cover");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<QRectF>("rect");

    // Fitted and never enlarged: the review tiles.
    QTest::newRow("kept: smaller, own size, centred") << QSizeF(40, 20) << false << false << QRectF(27, 37, 40, 20);
    QTest::newRow("kept: exactly the box") << QSizeF(94, 94) << false << false << QRectF(0, 0, 94, 94);
    QTest::newRow("kept: wider, fit to the width") << QSizeF(300, 150) << false << false << QRectF(0, 23.5, 94, 47);
    QTest::newRow("kept: taller, fit to the height") << QSizeF(100, 400) << false << false << QRectF(35.25, 0, 23.5, 94);
    QTest::newRow("kept: only one side too large") << QSizeF(188, 10) << false << false << QRectF(0, 44.5, 94, 5);
    // Fitted: a smaller picture grows until one side meets the box.
    QTest::newRow("fit: smaller grows") << QSizeF(40, 20) << false << true << QRectF(0, 23.5, 94, 47);
    QTest::newRow("fit: taller") << QSizeF(100, 400) << false << true << QRectF(35.25, 0, 23.5, 94);
    // Covering: the box is filled and the rest hangs over both sides equally.
    QTest::newRow("cover: wider") << QSizeF(300, 150) << true << true << QRectF(-47, 0, 188, 94);
    QTest::newRow("cover: smaller and taller") << QSizeF(20, 40) << true << false << QRectF(0, -47, 94, 188);
    QTest::newRow("nothing to draw") << QSizeF(0, 0) << true << true << QRectF();
}

void TestRoundedImage::placement()
{
    QFETCH(QSizeF, picture);
    QFETCH(bool, cover);
    QFETCH(bool, enlarge);
    QFETCH(QRectF, rect);

    QCOMPARE(RoundedImage::placement(picture, QSizeF(94, 94), cover, enlarge), rect);
}

void TestRoundedImage::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QRectF>("rect");

    QTest::newRow("a picture larger than the box") << "wide.png" << int(RoundedImage::Ready) << QRectF(0, 23.5, 94, 47);
    QTest::newRow("a small picture") << "small.jpg" << int(RoundedImage::Ready) << QRectF(27, 37, 40, 20);
    QTest::newRow("12000 x 12000") << "huge.png" << int(RoundedImage::Error) << QRectF();
    QTest::newRow("corrupt") << "corrupt.png" << int(RoundedImage::Error) << QRectF();
    QTest::newRow("not a picture") << "notes.png" << int(RoundedImage::Error) << QRectF();
    QTest::newRow("gone") << "missing.png" << int(RoundedImage::Error) << QRectF();
}

void TestRoundedImage::files()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QRectF, rect);

    QQuickWindow window;
    RoundedImage picture;
    auto *status_ = static_cast<QQmlParserStatus *>(&picture);
    status_->classBegin();
    picture.setParentItem(window.contentItem());
    picture.setCover(false);
    picture.setEnlarge(false);
    picture.setSize(QSizeF(94, 94));
    picture.setSource(QUrl::fromLocalFile(m_dir.filePath(name)));
    status_->componentComplete();
    QCOMPARE(picture.status(), RoundedImage::Loading);
    QTRY_VERIFY(picture.status() != RoundedImage::Loading);
    QCOMPARE(int(picture.status()), status);
    QCOMPARE(picture.paintedRect(), rect);
}

QTEST_MAIN(TestRoundedImage)
#include "tst_rounded_image.moc"
