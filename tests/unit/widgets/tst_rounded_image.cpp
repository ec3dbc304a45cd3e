#include "widgets/rounded_image.h"

#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using orvane::RoundedImage;

// A one-route web server on the loopback: answers every request with `response` (or, when
// silent, never) and counts them.
class PictureServer : public QTcpServer {
    Q_OBJECT
public:
    QByteArray response;
    bool silent = false;
    int requests = 0;

    explicit PictureServer(QObject *parent = nullptr) : QTcpServer(parent)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    ++requests;
                    if (silent)
                        return;
                    socket->write(response);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    [[nodiscard]] QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/vi/K-L1PNLLLFw/0.jpg").arg(serverPort()));
    }
};

namespace {

QByteArray httpResponse(int status, const QByteArray &body, qint64 declaredLength = -1)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: image/png\r\nContent-Length: " +
           QByteArray::number(declaredLength >= 0 ? declaredLength : body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray pngOf(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture made as QML makes it, 160 x 90, in the given engine (whose network access it uses).
std::unique_ptr<RoundedImage> makePicture(QQmlEngine &engine, const QByteArray &properties = {})
{
    QQmlComponent component(&engine);
    component.setData("import Orvane.Shared\nRoundedImage { width: 160; height: 90; " + properties + " }\n",
                      QUrl());
    std::unique_ptr<RoundedImage> picture(qobject_cast<RoundedImage *>(component.create()));
    if (!picture)
        qWarning() << component.errorString();
    return picture;
}

} // namespace

class TestRoundedImage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Packaged and local pictures.
    void placement_data();
    void placement();
    void shapedSizeIsBounded_data();
    void shapedSizeIsBounded();
    void files_data();
    void files();
    void clip_data();
    void clip();
    void localPicturesLeaveTheNetworkAlone();

    // Web addresses.
    void outcome_data();
    void outcome();
    void unreachable();
    void leftAfterAFailure_data();
    void leftAfterAFailure();
    void dropsItsRequest_data();
    void dropsItsRequest();
    void sources_data();
    void sources();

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
    QTest::addColumn<int>("fit");
    QTest::addColumn<QRectF>("rect");

    const int inside = RoundedImage::FitInside;
    const int fit = RoundedImage::Fit;
    const int cover = RoundedImage::Cover;
    // Fitted and never enlarged: the review tiles.
    QTest::newRow("kept: smaller, own size, centred") << QSizeF(40, 20) << inside << QRectF(27, 37, 40, 20);
    QTest::newRow("kept: exactly the box") << QSizeF(94, 94) << inside << QRectF(0, 0, 94, 94);
    QTest::newRow("kept: wider, fit to the width") << QSizeF(300, 150) << inside << QRectF(0, 23.5, 94, 47);
    QTest::newRow("kept: taller, fit to the height")
        << QSizeF(100, 400) << inside << QRectF(35.25, 0, 23.5, 94);
    QTest::newRow("kept: only one side too large") << QSizeF(188, 10) << inside << QRectF(0, 44.5, 94, 5);
    // Fitted: a smaller picture grows until one side meets the box.
    QTest::newRow("fit: smaller grows") << QSizeF(40, 20) << fit << QRectF(0, 23.5, 94, 47);
    QTest::newRow("fit: taller") << QSizeF(100, 400) << fit << QRectF(35.25, 0, 23.5, 94);
    // Covering: the box is filled and the rest hangs over both sides equally.
    QTest::newRow("cover: wider") << QSizeF(300, 150) << cover << QRectF(-47, 0, 188, 94);
    QTest::newRow("cover: smaller and taller") << QSizeF(20, 40) << cover << QRectF(0, -47, 94, 188);
    QTest::newRow("nothing to draw") << QSizeF(0, 0) << cover << QRectF();
}

void TestRoundedImage::placement()
{
    QFETCH(QSizeF, picture);
    QFETCH(int, fit);
    QFETCH(QRectF, rect);

    QCOMPARE(RoundedImage::placement(picture, QSizeF(94, 94), RoundedImage::FitMode(fit)), rect);
}

// A shaped picture costs what can be shown, never what its box asks: a box of a million points
// would otherwise be an image of that many pixels squared.
void TestRoundedImage::shapedSizeIsBounded_data()
{
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QSize>("limit");
    QTest::addColumn<QSize>("shaped");

    const QSize cap(RoundedImage::kMaxShapedSide, RoundedImage::kMaxShapedSide);
    QTest::newRow("a tile: its own pixels") << QSizeF(200, 100) << 2.0 << QSize(450, 900) << QSize(400, 200);
    QTest::newRow("larger than the window: the window's")
        << QSizeF(3000, 3000) << 1.0 << QSize(450, 900) << QSize(450, 450);
    QTest::newRow("a million points tall, no window") << QSizeF(1000, 1e6) << 1.0 << cap << QSize(4, 4096);
    QTest::newRow("huge both ways, a window past the cap")
        << QSizeF(1e5, 1e5) << 3.0 << QSize(20000, 20000) << cap;
    QTest::newRow("wide strip") << QSizeF(1e5, 1000) << 1.0 << cap << QSize(4096, 41);
}

void TestRoundedImage::shapedSizeIsBounded()
{
    QFETCH(QSizeF, box);
    QFETCH(qreal, dpr);
    QFETCH(QSize, limit);
    QFETCH(QSize, shaped);

    QImage picture(100, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    const QImage out = RoundedImage::shape(picture, box, RoundedImage::Cover, 8, false, dpr, limit);
    QCOMPARE(out.size(), shaped);
    // Drawn, not only allocated: the middle shows the picture.
    QCOMPARE(out.pixelColor(out.width() / 2, out.height() / 2), QColor(Qt::red));
}

void TestRoundedImage::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QRectF>("rect");

    QTest::newRow("a picture larger than the box")
        << "wide.png" << int(RoundedImage::Ready) << QRectF(0, 23.5, 94, 47);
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
    picture.setFit(RoundedImage::FitInside);
    picture.setSize(QSizeF(94, 94));
    picture.setSource(QUrl::fromLocalFile(m_dir.filePath(name)));
    status_->componentComplete();
    QCOMPARE(picture.status(), RoundedImage::Loading);
    QTRY_VERIFY(picture.status() != RoundedImage::Loading);
    QCOMPARE(int(picture.status()), status);
    QCOMPARE(picture.paintedRect(), rect);
}

// The rounded corners, or the oval, are the drawn picture's own: a fitted picture is cut
// where it ends, not where the box does. Painted points inside the box, outside or inside
// the cut.
void TestRoundedImage::clip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fit");
    QTest::addColumn<bool>("oval");
    QTest::addColumn<QPoint>("cut");
    QTest::addColumn<QPoint>("kept");

