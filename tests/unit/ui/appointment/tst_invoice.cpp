/*
 * Tests the invoice download from the amounts in the record to the file on disk: the PDF's text,
 * its agreement with the QML details page, the snack messages, repeated taps, file names and
 * folder failures. PdfText reads written files back, and paymentLines() cuts out the amounts to
 * compare with the page. Tests of save() look at names and folders directly, while those of
 * download() add a SnackQueue and a settle time, either of which can refuse a tap. A settle is
 * shared by writers of one appointment and outlives a test row, so download tests set it to 0 or
 * use separate ids.
 */
#include "app/app_setup.h"
#include "ui/appointment/invoice_writer.h"
#include "values/style.h"
#include "widgets/snack_queue.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <memory>

// A statically linked QML plugin registers only if something refers to it. Without these lines the
// linker may drop the plugins, and "import Orvane" below would fail.
Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

using orvane::AppointmentRecord;
using orvane::Invoice;
using orvane::InvoiceWriter;
using orvane::SnackQueue;

namespace {

// Just enough of a PDF reader to get the words a viewer would show: inflate the streams,
// read the fonts' ToUnicode maps and decode the glyph codes of every text block.
class PdfText {
public:
    // Finds objects by their "obj" and "endobj" keywords alone, without the cross-reference table.
    // Text before "stream" becomes the dictionary that the later lookups search.
    explicit PdfText(const QByteArray &pdf)
    {
        static const QRegularExpression object(QStringLiteral("(\\d+) 0 obj(.*?)endobj"),
                                               QRegularExpression::DotMatchesEverythingOption);
        const QString latin = QString::fromLatin1(pdf);
        for (auto it = object.globalMatch(latin); it.hasNext();) {
            const auto m = it.next();
            const QByteArray body = m.captured(2).toLatin1();
            const int streamAt = body.indexOf("stream");
            Object obj;
            obj.dict = streamAt < 0 ? body : body.left(streamAt);
            if (streamAt >= 0) {
                int start = streamAt + 6;
                while (start < body.size() && (body.at(start) == '\r' || body.at(start) == '\n'))
                    ++start;
                // Searching from the back keeps a chance "endstream" inside binary data from
                // cutting the stream short.
                QByteArray data = body.mid(start, body.lastIndexOf("endstream") - start);
                if (obj.dict.contains("/FlateDecode"))
                    data = inflate(data);
                obj.stream = data;
            }
            m_objects.insert(m.captured(1).toInt(), obj);
        }
    }

    [[nodiscard]] int pageCount() const
    {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        int pages = 0;
        for (const Object &obj : m_objects)
            pages += QString::fromLatin1(obj.dict).count(page);
        return pages;
    }

    // Each text block (BT ... ET) of every content stream, as one line.
    [[nodiscard]] QStringList lines() const
    {
        QStringList lines;
        static const QRegularExpression token(
            QStringLiteral("/(\\w+)\\s+[\\d.]+\\s+Tf|<([0-9A-Fa-f]+)>\\s*Tj|\\b(BT|ET)\\b"));
        for (const Object &obj : m_objects) {
            // A stream without the show-text operator has no words to collect, so it is passed
            // over before the token scan.
            if (!obj.stream.contains("Tj"))
                continue;
            // Replaced at each font switch, because the same glyph code can mean different text in
            // different fonts. Until the first switch it is empty and codes come out as "?".
            QHash<quint32, QString> cmap;
            QString line;
            for (auto it = token.globalMatch(QString::fromLatin1(obj.stream)); it.hasNext();) {
                const auto m = it.next();
                if (!m.captured(1).isEmpty()) {
                    cmap = toUnicodeOf(m.captured(1));
                } else if (!m.captured(2).isEmpty()) {
                    const QString hex = m.captured(2);
                    for (int i = 0; i + 4 <= hex.size(); i += 4)
                        line += cmap.value(hex.mid(i, 4).toUInt(nullptr, 16), QStringLiteral("?"));
                } else if (m.captured(3) == QLatin1String("ET")) {
                    // A block's strings are joined before whitespace is tidied, so a gap between
                    // two of them survives as one space. BT needs no action, since the line is
                    // cleared here.
                    lines.append(line.simplified());
                    line.clear();
                }
            }
        }
        return lines;
    }

private:
    struct Object {
        QByteArray dict;
        QByteArray stream;
    };

