/*
 * Checks which picture requests PictureDecoder really decodes, at what size, and to whom it
 * delivers. PoolGate keeps the pool's threads busy, so that a test can queue, cancel and drop
 * requests before the first one runs. Opening the gate lets the pool work; the test then waits for
 * it and sends the posted events that carry the results back. decodesStarted() counts across the
 * whole run, so the tests compare differences and not totals.
 */
#include "widgets/picture_decoder.h"

#include <QFile>
#include <QImage>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtEndian>

#include <algorithm>
#include <memory>

using namespace orvane;

namespace {

// The checksum that PNG puts at the end of each chunk, worked out bit by bit.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise set the
        // upper bits too.
        crc ^= quint8(c);
        // The low bit decides whether the polynomial is mixed in: 0 - 1 gives a mask of all ones,
        // 0 - 0 a mask of zeros.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A chunk is length, type, data and checksum, with both numbers in big-endian order. The length
// counts the data alone, while the checksum covers the type as well. An empty IEND therefore takes
// 4 + 4 + 0 + 4 = 12 bytes.
QByteArray chunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray out(4, 0);
    qToBigEndian(quint32(data.size()), out.data());
    out += type + data;
    QByteArray crc(4, 0);
    qToBigEndian(crc32(type + data), crc.data());
    return out + crc;
}

// A PNG whose header claims a size; a few bytes of pixel data follow, far too few for it,
// as none should ever be read.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // Width takes bytes 0 to 3 and height 4 to 7. Bytes 10 to 12 stay 0, which stands for the
    // standard compression and filter and no interlacing.
    QByteArray ihdr(13, 0);
    qToBigEndian(width, ihdr.data());
    qToBigEndian(height, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 6; // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) +
           chunk("IDAT", QByteArray("\x78\x9c\x03\x00", 4)) + chunk("IEND", {});
}

// Holds every thread of a pool until released.
class PoolGate {
public:
    // Starts one blocking task for each thread and returns only when all of them are running.
    // Anything started on the pool after that has to queue. The pool must be able to give every
    // thread to the gate, or the constructor keeps waiting.
    explicit PoolGate(QThreadPool *pool) : m_pool(pool)
    {
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([this] {
                // Each task reports that it runs, waits for the gate to open, and reports that it
                // is done with the semaphores.
                m_entered.release();
                m_open.acquire();
                m_left.release();
            });
        m_entered.acquire(pool->maxThreadCount());
    }
    ~PoolGate() { release(); }
    // Waits until every gated task has left, so that none is still inside the semaphores
    // when they are destroyed with the gate.
    void release()
    {
        // The flag makes a second call harmless: the tasks leave only once, so waiting for them
        // again would never end.
        if (!m_released) {
            m_open.release(m_pool->maxThreadCount());
            m_left.acquire(m_pool->maxThreadCount());
        }
        m_released = true;
    }

private:
    // Not owned. Its thread count is read when the gate closes and again when it opens, so it must
    // not change in between.
    QThreadPool *m_pool;
    QSemaphore m_entered;
    QSemaphore m_open;
    QSemaphore m_left;
    bool m_released = false;
};

} // namespace

class TstPictures : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The file is closed when the function returns, so the caller can read it at once. A failure
    // ends the run, because QVERIFY cannot be used in a function that returns a value.
    QUrl write(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        f.write(bytes);
        return QUrl::fromLocalFile(f.fileName());
    }

    QUrl picture(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        const QString path = m_dir.filePath(name);
        // The suffix of the name decides the file format.
        if (!image.save(path))
            qFatal("cannot write picture");
        return QUrl::fromLocalFile(path);
    }