    // small.jpg, 40 x 20 kept at its size: drawn at (27, 37) to (67, 57).
    QTest::newRow("kept: the picture's corner")
        << "small.jpg" << int(RoundedImage::FitInside) << false << QPoint(27, 37) << QPoint(47, 47);
    QTest::newRow("kept: an oval of the picture")
        << "small.jpg" << int(RoundedImage::FitInside) << true << QPoint(30, 38) << QPoint(28, 47);
    // wide.png fitted: (0, 23.5) to (94, 70.5).
    QTest::newRow("fit: the picture's corner")
        << "wide.png" << int(RoundedImage::Fit) << false << QPoint(0, 24) << QPoint(8, 24);
    // Covering: the box's own corner.
    QTest::newRow("cover: the box's corner")
        << "wide.png" << int(RoundedImage::Cover) << false << QPoint(0, 0) << QPoint(8, 0);
    QTest::newRow("cover: an oval of the box")
        << "wide.png" << int(RoundedImage::Cover) << true << QPoint(10, 10) << QPoint(47, 1);
}

void TestRoundedImage::clip()
{
    QFETCH(QString, name);
    QFETCH(int, fit);
    QFETCH(bool, oval);
    QFETCH(QPoint, cut);
    QFETCH(QPoint, kept);

    QQuickWindow window;
    RoundedImage picture;
    auto *status_ = static_cast<QQmlParserStatus *>(&picture);
    status_->classBegin();
    picture.setParentItem(window.contentItem());
    picture.setFit(RoundedImage::FitMode(fit));
    picture.setRadius(8);
    picture.setOval(oval);
    picture.setSize(QSizeF(94, 94));
    picture.setSource(QUrl::fromLocalFile(m_dir.filePath(name)));
    status_->componentComplete();
    QTRY_COMPARE(picture.status(), RoundedImage::Ready);

    QImage canvas(94, 94, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // What the scene graph draws: the cut copy, in the part of the box it shows.
    QPainter painter(&canvas);
    painter.drawImage(picture.shownRect(), picture.shapedImage());
    painter.end();
    QCOMPARE(qAlpha(canvas.pixel(cut)), 0);
    QCOMPARE(qAlpha(canvas.pixel(kept)), 255);
}

// Start-up shows only packaged pictures: they must not make the engine build its network access.
void TestRoundedImage::localPicturesLeaveTheNetworkAlone()
{
    QQmlEngine engine;
    std::unique_ptr<RoundedImage> picture = makePicture(engine);
    QVERIFY(picture);
    picture->setSource(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("wide.png"))));
    QTRY_COMPARE(picture->status(), RoundedImage::Ready);
    QVERIFY(!engine.findChild<QNetworkAccessManager *>());

    PictureServer server;
    server.response = httpResponse(200, pngOf(48, 36));
    QVERIFY(server.listen(QHostAddress::LocalHost));
    picture->setSource(server.url());
    QVERIFY(engine.findChild<QNetworkAccessManager *>());
    QTRY_COMPARE(picture->status(), RoundedImage::Ready);
}