    static QByteArray inflate(const QByteArray &zlib)
    {
        // qUncompress wants the expected size in front; a generous guess is enough.
        QByteArray framed(4, '\0');
        // qUncompress enlarges its buffer when the figure is too low, so it needn't be exact. 100
        // compressed bytes give 2624.
        const quint32 guess = quint32(zlib.size()) * 16 + 1024;
        for (int i = 0; i < 4; ++i)
            framed[i] = char((guess >> (24 - 8 * i)) & 0xff);
        return qUncompress(framed + zlib);
    }

    // The glyph-to-text map of a font resource ("F11"), read from its ToUnicode stream.
    [[nodiscard]] QHash<quint32, QString> toUnicodeOf(const QString &resource) const
    {
        QHash<quint32, QString> map;
        // Built on each call because it contains the font's name, unlike the static patterns. The
        // whitespace after the name keeps "F1" from matching "/F11".
        const QRegularExpression ref(QStringLiteral("/%1\\s+(\\d+) 0 R").arg(resource));
        static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+) 0 R"));
        for (const Object &obj : m_objects) {
            const auto font = ref.match(QString::fromLatin1(obj.dict));
            if (!font.hasMatch())
                continue;
            const auto cmapRef =
                toUnicode.match(QString::fromLatin1(m_objects.value(font.captured(1).toInt()).dict));
            if (!cmapRef.hasMatch())
                continue;
            readCmap(QString::fromLatin1(m_objects.value(cmapRef.captured(1).toInt()).stream), map);
            break;
        }
        return map;
    }

    static QString unit(const QString &hex)
    {
        QString text;
        for (int i = 0; i + 4 <= hex.size(); i += 4)
            text += QChar(hex.mid(i, 4).toUShort(nullptr, 16));
        return text;
    }

