#include "ui/service/remote_picture.h"

#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace orvane;

// A one-route web server on the loopback: answers every request with `response` and counts them.
class PictureServer : public QTcpServer {
    Q_OBJECT
public:
    QByteArray response;
    int requests = 0;

    explicit PictureServer(QObject *parent = nullptr) : QTcpServer(parent)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    ++requests;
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
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: image/png\r\nContent-Length: "
        + QByteArray::number(declaredLength >= 0 ? declaredLength : body.size()) + "\r\nConnection: close\r\n\r\n"
        + body;
}

QByteArray pngOf(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture made as QML makes it, in the given engine (whose network access it uses).
std::unique_ptr<QObject> makePicture(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData("import Orvane\nRemotePicture { width: 160; height: 90 }\n", QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errorString();
    return object;
}

} // namespace

class TstRemotePicture : public QObject {
    Q_OBJECT

private slots:
    // What a picture ends as, and that a failure is asked for once and never again.
    void outcome_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("status");
        QTest::newRow("a picture") << httpResponse(200, pngOf(48, 36)) << int(RemotePicture::Ready);
        QTest::newRow("not found") << httpResponse(404, "nothing") << int(RemotePicture::Error);
        QTest::newRow("not a picture") << httpResponse(200, "<html>offline</html>") << int(RemotePicture::Error);
        QTest::newRow("larger than allowed")
            << httpResponse(200, pngOf(4, 4), RemotePicture::kMaxBytes + 1).left(200) << int(RemotePicture::Error);
    }
    void outcome()
    {
        QFETCH(QByteArray, response);
        QFETCH(int, status);
        PictureServer server;
        server.response = response;
        QVERIFY(server.listen(QHostAddress::LocalHost));

        QQmlEngine engine;
        std::unique_ptr<QObject> object = makePicture(engine);
        auto *picture = qobject_cast<RemotePicture *>(object.get());
        QVERIFY(picture);
        QCOMPARE(picture->status(), RemotePicture::Null);

        picture->setSource(server.url());
        QTRY_VERIFY(picture->status() == RemotePicture::Ready || picture->status() == RemotePicture::Error);
        QCOMPARE(int(picture->status()), status);
        QTest::qWait(500);
        QCOMPARE(server.requests, 1);
        QCOMPARE(int(picture->status()), status);
    }

    // No server at all (as without network): Error after one try, and one debug line only.
    void unreachable()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();

        QQmlEngine engine;
        std::unique_ptr<QObject> object = makePicture(engine);
        auto *picture = qobject_cast<RemotePicture *>(object.get());
        QVERIFY(picture);
        QLoggingCategory::setFilterRules(QStringLiteral("orvane.remotepicture.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^picture not loaded: .*")));
        picture->setSource(QUrl(QStringLiteral("http://127.0.0.1:%1/vi/x/0.jpg").arg(port)));
        QTRY_COMPARE(picture->status(), RemotePicture::Error);
        QTest::qWait(300);
        QCOMPARE(picture->status(), RemotePicture::Error);
        QLoggingCategory::setFilterRules(QString());
    }

    // The picture goes away, or is given another address, right after its request failed and
    // before the request has finished (a page closed while offline). The failure is handled
    // once: no second error is forced on the request, so Qt has nothing to warn about.
    void leftAfterAFailure_data()
    {
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<bool>("destroy");
        QTest::newRow("refused, the picture destroyed") << false << true;
        QTest::newRow("refused, another address") << false << false;
        QTest::newRow("not found, the picture destroyed") << true << true;
        QTest::newRow("not found, another address") << true << false;
    }
    void leftAfterAFailure()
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
        std::unique_ptr<QObject> object = makePicture(engine);
        auto *picture = qobject_cast<RemotePicture *>(object.get());
        QVERIFY(picture);
        picture->setSource(url);
        // The request, from the engine's network access, as the error reaches it.
        auto *reply = engine.networkAccessManager()->findChild<QNetworkReply *>();
        QVERIFY(reply);
        bool left = false;
        connect(reply, &QNetworkReply::errorOccurred, this, [&] {
            left = true;
            if (destroy)
                object.reset();
            else
                picture->setSource(QUrl());
        });
        QTRY_VERIFY(left);
        if (!destroy)
            QCOMPARE(picture->status(), RemotePicture::Null);
        QTest::qWait(300);
    }

    // Only web addresses are fetched; an empty source is simply no picture.
    void sources_data()
    {
        QTest::addColumn<QUrl>("source");
        QTest::addColumn<int>("status");
        QTest::newRow("empty") << QUrl() << int(RemotePicture::Null);
        QTest::newRow("a file") << QUrl(QStringLiteral("file:///etc/hostname")) << int(RemotePicture::Error);
    }
    void sources()
    {
        QFETCH(QUrl, source);
        QFETCH(int, status);
        QQmlEngine engine;
        std::unique_ptr<QObject> object = makePicture(engine);
        auto *picture = qobject_cast<RemotePicture *>(object.get());
        QVERIFY(picture);
        picture->setSource(source);
        QCOMPARE(int(picture->status()), status);
    }
};

QTEST_MAIN(TstRemotePicture)
#include "tst_remote_picture.moc"