// What a web picture ends as, and that a failure is asked for once and never again.
void TestRoundedImage::outcome_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<int>("fit");
    QTest::addColumn<int>("status");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QString>("warning");

    const int cover = RoundedImage::Cover;
    QTest::newRow("a picture, covering") << httpResponse(200, pngOf(48, 36)) << cover
                                         << int(RoundedImage::Ready) << QRectF(0, -15, 160, 120) << QString();
    QTest::newRow("a picture, kept at its size")
        << httpResponse(200, pngOf(48, 36)) << int(RoundedImage::FitInside) << int(RoundedImage::Ready)
        << QRectF(56, 27, 48, 36) << QString();
    QTest::newRow("not found") << httpResponse(404, "nothing") << cover << int(RoundedImage::Error)
                               << QRectF() << QString();
    QTest::newRow("not a picture") << httpResponse(200, "<html>offline</html>") << cover
                                   << int(RoundedImage::Error) << QRectF() << QString();
    QTest::newRow("larger than allowed")
        << httpResponse(200, pngOf(4, 4), RoundedImage::kMaxBytes + 1).left(200) << cover
        << int(RoundedImage::Error) << QRectF() << QString();
    // Small to download, 144 megapixels to decode: refused from its header as a file is.
    QTest::newRow("too many pixels") << httpResponse(200, pngOf(12000, 12000, QImage::Format_Mono)) << cover
                                     << int(RoundedImage::Error) << QRectF()
                                     << QStringLiteral("^Picture not shown: .* is 12000 x 12000");
}

void TestRoundedImage::outcome()
{
    QFETCH(QByteArray, response);
    QFETCH(int, fit);
    QFETCH(int, status);
    QFETCH(QRectF, rect);
    QFETCH(QString, warning);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    PictureServer server;
    server.response = response;
    QVERIFY(server.listen(QHostAddress::LocalHost));

    QQmlEngine engine;
    std::unique_ptr<RoundedImage> picture = makePicture(engine);
    QVERIFY(picture);
    picture->setFit(RoundedImage::FitMode(fit));
    QCOMPARE(picture->status(), RoundedImage::Null);

    picture->setSource(server.url());
    QTRY_VERIFY(picture->status() == RoundedImage::Ready || picture->status() == RoundedImage::Error);
    QCOMPARE(int(picture->status()), status);
    QCOMPARE(picture->paintedRect(), rect);
    // A bigger box decodes again from what was fetched, without asking the server again.
    picture->setSize(QSizeF(320, 180));
    QTest::qWait(500);
    QCOMPARE(server.requests, 1);
    QTRY_COMPARE(int(picture->status()), status);
}

// No server at all (as without network): Error after one try, and one debug line only.
void TestRoundedImage::unreachable()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    QQmlEngine engine;
    std::unique_ptr<RoundedImage> picture = makePicture(engine);
    QVERIFY(picture);
    QLoggingCategory::setFilterRules(QStringLiteral("orvane.pictures.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^picture not loaded: .*")));
    picture->setSource(QUrl(QStringLiteral("http://127.0.0.1:%1/vi/x/0.jpg").arg(port)));
    QTRY_COMPARE(picture->status(), RoundedImage::Error);
    QTest::qWait(300);
    QCOMPARE(picture->status(), RoundedImage::Error);
    QLoggingCategory::setFilterRules(QString());
}