    static void readCmap(const QString &cmap, QHash<quint32, QString> &map)
    {
        static const QRegularExpression charBlock(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                                  QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression rangeBlock(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                                   QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression pair(QStringLiteral("<(\\w+)>\\s*<(\\w+)>"));
        // A range's third part is either one start value (capture 3) or a bracketed list with a
        // value for each code (capture 4).
        static const QRegularExpression range(
            QStringLiteral("<(\\w+)>\\s*<(\\w+)>\\s*(?:<(\\w+)>|\\[([^\\]]*)\\])"));
        static const QRegularExpression hexItem(QStringLiteral("<(\\w+)>"));
        for (auto blocks = charBlock.globalMatch(cmap); blocks.hasNext();) {
            const QString block = blocks.next().captured(1);
            for (auto it = pair.globalMatch(block); it.hasNext();) {
                const auto m = it.next();
                map.insert(m.captured(1).toUInt(nullptr, 16), unit(m.captured(2)));
            }
        }
        for (auto blocks = rangeBlock.globalMatch(cmap); blocks.hasNext();) {
            const QString block = blocks.next().captured(1);
            for (auto it = range.globalMatch(block); it.hasNext();) {
                const auto m = it.next();
                const quint32 lo = m.captured(1).toUInt(nullptr, 16);
                const quint32 hi = m.captured(2).toUInt(nullptr, 16);
                if (!m.captured(3).isEmpty()) {
                    // Text and code rise together: <0010> <0012> <0061> maps 0x10, 0x11 and 0x12
                    // to a, b and c.
                    const ushort first = m.captured(3).toUShort(nullptr, 16);
                    for (quint32 code = lo; code <= hi; ++code)
                        map.insert(code, QChar(ushort(first + code - lo)));
                } else {
                    quint32 code = lo;
                    // Bounded by both the list and the range, so a short list leaves the last
                    // codes unmapped and surplus items are ignored.
                    for (auto items = hexItem.globalMatch(m.captured(4)); items.hasNext() && code <= hi;
                         ++code)
                        map.insert(code, unit(items.next().captured(1)));
                }
            }
        }
    }

    // Iteration goes by object number, so lines() returns text in that order, which paymentLines()
    // relies on for a heading that comes before its footer.
    QMap<int, Object> m_objects;
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The invoice's payment block as a viewer shows it: the lines between its heading and the
// footer, labels and amounts in reading order.
QStringList paymentLines(const QString &pdfPath)
{
    // If a marker is missing or the two are out of order, the result is one line with all the text
    // found, so the failed comparison shows what the PDF held.
    const QStringList lines = PdfText(readAll(pdfPath)).lines();
    const qsizetype from = lines.indexOf(QStringLiteral("Payment Details"));
    const qsizetype to = lines.indexOf(QStringLiteral("Thank you for visiting the Orvane salon."));
    if (from < 0 || to < from)
        return {QStringLiteral("no payment block in: ") + lines.join(QLatin1Char('|'))};
    return lines.mid(from + 1, to - from - 1);
}

// Changes only the amounts. The appointment id stays the sample's, and with it the invoice's file
// name.
AppointmentRecord sampleWith(int price, int discount)
{
    AppointmentRecord record = AppointmentRecord::sample();
    record.price = price;
    record.discount = discount;
    return record;
}

// Gives the texts shown so far, in order, then one "(waiting)" for each message still queued. A
// single comparison thus covers both what was said and how much is still to come.
QStringList messagesOf(const QSignalSpy &shown, const SnackQueue &queue)
{
    QStringList messages;
    for (const QList<QVariant> &args : shown)
        messages.append(args.at(0).toString());
    return messages << QStringList(queue.pendingCount(), QStringLiteral("(waiting)"));
}

} // namespace

// The slots share no members. What carries over from one to the next is process-wide: the started
// application, environment variables and the settle of an appointment.
class TestInvoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pdfHoldsTheAppointment();
    void invoiceAgreesWithTheDetailsPage_data();
    void invoiceAgreesWithTheDetailsPage();
    void repeatedTapsMakeOneDownload_data();
    void repeatedTapsMakeOneDownload();
    void oneDownloadPerSettle_data();
    void oneDownloadPerSettle();
    void namesNeverOverwrite();
    void fileNames_data();
    void fileNames();
    void unwritableFolder_data();
    void unwritableFolder();
    void missingFolderIsMade();
    void takenNamesAreSkipped_data();
    void takenNamesAreSkipped();
    void folderFromTheEnvironment();
    void renderedPage_data();
    void renderedPage();
};

void TestInvoice::initTestCase()
{
    orvane::initApplication();
    // The app's own faces, so the PDF is the one the app writes.
    orvane::finishStartup(nullptr);
}

void TestInvoice::pdfHoldsTheAppointment()
{
    QTemporaryDir downloads;
    InvoiceWriter writer;
    writer.setFolder(downloads.path());
    QSignalSpy saved(&writer, &InvoiceWriter::saved);
    QVERIFY(writer.save());
    QCOMPARE(saved.size(), 1);
    QCOMPARE(writer.savedPath(), QDir(downloads.path()).filePath(QStringLiteral("invoice-859685.pdf")));
    QCOMPARE(writer.message(), QStringLiteral("Invoice saved as invoice-859685.pdf in %1")
                                   .arg(QDir::toNativeSeparators(QDir(downloads.path()).absolutePath())));

    const QByteArray pdf = readAll(writer.savedPath());
    QVERIFY(pdf.startsWith("%PDF-1."));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // The cross-reference table is where the trailer says it is.
    const int startxref = pdf.lastIndexOf("startxref");
    QVERIFY(startxref > 0);
    const int xrefAt = pdf.mid(startxref + 9).trimmed().split('\n').first().trimmed().toInt();
    QCOMPARE(pdf.mid(xrefAt, 4), QByteArray("xref"));

    const PdfText text(pdf);
    QCOMPARE(text.pageCount(), 1);
    const QStringList lines = text.lines();
    const QString all = lines.join(QLatin1Char('\n'));
    // Compares whole text blocks, so "Invoice" has to stand on its own and isn't satisfied by a
    // longer line that contains it.
    for (const QString &expected : {QStringLiteral("Orvane salon"), QStringLiteral("Invoice"),
                                    QStringLiteral("859685"), QStringLiteral("13 Mar 1996, 10:30 PM"),
                                    QStringLiteral("Hair Color"), QStringLiteral("Nils Varrow")})
        QVERIFY2(lines.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + all));
    // The sample appointment was paid in full: no discount.
    QCOMPARE(paymentLines(writer.savedPath()), (QStringList{"Total", "$ 50", "Total Pay", "$ 50"}));
    // The salon's logo is drawn on the page.
    QVERIFY(pdf.contains("/Subtype /Image"));
}