private slots:
    void oversizedIsRefusedFromItsHeader_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("20000 square") << 20000 << 20000;
        // One pixel high, so the pixel count is tiny and only the side limit can refuse it.
        QTest::newRow("too wide") << PictureDecoder::kMaxSide + 1 << 1;
        // 81 million pixels, for the limit on the area.
        QTest::newRow("too many pixels") << 9000 << 9000;
    }

    void oversizedIsRefusedFromItsHeader()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QUrl url =
            write(QStringLiteral("big_%1x%2.png").arg(width).arg(height), pngHeader(width, height));
        // Must come before the decode. It also makes the test fail if the warning never appears.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^Picture not shown: .* is %1 x %2, larger than").arg(width).arg(height)));
        const qint64 started = PictureDecoder::decodesStarted();
        QString error;
        QVERIFY(PictureDecoder::decode(url, QSize(200, 200), true, &error).isNull());
        QVERIFY(error.endsWith("too large"));
        // The unchanged count shows that the picture was refused before a decode began.
        QCOMPARE(PictureDecoder::decodesStarted(), started);
    }

    void decodesAtTheShownSize_data()
    {
        QTest::addColumn<bool>("cover");
        QTest::addColumn<QSize>("expected");
        // The source is 400 x 200 and the box 100 x 100. Cover scales by 100 / 200, so the box is
        // filled and the width runs over; fit scales by 100 / 400, so all of it stays inside.
        QTest::newRow("cover") << true << QSize(200, 100);
        QTest::newRow("fit") << false << QSize(100, 50);
    }

    void decodesAtTheShownSize()
    {
        QFETCH(bool, cover);
        QFETCH(QSize, expected);
        const QUrl url = picture(QStringLiteral("wide.png"), QSize(400, 200));
        QCOMPARE(PictureDecoder::decode(url, QSize(100, 100), cover).size(), expected);
        QString error;
        QVERIFY(PictureDecoder::decode(write("broken.png", "not a picture"), QSize(100, 100), true, &error)
                    .isNull());
        QVERIFY(!error.isEmpty());
    }

    // Only the latest request of a picture still shown is decoded and delivered.
    void dropsWorkNoLongerShown()
    {
        const QUrl url = picture(QStringLiteral("small.png"), QSize(64, 64));
        QObject shown;
        // Held by pointer so that it can be destroyed while its request is still queued.
        auto gone = std::make_unique<QObject>();
        QObject cleared;
        QList<QSize> delivered;
        int deliveredToGone = 0;
        int deliveredToCleared = 0;
        const qint64 started = PictureDecoder::decodesStarted();
        {
            // The closing brace of this block opens the gate, so all the requests, the destruction
            // and the cancel are over before any decode starts.
            PoolGate gate(PictureDecoder::pool());
            // Each request asks for its own size, so the delivered size tells which one got
            // through: only the tenth, at 10 x 10.
            for (int i = 1; i <= 10; ++i)
                PictureDecoder::request(&shown, url, QSize(i, i), true,
                                        [&](const QImage &image) { delivered << image.size(); });
            PictureDecoder::request(gone.get(), url, QSize(8, 8), true,
                                    [&](const QImage &) { ++deliveredToGone; });
            PictureDecoder::request(&cleared, url, QSize(8, 8), true,
                                    [&](const QImage &) { ++deliveredToCleared; });
            gone.reset();
            PictureDecoder::cancel(&cleared);
        }
        // First the pool has to finish, then the posted results are sent. The other way round, a
        // result posted late would be missed.
        PictureDecoder::pool()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(delivered, QList<QSize>{QSize(10, 10)});
        QCOMPARE(deliveredToGone, 0);
        QCOMPARE(deliveredToCleared, 0);
        // Twelve requests were queued, and one decode was enough.
        QCOMPARE(PictureDecoder::decodesStarted() - started, 1);
    }

    // A packaged picture is decoded once for every item that shows it at the same size, at
    // once or soon after; a dropped request still gets nothing, and one nobody waits for any
    // more is not decoded.
    void sharesPackagedPictures()
    {
        const QUrl url(QStringLiteral("qrc:/assets/placeholder.png"));
        QVERIFY(QFile::exists(QStringLiteral(":/assets/placeholder.png")));
        // A decode kept from before would be reused here and spoil the count.
        PictureDecoder::forgetShared();
        const qint64 started = PictureDecoder::decodesStarted();
        QList<QSize> delivered;
        const auto keep = [&delivered](const QImage &image) { delivered << image.size(); };
        QObject a, b, c, d;
        int deliveredToCancelled = 0;
        {
            PoolGate gate(PictureDecoder::pool());
            PictureDecoder::request(&a, url, QSize(40, 40), true, keep);
            PictureDecoder::request(&b, url, QSize(40, 40), true, keep);
            PictureDecoder::request(&c, url, QSize(40, 40), true,
                                    [&](const QImage &) { ++deliveredToCancelled; });
            PictureDecoder::cancel(&c);
            PictureDecoder::request(&d, url, QSize(80, 80), true, keep); // another size
        }
        PictureDecoder::pool()->waitForDone();
        QCoreApplication::sendPostedEvents();
        // The two sizes are decoded as separate tasks that may finish in either order, so the
        // results are sorted before they are compared.
        std::sort(delivered.begin(), delivered.end(), [](QSize l, QSize r) { return l.width() < r.width(); });
        QCOMPARE(delivered, (QList<QSize>{QSize(40, 40), QSize(40, 40), QSize(80, 80)}));
        QCOMPARE(deliveredToCancelled, 0);
        // One decode at 40 x 40 serves both a and b, and the other is d's at 80 x 80.
        QCOMPARE(PictureDecoder::decodesStarted() - started, 2);

        // Asked again later: served from the decode already made, and after the call returns.
        delivered.clear();
        PictureDecoder::request(&a, url, QSize(40, 40), true, keep);
        QVERIFY(delivered.isEmpty());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(delivered, QList<QSize>{QSize(40, 40)});
        QCOMPARE(PictureDecoder::decodesStarted() - started, 2);

        // Wanted by nobody by the time the pool gets to it: not decoded.
        PictureDecoder::forgetShared();
        {
            PoolGate gate(PictureDecoder::pool());
            // Declared after the gate and so destroyed before it: the owner is gone when the pool
            // gets to its request.
            auto gone = std::make_unique<QObject>();
            PictureDecoder::request(gone.get(), url, QSize(40, 40), true, keep);
        }
        PictureDecoder::pool()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(PictureDecoder::decodesStarted() - started, 2);
    }

    // Decodes run on their own pool: a busy shared pool does not hold them up.
    void decodesOnTheirOwnPool()
    {
        const QUrl url = picture(QStringLiteral("own.png"), QSize(32, 32));
        // Keeps all threads of the shared pool blocked until the test ends.
        PoolGate busy(QThreadPool::globalInstance());
        QObject owner;
        bool done = false;
        PictureDecoder::request(&owner, url, QSize(16, 16), true,
                                [&](const QImage &image) { done = !image.isNull(); });
        // The wait also runs the event loop, without which the result would not be delivered.
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
    }
};

QTEST_GUILESS_MAIN(TstPictures)
#include "tst_catalogue_pictures.moc"