// The picture goes away, or is given another address, right after its request failed and
// before the request has finished (a page closed while offline). The failure is handled
// once: no second error is forced on the request, so Qt has nothing to warn about.
void TestRoundedImage::leftAfterAFailure_data()
{
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<bool>("destroy");
    QTest::newRow("refused, the picture destroyed") << false << true;
    QTest::newRow("refused, another address") << false << false;
    QTest::newRow("not found, the picture destroyed") << true << true;
    QTest::newRow("not found, another address") << true << false;
}

void TestRoundedImage::leftAfterAFailure()
{
    QFETCH(bool, serverUp);
    QFETCH(bool, destroy);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    PictureServer server;
    server.response = httpResponse(404, "nothing");
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QUrl url = server.url();
    if (!serverUp)
        server.close();

    QQmlEngine engine;
    std::unique_ptr<RoundedImage> picture = makePicture(engine);
    QVERIFY(picture);
    picture->setSource(url);
    // The request, from the engine's network access, as the error reaches it.
    auto *reply = engine.networkAccessManager()->findChild<QNetworkReply *>();
    QVERIFY(reply);
    bool left = false;
    connect(reply, &QNetworkReply::errorOccurred, this, [&] {
        left = true;
        if (destroy)
            picture.reset();
        else
            picture->setSource(QUrl());
    });
    QTRY_VERIFY(left);
    if (!destroy)
        QCOMPARE(picture->status(), RoundedImage::Null);
    QTest::qWait(300);
}

// A request still waiting for its answer is dropped when the picture no longer needs it: the
// picture is given another address, none, or a packaged picture, or is destroyed.
void TestRoundedImage::dropsItsRequest_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("status");
    QTest::newRow("another address") << "web" << int(RoundedImage::Ready);
    QTest::newRow("no address") << "none" << int(RoundedImage::Null);
    QTest::newRow("a local picture") << "file" << int(RoundedImage::Ready);
    QTest::newRow("destroyed") << "destroy" << -1;
}

void TestRoundedImage::dropsItsRequest()
{
    QFETCH(QString, then);
    QFETCH(int, status);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    PictureServer silent;
    silent.silent = true;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    PictureServer answering;
    answering.response = httpResponse(200, pngOf(48, 36));
    QVERIFY(answering.listen(QHostAddress::LocalHost));

    QQmlEngine engine;
    std::unique_ptr<RoundedImage> picture = makePicture(engine);
    QVERIFY(picture);
    picture->setSource(silent.url());
    QPointer<QNetworkReply> waiting = engine.networkAccessManager()->findChild<QNetworkReply *>();
    QVERIFY(waiting);
    QTRY_COMPARE(silent.requests, 1);
    QCOMPARE(picture->status(), RoundedImage::Loading);

    if (then == QLatin1String("web"))
        picture->setSource(answering.url());
    else if (then == QLatin1String("none"))
        picture->setSource(QUrl());
    else if (then == QLatin1String("file"))
        picture->setSource(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("small.jpg"))));
    else
        picture.reset();
    QTRY_VERIFY(!waiting);
    if (picture)
        QTRY_COMPARE(int(picture->status()), status);
    QCOMPARE(silent.requests, 1);
}

// An empty source is simply no picture; one that is neither web, packaged nor local is an error.
void TestRoundedImage::sources_data()
{
    QTest::addColumn<QUrl>("source");
    QTest::addColumn<int>("status");
    QTest::newRow("empty") << QUrl() << int(RoundedImage::Null);
    QTest::newRow("a file that is not a picture")
        << QUrl(QStringLiteral("file:///etc/hostname")) << int(RoundedImage::Error);
    QTest::newRow("another scheme") << QUrl(QStringLiteral("ftp://127.0.0.1/x.png"))
                                    << int(RoundedImage::Error);
}

void TestRoundedImage::sources()
{
    QFETCH(QUrl, source);
    QFETCH(int, status);
    QQmlEngine engine;
    std::unique_ptr<RoundedImage> picture = makePicture(engine);
    QVERIFY(picture);
    picture->setSource(source);
    QTRY_COMPARE(int(picture->status()), status);
    QVERIFY(!engine.findChild<QNetworkAccessManager *>());
}

QTEST_MAIN(TestRoundedImage)
#include "tst_rounded_image.moc"