void TestInvoice::invoiceAgreesWithTheDetailsPage_data()
{
    QTest::addColumn<AppointmentRecord>("record");
    // What the details page shows: the service's price and, under "Price Details", what was paid.
    QTest::addColumn<QString>("pagePrice");
    QTest::addColumn<QString>("pagePaid");
    QTest::addColumn<QStringList>("invoiceLines");

    QTest::newRow("the sample appointment, paid in full")
        << AppointmentRecord::sample() << "$ 50"
        << "$ 50" << QStringList{"Total", "$ 50", "Total Pay", "$ 50"};
    QTest::newRow("another price") << sampleWith(85, 0) << "$ 85"
                                   << "$ 85" << QStringList{"Total", "$ 85", "Total Pay", "$ 85"};
    // The Discount pair appears only when something is taken off: 50 - 20 leaves 30, and the three
    // amounts add up on the invoice.
    QTest::newRow("a discount") << sampleWith(50, 20) << "$ 50"
                                << "$ 30"
                                << QStringList{"Total", "$ 50", "Discount", "$ 20", "Total Pay", "$ 30"};
    QTest::newRow("discounted to nothing")
        << sampleWith(40, 40) << "$ 40"
        << "$ 0" << QStringList{"Total", "$ 40", "Discount", "$ 40", "Total Pay", "$ 0"};
    // The discount is held to the price: of 45 only 30 counts, so 30 - 30 = 0 is paid and neither
    // the page nor the invoice shows a negative amount.
    QTest::newRow("a discount above the price")
        << sampleWith(30, 45) << "$ 30"
        << "$ 0" << QStringList{"Total", "$ 30", "Discount", "$ 30", "Total Pay", "$ 0"};
    // Counts as 0 rather than raising the total to 55, and the Discount pair is left out.
    QTest::newRow("a negative discount is none")
        << sampleWith(50, -5) << "$ 50"
        << "$ 50" << QStringList{"Total", "$ 50", "Total Pay", "$ 50"};
    QTest::newRow("free") << sampleWith(0, 0) << "$ 0"
                          << "$ 0" << QStringList{"Total", "$ 0", "Total Pay", "$ 0"};
}

// The details page shows a record and downloads its invoice; both must tell the same amounts.
void TestInvoice::invoiceAgreesWithTheDetailsPage()
{
    QFETCH(AppointmentRecord, record);
    QFETCH(QString, pagePrice);
    QFETCH(QString, pagePaid);
    QFETCH(QStringList, invoiceLines);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import Orvane\nAppointmentDetailsScreen { width: 450; height: 900 }\n", QUrl());
    // The record is an initial property, so the page's bindings see it from the start. Being
    // declared last, the page is also destroyed before the component and the engine it depends on.
    std::unique_ptr<QObject> page(
        component.createWithInitialProperties({{QStringLiteral("record"), QVariant::fromValue(record)}}));
    QVERIFY2(page, qPrintable(component.errorString()));

    // Finds an item by its objectName and reads its text. A missing item gives "(no servicePrice)"
    // or the like, so the comparison fails with a readable reason instead of using a null pointer.
    const auto shown = [&page](const char *name) {
        auto *item = page->findChild<QObject *>(QLatin1String(name));
        return item ? item->property("text").toString() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    };
    QCOMPARE(shown("servicePrice"), pagePrice);
    QCOMPARE(shown("specialistPrice"), pagePrice);
    QCOMPARE(shown("priceValue"), pagePaid);

    // Taken from the page and not made here, so that the folder and settle set below apply to the
    // page's own download.
    auto *writer = page->property("invoice").value<InvoiceWriter *>();
    QVERIFY(writer);
    QTemporaryDir downloads;
    writer->setFolder(downloads.path());
    writer->setSettleMs(0); // the rows download one appointment one after another
    QVERIFY(QMetaObject::invokeMethod(page.get(), "downloadInvoice"));
    QVERIFY2(!writer->savedPath().isEmpty(), qPrintable(writer->message()));
    const QStringList lines = paymentLines(writer->savedPath());
    // Has to come before the lookups by index. A mismatch returns from the test, so beyond this
    // point lines has at least the four entries of the shortest row.
    QCOMPARE(lines, invoiceLines);
    // The invoice's first amount is the page's price and its last what the page says was paid.
    QCOMPARE(lines.at(1), pagePrice);
    QCOMPARE(lines.constLast(), pagePaid);
}

