// Markup in a catalogue is text: every screen that shows catalogue texts shows them literally,
// and nothing the markup names is fetched or opened.
#include "app/app_setup.h"
#include "ui/home/data/home_document.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QtQml/qqmlextensionplugin.h>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include <memory>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

// An HTTP server on 127.0.0.1 that notes the path of every request it is sent.
class RequestCounter : public QObject {
public:
    RequestCounter()
    {
        // One newConnection signal can stand for several waiting clients, so the loop takes
        // sockets until none is pending.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The request line reads like "GET /x.png HTTP/1.1", so the second word is the
                    // path; value(1) gives an empty path when there is no second word.
                    const QByteArray line = socket->readLine();
                    m_paths.append(QString::fromLatin1(line.split(' ').value(1)));
                    socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                    // Closes only after the pending reply has been written, so the client still
                    // gets its 404.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Port 0 lets the system pick a free one, so url() gives a usable address only after this has
    // succeeded.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    [[nodiscard]] QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    [[nodiscard]] QStringList paths() const { return m_paths; }
    void clear() { m_paths.clear(); }

private:
    QTcpServer m_server;
    QStringList m_paths;
};

// What a Text item shows, read as the text engine reads its format.
QString shownText(const QQuickItem *text)
{
    QString raw = text->property("text").toString();
    const int format = text->property("textFormat").toInt();
    constexpr int kPlain = 0;
    constexpr int kAuto = 2;
    // Only plain text, or auto text that does not look rich, is shown as it stands. Anything else
    // goes through the HTML reader: "Nails &amp; Spa" comes back as "Nails & Spa" and no longer
    // matches the markup as written.
    if (format == kPlain || (format == kAuto && !Qt::mightBeRichText(raw)))
        return raw;
    return QTextDocumentFragment::fromHtml(raw).toPlainText();
}

void collectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    // Matched by class name because QQuickText is not in Qt's public headers. The walk follows
    // visual children, not QObject children, so it reaches what is actually placed on the screen.
    if (item->inherits("QQuickText"))
        texts.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

// How many visible texts show the markup as written; -1 when one holds it but draws it as markup.
int textsShowing(QQuickItem *root, const QString &markup)
{
    QList<QQuickItem *> texts;
    collectTexts(root, texts);
    int literal = 0;
    for (const QQuickItem *text : texts) {
        if (!text->isVisible())
            continue;
        const bool shown = shownText(text).contains(markup);
        // The property holds the markup but the reader does not see it: "<b>Spa</b>" drawn as
        // "Spa". One such text settles the answer, however many others are right. A result of 0
        // means that no visible text holds the markup yet.
        if (!shown && text->property("text").toString().contains(markup))
            return -1;
        literal += shown ? 1 : 0;
    }
    return literal;
}

} // namespace