void TestInvoice::repeatedTapsMakeOneDownload_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<bool>("writable");
    // Taps alternate between this many cards of the same appointment (the hub shows three).
    QTest::addColumn<int>("cards");
    QTest::addColumn<QStringList>("messages");

    const QString start = QStringLiteral("Download Starting...");
    // The placeholder stays open here, because the folder is known only once the test has made its
    // temporary directory.
    const QString saved = QStringLiteral("Invoice saved as invoice-859685.pdf in %1");
    const QString failed =
        QStringLiteral("Could not save the invoice: the Downloads folder cannot be written.");
    QTest::newRow("past card") << start << true << 1 << QStringList{start, saved};
    // With three writers, taps 0 to 4 go to cards 0, 1, 2, 0 and 1, so a refusal has to reach
    // writers that haven't downloaded anything themselves.
    QTest::newRow("three past cards of one appointment") << start << true << 3 << QStringList{start, saved};
    // Without an opening text the outcome is the only message, so nothing waits behind it.
    QTest::newRow("details page, no opening message") << QString() << true << 1 << QStringList{saved};
    QTest::newRow("folder cannot be written") << start << false << 1 << QStringList{start, failed};
}

void TestInvoice::repeatedTapsMakeOneDownload()
{
    QFETCH(QString, opening);
    QFETCH(bool, writable);
    QFETCH(int, cards);
    QFETCH(QStringList, messages);

    QTemporaryDir base;
    const QString blocker = QDir(base.path()).filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A regular file in place of the folder makes the save fail without depending on permissions.
    const QString folder = writable ? QDir(base.path()).filePath(QStringLiteral("Downloads")) : blocker;
    for (QString &message : messages) {
        if (message.contains(QLatin1String("%1")))
            message = message.arg(QDir::toNativeSeparators(folder));
    }

    SnackQueue snacks;
    snacks.setDisplayMs(60000); // only a dismissal ends a message here
    snacks.setExitMs(10);
    QSignalSpy shown(&snacks, &SnackQueue::shown);
    std::vector<std::unique_ptr<InvoiceWriter>> writers;
    for (int i = 0; i < cards; ++i) {
        writers.push_back(std::make_unique<InvoiceWriter>());
        writers.back()->setFolder(folder);
        writers.back()->setSettleMs(0); // here only the messages hold taps back
    }
    const auto invoices = [&] {
        return writable ? QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files) : QStringList();
    };

    // Five quick taps: the first downloads, the others find its messages still up.
    QList<bool> answers;
    for (int tap = 0; tap < 5; ++tap)
        answers.append(writers.at(tap % cards)->download(&snacks, opening));
    // The first answer follows the save, so it is false for the blocked folder. The other four are
    // false in each row, because the first tap's messages are still up or waiting.
    QCOMPARE(answers, (QList<bool>{writable, false, false, false, false}));
    QCOMPARE(invoices(), writable ? QStringList{"invoice-859685.pdf"} : QStringList());
    // One message is up at a time: of start and saved, the first is shown and the second waits.
    // The refused taps must add nothing to either count.
    QCOMPARE(messagesOf(shown, snacks), QStringList{messages.constFirst()}
                                            << QStringList(messages.size() - 1, QStringLiteral("(waiting)")));

    // Once every message has gone a tap downloads again.
    while (snacks.showing() || snacks.pendingCount() > 0) {
        // Between two messages nothing is showing although one is still queued. Waiting for the
        // next to appear, or for the queue to run empty, keeps the loop from dismissing in that
        // gap.
        snacks.dismiss();
        QTRY_VERIFY(snacks.showing() || snacks.pendingCount() == 0);
    }
    QTRY_VERIFY(!snacks.showing());
    QCOMPARE(messagesOf(shown, snacks), messages);
    QTRY_VERIFY(!snacks.leaving()); // the last one has slid away
    shown.clear();
    // The last card is tapped, which with three cards isn't the one that downloaded first. Taps
    // must be free again for the whole appointment, not just for the writer that saved.
    QCOMPARE(writers.back()->download(&snacks, opening), writable);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(snacks.pendingCount(), messages.size() - 1);
    // The tag is made from the appointment id and not from a writer, which is how one card can
    // recognise messages caused by another.
    QVERIFY(snacks.holds(InvoiceWriter::snackTag(QStringLiteral("859685"))));
    if (writable)
        QCOMPARE(invoices(), (QStringList{"invoice-859685 (2).pdf", "invoice-859685.pdf"}));
}

void TestInvoice::oneDownloadPerSettle_data()
{
    QTest::addColumn<QString>("appointmentId"); // one per row: the settle outlives a row
    QTest::addColumn<int>("settleMs");
    QTest::addColumn<bool>("afterTheSettle"); // each tap waits for the settle to end
    QTest::addColumn<QStringList>("files");

    // Ten minutes is far longer than the five taps take, so the settle can't end in between and
    // only the first tap saves.
    QTest::newRow("five quick taps") << "100001" << 600000 << false << QStringList{"invoice-100001.pdf"};
    // The files are in entryList order, by name: the space before "(2)" sorts ahead of the dot in
    // ".pdf", so the file saved first comes last.
    QTest::newRow("each tap after the settle")
        << "100002" << 1 << true
        << QStringList{"invoice-100002 (2).pdf", "invoice-100002 (3).pdf", "invoice-100002 (4).pdf",
                       "invoice-100002 (5).pdf", "invoice-100002.pdf"};
}

// One download per appointment at a time, whichever of its writers is tapped, even once its
// messages are gone: taps within the settle after a download save and say nothing.
void TestInvoice::oneDownloadPerSettle()
{
    QFETCH(QString, appointmentId);
    QFETCH(int, settleMs);
    QFETCH(bool, afterTheSettle);
    QFETCH(QStringList, files);

    QTemporaryDir downloads;
    AppointmentRecord record = AppointmentRecord::sample();
    record.appointmentId = appointmentId;
    // A card and the details page of the same appointment.
    InvoiceWriter card;
    InvoiceWriter details;
    // Both writers get the same record, folder and settle. Taps alternate between them, so tap 1
    // on details has to be refused because of tap 0 on card.
    for (InvoiceWriter *writer : {&card, &details}) {
        writer->setFolder(downloads.path());
        writer->setRecord(record);
        writer->setSettleMs(settleMs);
    }
    SnackQueue snacks;
    snacks.setDisplayMs(60000);
    snacks.setExitMs(10);
    QSignalSpy shown(&snacks, &SnackQueue::shown);

    for (int tap = 0; tap < 5; ++tap) {
        // Waits for both writers, since the tap may go to either. The long limit allows for a slow
        // machine; the settle itself is 1 ms.
        if (afterTheSettle)
            QTRY_VERIFY_WITH_TIMEOUT(!card.busy() && !details.busy(), 30000);
        QCOMPARE((tap % 2 ? details : card).download(&snacks), tap == 0 || afterTheSettle);
        if (!afterTheSettle) {
            // Both must be busy although only card has downloaded: the settle belongs to the
            // appointment and not to one writer.
            QVERIFY(card.busy());
            QVERIFY(details.busy());
        }
        // Every message is dismissed: only the settle can hold the next tap back.
        while (snacks.showing() || snacks.pendingCount() > 0) {
            snacks.dismiss();
            QTRY_VERIFY(snacks.showing() || snacks.pendingCount() == 0);
        }
    }
    QCOMPARE(QDir(downloads.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files), files);
    QStringList messages;
    for (const QString &file : files) {
        messages.append(QStringLiteral("Invoice saved as %1 in %2")
                            .arg(file, QDir::toNativeSeparators(QDir(downloads.path()).absolutePath())));
    }
    // The expected texts follow the files' name order, while the shown ones follow the order of
    // saving, so both lists are sorted before they are compared.
    std::sort(messages.begin(), messages.end());
    QStringList said = messagesOf(shown, snacks);
    std::sort(said.begin(), said.end());
    QCOMPARE(said, messages);
}

void TestInvoice::namesNeverOverwrite()
{
    QTemporaryDir downloads;
    // A file of the user's under the first name stays as it was.
    {
        QFile mine(QDir(downloads.path()).filePath(QStringLiteral("invoice-859685.pdf")));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
    }
    InvoiceWriter writer;
    writer.setFolder(downloads.path());
    QStringList names;
    // The same writer saves three times, so it has to look at the folder anew each time and can't
    // reuse the name it found before.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(writer.save());
        names.append(QFileInfo(writer.savedPath()).fileName());
    }
    QCOMPARE(names,
             (QStringList{QStringLiteral("invoice-859685 (2).pdf"), QStringLiteral("invoice-859685 (3).pdf"),
                          QStringLiteral("invoice-859685 (4).pdf")}));
    QVERIFY(writer.message().startsWith(QStringLiteral("Invoice saved as invoice-859685 (4).pdf in ")));
    QCOMPARE(readAll(QDir(downloads.path()).filePath(QStringLiteral("invoice-859685.pdf"))),
             QByteArray("mine"));
    for (const QString &name : names)
        QVERIFY(readAll(QDir(downloads.path()).filePath(name)).startsWith("%PDF"));
}