class TestCatalogueMarkup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        orvane::initApplication();
        orvane::finishStartup(nullptr);
        QVERIFY(m_server.listen());
        QVERIFY(m_dir.isValid());
        // A picture the markup names: if it were drawn, it would be read.
        m_picture = QDir(m_dir.path()).filePath(QStringLiteral("canary.png"));
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The file has to exist before a row can put an inotify watch on it.
        QVERIFY(image.save(m_picture));
    }

    // The last row leaves the path pointing into m_dir, which is deleted together with the test
    // object.
    void cleanupTestCase() { orvane::setCatalogueDocumentPath(QString()); }

    // Runs after initTestCase, so the server's port and the picture's path are already known when
    // the rows are built.
    void shownLiterally_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::newRow("an image from the network")
            << QStringLiteral("<img src=\"%1\">Haircut").arg(m_server.url(QStringLiteral("/x.png")));
        QTest::newRow("an image from a file")
            << QStringLiteral("<img src=\"%1\">Haircut").arg(QUrl::fromLocalFile(m_picture).toString());
        QTest::newRow("a link") << QStringLiteral("<a href=\"%1\">Facial</a>").arg(m_server.url("/a"));
        QTest::newRow("a font") << QStringLiteral("<font size=7 color=red>Nails</font>");
        QTest::newRow("an entity") << QStringLiteral("Nails &amp; Spa &lt;b&gt;");
        QTest::newRow("script-like text") << QStringLiteral("<script>alert('x')</script><b>Spa</b>");
    }

    void shownLiterally()
    {
        QFETCH(QString, markup);
        // Drops the paths of earlier rows, their /probe included, since the check at the end
        // compares the whole list.
        m_server.clear();

        // Every text of the catalogue carries the markup.
        const QJsonObject service{{"img", "assets/images/service/haircut_1.png"}, {"title", markup}};
        const QJsonObject category{{"img", "assets/images/category/haircut.png"},
                                   {"title", markup},
                                   {"categoryData", QJsonArray{service}}};
        const QJsonObject specialist{{"img", "assets/images/specialist/specialist_1.jpg"},
                                     {"name", markup},
                                     {"rating", 4.5},
                                     {"fees", markup},
                                     {"service", markup}};
        const QJsonObject arrival{{"img", "assets/images/extra/arrival_a.jpg"},
                                  {"title", markup},
                                  {"price", markup},
                                  {"discount", markup}};
        const QJsonObject document{{"category", QJsonArray{category}},
                                   {"banner", QJsonArray{}},
                                   {"hair_specialist", QJsonArray{specialist}},
                                   {"arrival", QJsonArray{arrival}}};
        // A file of its own per row: a catalogue once read is not read again.
        const QString path =
            QDir(m_dir.path()).filePath(QStringLiteral("%1.json").arg(QTest::currentDataTag()));
        {
            // The inner scope closes the file, and so flushes it, before its path is handed on.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QJsonDocument(document).toJson());
        }
        orvane::setCatalogueDocumentPath(path);

#ifdef Q_OS_LINUX
        // Watching starts after the picture was saved and before any screen exists, so an event
        // can only come from a later open or read. Non-blocking, because the read at the end would
        // otherwise wait forever when there is no event, which is the passing case.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(m_picture).constData(), IN_OPEN | IN_ACCESS) >= 0);
#endif

        QQmlEngine engine;
        orvane::setupEngine(engine);
        QQuickWindow window;
        window.resize(450, 900);
        window.show();
        struct Screen {
            QByteArray source;
            QVariantMap properties;
        };
        // The first three screens are given no markup here, so what they show of it has to come
        // from the document; the last two get it through their initial properties.
        const QList<Screen> screens{
            {"import Orvane\nDashboardScreen {}", {}},
            {"import Orvane\nSpecialistListScreen {}", {{"title", "Hair Specialist"}}},
            {"import Orvane\nArrivalListScreen {}", {}},
            {"import Orvane\nServiceListScreen {}",
             {{"title", markup}, {"categoryData", QVariantList{service.toVariantMap()}}}},
            {"import Orvane.Shared\nReadMoreText { trimLines: 10 }", {{"content", markup}}},
        };
        for (const Screen &screen : screens) {
            QQmlComponent component(&engine);
            component.setData(screen.source, QUrl());
            std::unique_ptr<QObject> object(component.createWithInitialProperties(screen.properties));
            QVERIFY2(object, qPrintable(component.errorString()));
            auto *item = qobject_cast<QQuickItem *>(object.get());
            QVERIFY(item);
            // This sets only the visual parent. The unique_ptr still owns the item and deletes it
            // at the end of the round, so the next screen has the window to itself.
            item->setParentItem(window.contentItem());
            item->setSize(window.size());
            // Loaded and drawn, with the markup shown as it was written, and by no text as markup.
            const QByteArray name = screen.source.split('\n').constLast();
            // Waits while the count is 0, as screens may fill in late. A -1 also ends the wait and
            // then fails the check after the grab, which forces a frame to be drawn first.
            QTRY_VERIFY2_WITH_TIMEOUT(textsShowing(item, markup) != 0, name.constData(), 30000);
            QVERIFY(!window.grabWindow().isNull());
            QVERIFY2(textsShowing(item, markup) > 0, name.constData());
        }

        // A request of our own, sent after every screen was drawn, arrives after any the screens
        // might have sent: once it is in, nothing else may be.
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(m_server.url("/probe")))));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.paths().contains(QStringLiteral("/probe")), 30000);
        // The list must match exactly: a fetched image would leave "/x.png" in it beside "/probe".
        QCOMPARE(m_server.paths(), QStringList{QStringLiteral("/probe")});
#ifdef Q_OS_LINUX
        char events[4096];
        // With nothing queued the read returns -1; an open or read of the picture would give a
        // positive byte count. The watch is closed before the check because a failing QVERIFY2
        // returns at once.
        const ssize_t read = ::read(watch, events, sizeof events);
        ::close(watch);
        QVERIFY2(read < 0, "the picture the markup names was opened");
#endif
    }

private:
    // Shared by all rows: one server and one directory, with the paths cleared and a new document
    // written for each row.
    RequestCounter m_server;
    QTemporaryDir m_dir;
    QString m_picture;
};

QTEST_MAIN(TestCatalogueMarkup)
#include "tst_catalogue_markup.moc"