void TestInvoice::fileNames_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("name");

    QTest::newRow("first") << 1 << "invoice-859685.pdf";
    QTest::newRow("second") << 2 << "invoice-859685 (2).pdf";
    QTest::newRow("tenth") << 10 << "invoice-859685 (10).pdf";
}

void TestInvoice::fileNames()
{
    QFETCH(int, n);
    QFETCH(QString, name);
    QCOMPARE(InvoiceWriter::fileName(QStringLiteral("859685"), n), name);
}

void TestInvoice::unwritableFolder_data()
{
    QTest::addColumn<QString>("kind");

    // A file where the folder should be stops even root.
    QTest::newRow("a file in the way") << "file";
    QTest::newRow("below a file") << "below file";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("no folder at all") << "empty";
}

void TestInvoice::unwritableFolder()
{
    QFETCH(QString, kind);

    QTemporaryDir base;
    const QString blocker = QDir(base.path()).filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QString folder;
    if (kind == QLatin1String("file")) {
        folder = blocker;
    } else if (kind == QLatin1String("below file")) {
        folder = blocker + QStringLiteral("/downloads");
    } else if (kind == QLatin1String("read-only")) {
        folder = QDir(base.path()).filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        // Permission bits don't stop every user, so a trial write decides. Where it succeeds the
        // row would prove nothing, and the folder is made writable again before the skip.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user writes into read-only folders (root)");
        }
    }

    InvoiceWriter writer;
    writer.setFolder(folder);
    QSignalSpy saved(&writer, &InvoiceWriter::saved);
    QVERIFY(!writer.save());
    // A failed save still sends the signal once, with savedPath() empty and the reason in
    // message().
    QCOMPARE(saved.size(), 1);
    QVERIFY(writer.savedPath().isEmpty());
    QCOMPARE(writer.message(),
             QStringLiteral("Could not save the invoice: the Downloads folder cannot be written."));
    // Nothing else changed: the file in the way is as it was and no invoice lies around.
    QCOMPARE(QFileInfo(blocker).size(), 0);
    QVERIFY(QFileInfo(blocker).isFile());
    if (kind == QLatin1String("read-only")) {
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        // Makes the folder writable again before base is destroyed and its tree removed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void TestInvoice::missingFolderIsMade()
{
    QTemporaryDir base;
    const QString folder = QDir(base.path()).filePath(QStringLiteral("Downloads/new"));
    InvoiceWriter writer;
    writer.setFolder(folder);
    QVERIFY(writer.save());
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("invoice-859685.pdf"))));
}

// A name taken by anything moves the invoice on to the next free name, and what has the name
// is left exactly as it was.
void TestInvoice::takenNamesAreSkipped_data()
{
    QTest::addColumn<QStringList>("taken"); // what holds the first names, in order
    QTest::addColumn<QString>("saved");
    const QString second = QStringLiteral("invoice-859685 (2).pdf");
    QTest::newRow("file") << QStringList{"file"} << second;
    QTest::newRow("link to a file") << QStringList{"link"} << second;
    // QFile::exists() is false for a link whose target is missing, so a check by existence alone
    // would take this name as free.
    QTest::newRow("dangling link") << QStringList{"dangling"} << second;
    QTest::newRow("folder") << QStringList{"folder"} << second;
    QTest::newRow("link to a folder") << QStringList{"folderLink"} << second;
    QTest::newRow("dangling link, then a folder")
        << QStringList{"dangling", "folder"} << QStringLiteral("invoice-859685 (3).pdf");
    QTest::newRow("every kind") << QStringList{"file", "dangling", "folder", "link", "folderLink"}
                                << QStringLiteral("invoice-859685 (6).pdf");
}

void TestInvoice::takenNamesAreSkipped()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, saved);
    QTemporaryDir base;
    QDir folder(base.path());
    // The link targets sit one level down, where they take up none of the invoice names and can be
    // checked for changes afterwards.
    QVERIFY(folder.mkpath(QStringLiteral("elsewhere/target folder")));
    const QString target = folder.filePath(QStringLiteral("elsewhere/target.txt"));
    {
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("the target");
    }
    // What each name holds, to be found again unchanged.
    struct Held {
        QString path;
        QString kind;
    };
    QList<Held> held;
    for (int i = 0; i < taken.size(); ++i) {
        // fileName() counts from 1, so the first entry takes the plain name and the second takes
        // "(2)".
        const QString path = folder.filePath(InvoiceWriter::fileName(QStringLiteral("859685"), i + 1));
        const QString &kind = taken.at(i);
        if (kind == QLatin1String("file")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("an earlier invoice");
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("nothing here")), path));
        } else if (kind == QLatin1String("folder")) {
            // The inner folder is a marker: if it is still there at the end, the folder wasn't
            // cleared or replaced.
            QVERIFY(folder.mkpath(path + QStringLiteral("/inside")));
        } else if (kind == QLatin1String("folderLink")) {
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("elsewhere/target folder")), path));
        }
        held.append({path, kind});
    }

    InvoiceWriter writer;
    writer.setFolder(base.path());
    QVERIFY2(writer.save(), qPrintable(writer.message()));
    QCOMPARE(QFileInfo(writer.savedPath()).fileName(), saved);
    QVERIFY(writer.message().startsWith(QStringLiteral("Invoice saved as %1").arg(saved)));
    QFile pdf(writer.savedPath());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");

    for (const Held &h : held) {
        const QFileInfo info(h.path);
        if (h.kind == QLatin1String("file")) {
            QVERIFY(!info.isSymLink());
            QFile f(h.path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("an earlier invoice"));
        } else if (h.kind == QLatin1String("link")) {
            QVERIFY(info.isSymLink());
            QCOMPARE(info.symLinkTarget(), target);
        } else if (h.kind == QLatin1String("dangling")) {
            QVERIFY(info.isSymLink());
            // exists() follows the link, so false means that nothing was written through it to the
            // missing target. The link itself is confirmed above.
            QVERIFY(!info.exists());
        } else if (h.kind == QLatin1String("folder")) {
            QVERIFY(info.isDir() && !info.isSymLink());
            QCOMPARE(QDir(h.path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("inside")});
        } else if (h.kind == QLatin1String("folderLink")) {
            QVERIFY(info.isSymLink());
            // An invoice written through the link into the folder would show up here.
            QVERIFY(QDir(info.symLinkTarget()).isEmpty());
        }
    }
    {
        QFile t(target);
        QVERIFY(t.open(QIODevice::ReadOnly));
        QCOMPARE(t.readAll(), QByteArray("the target"));
    }
}

void TestInvoice::folderFromTheEnvironment()
{
    QTemporaryDir base;
    qputenv(InvoiceWriter::kFolderVariable, base.path().toLocal8Bit());
    // The writer is a temporary made after the variable is set. The checks below need new ones,
    // made after the removal, to see the fallback folder.
    QCOMPARE(InvoiceWriter().folder(), base.path());
    qunsetenv(InvoiceWriter::kFolderVariable);
    QVERIFY(InvoiceWriter().folder() != base.path());
    QVERIFY(!InvoiceWriter().folder().isEmpty());
}

void TestInvoice::renderedPage_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QColor>("colour");

    // Two probes near opposite corners test the coloured bands, and two further in test the white
    // areas, so a band that is missing or too tall changes a pixel.
    const QSizeF page = InvoiceWriter::pageSize();
    QTest::newRow("pink header band") << QPointF(page.width() - 10, 10) << orvane::Style::colorPrimary();
    QTest::newRow("white logo card corner inside") << QPointF(60, 26) << QColor(Qt::white);
    QTest::newRow("white body") << QPointF(page.width() / 2, page.height() - 80) << QColor(Qt::white);
    QTest::newRow("purple footer band") << QPointF(10, page.height() - 10) << orvane::Style::colorAccent();
}

void TestInvoice::renderedPage()
{
    QFETCH(QPointF, at);
    QFETCH(QColor, colour);

    const qreal scale = 2;
    // The page is drawn straight to an image from a record, so no folder, file or writer object is
    // involved. At scale 2 a point 10 units from an edge is 20 pixels from it.
    const QImage page = InvoiceWriter::render(Invoice::from(AppointmentRecord::sample()), scale);
    QCOMPARE(page.size(), (InvoiceWriter::pageSize() * scale).toSize());
    QCOMPARE(page.pixelColor((at * scale).toPoint()).rgb(), colour.rgb());
    if (qEnvironmentVariableIsSet("ORVANE_INVOICE_PNG"))
        page.save(qEnvironmentVariable("ORVANE_INVOICE_PNG"));
}

QTEST_MAIN(TestInvoice)
#include "tst_invoice.moc"
