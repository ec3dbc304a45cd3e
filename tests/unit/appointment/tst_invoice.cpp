/*
 * Writes invoices with InvoiceWriter into temporary folders and checks the PDF, the chosen file
 * names, the reported messages and the rendered pixels. PdfText parses the finished bytes back
 * into lines, so the content checks look at the file itself and not at the writer's state. The
 * application is started once, before the first test; each test that saves then makes its own
 * folder and writer. A function ending in _data fills the rows for the slot named before the
 * suffix, which runs once per row.
 */
#include "app/app_setup.h"
#include "ui/appointment/invoice_writer.h"
#include "values/style.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using orvane::Invoice;
using orvane::InvoiceWriter;

namespace {

// Just enough of a PDF reader to get the words a viewer would show: inflate the streams,
// read the fonts' ToUnicode maps and decode the glyph codes of every text block.
class PdfText {
public:
    // Splits the file at each "N 0 obj ... endobj" and stores the body under N, so that a
    // reference such as "12 0 R" becomes a plain lookup. Generation numbers other than 0 aren't
    // matched.
    explicit PdfText(const QByteArray &pdf)
    {
        static const QRegularExpression object(QStringLiteral("(\\d+) 0 obj(.*?)endobj"),
                                               QRegularExpression::DotMatchesEverythingOption);
        // Latin-1 pairs every byte with one character, so binary stream data passes through the
        // QString and back unchanged.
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
        // The lookahead (?!s) keeps the /Pages tree node out: a document with one page and one
        // tree node gives 1, not 2.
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
        // The filled capture tells the token: 1 for a font switch such as "/F11 12 Tf", 2 for
        // shown glyphs such as "<00240025> Tj", 3 for BT or ET. Tokens come in stream order, so
        // glyphs are decoded with the font set last.
        static const QRegularExpression token(
            QStringLiteral("/(\\w+)\\s+[\\d.]+\\s+Tf|<([0-9A-Fa-f]+)>\\s*Tj|\\b(BT|ET)\\b"));
        for (const Object &obj : m_objects) {
            if (!obj.stream.contains("Tj"))
                continue;
            QHash<quint32, QString> cmap;
            QString line;
            for (auto it = token.globalMatch(QString::fromLatin1(obj.stream)); it.hasNext();) {
                const auto m = it.next();
                if (!m.captured(1).isEmpty()) {
                    cmap = toUnicodeOf(m.captured(1));
                } else if (!m.captured(2).isEmpty()) {
                    const QString hex = m.captured(2);
                    // Codes are four hex digits wide, so "00240025" is read as 0x24 and 0x25. A
                    // code that the current font's map lacks becomes "?".
                    for (int i = 0; i + 4 <= hex.size(); i += 4)
                        line += cmap.value(hex.mid(i, 4).toUInt(nullptr, 16), QStringLiteral("?"));
                } else if (m.captured(3) == QLatin1String("ET")) {
                    lines.append(line.simplified());
                    line.clear();
                }
            }
        }
        return lines;
    }

private:
    // dict holds the text before "stream", or the whole body if the object has no stream. stream
    // is stored already inflated when the dictionary names /FlateDecode.
    struct Object {
        QByteArray dict;
        QByteArray stream;
    };

    static QByteArray inflate(const QByteArray &zlib)
    {
        // qUncompress wants the expected size in front; a generous guess is enough.
        QByteArray framed(4, '\0');
        // The size header is big-endian, so the loop writes the highest byte first. 1000
        // compressed bytes give 17024, or 0x4280, framed as 00 00 42 80.
        const quint32 guess = quint32(zlib.size()) * 16 + 1024;
        for (int i = 0; i < 4; ++i)
            framed[i] = char((guess >> (24 - 8 * i)) & 0xff);
        return qUncompress(framed + zlib);
    }

    // The glyph-to-text map of a font resource ("F11"), read from its ToUnicode stream.
    [[nodiscard]] QHash<quint32, QString> toUnicodeOf(const QString &resource) const
    {
        // Takes two hops: a dictionary maps the resource name to a font object, and the font's
        // dictionary names its /ToUnicode stream. The first object where both hops succeed ends
        // the search. If none does, the map stays empty and the text decodes to "?".
        QHash<quint32, QString> map;
        const QRegularExpression ref(QStringLiteral("/%1\\s+(\\d+) 0 R").arg(resource));
        static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+) 0 R"));
        for (const Object &obj : m_objects) {
            const auto font = ref.match(QString::fromLatin1(obj.dict));
            if (!font.hasMatch())
                continue;
            const auto cmapRef = toUnicode.match(QString::fromLatin1(m_objects.value(font.captured(1).toInt()).dict));
            if (!cmapRef.hasMatch())
                continue;
            readCmap(QString::fromLatin1(m_objects.value(cmapRef.captured(1).toInt()).stream), map);
            break;
        }
        return map;
    }

    // Turns groups of four hex digits into UTF-16 units. One glyph may map to several, as a
    // ligature does: "00660069" becomes "fi".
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
                    // The text advances with the code: <0003> <0005> <0041> maps 3, 4 and 5 to A,
                    // B and C.
                    const ushort first = m.captured(3).toUShort(nullptr, 16);
                    for (quint32 code = lo; code <= hi; ++code)
                        map.insert(code, QChar(ushort(first + code - lo)));
                } else {
                    quint32 code = lo;
                    // With a bracketed list each code takes the next item instead, and the loop
                    // stops at whichever ends first, the list or the range.
                    for (auto items = hexItem.globalMatch(m.captured(4)); items.hasNext() && code <= hi; ++code)
                        map.insert(code, unit(items.next().captured(1)));
                }
            }
        }
    }

    // Keyed by object number, which is also the order in which lines() visits the streams. If a
    // number occurs twice, the later body replaces the earlier one.
    QMap<int, Object> m_objects;
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestInvoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pdfHoldsTheAppointment();
    void namesNeverOverwrite();
    void fileNames_data();
    void fileNames();
    void unwritableFolder_data();
    void unwritableFolder();
    void missingFolderIsMade();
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
    QCOMPARE(writer.message(), QStringLiteral("Invoice saved as invoice-859685.pdf"));

    const QByteArray pdf = readAll(writer.savedPath());
    QVERIFY(pdf.startsWith("%PDF-1."));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // The cross-reference table is where the trailer says it is.
    const int startxref = pdf.lastIndexOf("startxref");
    QVERIFY(startxref > 0);
    // 9 is the length of "startxref"; the line after it is the table's byte offset in decimal.
    // Text that isn't a number gives 0, where "%PDF" stands, so the comparison below fails.
    const int xrefAt = pdf.mid(startxref + 9).trimmed().split('\n').first().trimmed().toInt();
    QCOMPARE(pdf.mid(xrefAt, 4), QByteArray("xref"));

    const PdfText text(pdf);
    QCOMPARE(text.pageCount(), 1);
    const QStringList lines = text.lines();
    const QString all = lines.join(QLatin1Char('\n'));
    // Each string must equal a whole text block, so "Total Pay" can't stand in for "Total". The
    // amounts belong together: 50 - 20 = 30.
    for (const QString &expected : {QStringLiteral("Orvane salon"), QStringLiteral("Invoice"),
                                    QStringLiteral("859685"), QStringLiteral("13 Mar 1996, 10:30 PM"),
                                    QStringLiteral("Hair Color"), QStringLiteral("Nils Varrow"),
                                    QStringLiteral("Total"), QStringLiteral("$ 50"), QStringLiteral("Discount"),
                                    QStringLiteral("$ 20"), QStringLiteral("Total Pay"), QStringLiteral("$ 30")})
        QVERIFY2(lines.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + all));
    // The salon's logo is drawn on the page.
    QVERIFY(pdf.contains("/Subtype /Image"));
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
    // The plain name is taken, so three saves must give (2), (3) and (4). Each save has to notice
    // the file that the one before it left.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(writer.save());
        names.append(QFileInfo(writer.savedPath()).fileName());
    }
    QCOMPARE(names, (QStringList{QStringLiteral("invoice-859685 (2).pdf"), QStringLiteral("invoice-859685 (3).pdf"),
                                 QStringLiteral("invoice-859685 (4).pdf")}));
    QCOMPARE(writer.message(), QStringLiteral("Invoice saved as invoice-859685 (4).pdf"));
    QCOMPARE(readAll(QDir(downloads.path()).filePath(QStringLiteral("invoice-859685.pdf"))), QByteArray("mine"));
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
    // The path runs through a regular file, so no folder can be created there.
    QTest::newRow("below a file") << "below file";
    QTest::newRow("read-only folder") << "read-only";
    // Matches no branch in unwritableFolder(), which leaves the folder name unset.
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
        // Some users aren't bound by the permission bits, so a real write decides. If it succeeds,
        // the probe is removed, the write bit is put back and the row is skipped, because the save
        // would succeed as well.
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
    // The signal is expected on failure too, so a listener has to look at savedPath() or message()
    // to learn the outcome.
    QCOMPARE(saved.size(), 1);
    QVERIFY(writer.savedPath().isEmpty());
    QCOMPARE(writer.message(), QStringLiteral("Could not save the invoice: the Downloads folder cannot be written."));
    // Nothing else changed: the file in the way is as it was and no invoice lies around.
    QCOMPARE(QFileInfo(blocker).size(), 0);
    QVERIFY(QFileInfo(blocker).isFile());
    if (kind == QLatin1String("read-only")) {
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        // Puts the write bit back before base goes out of scope and deletes its tree.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void TestInvoice::missingFolderIsMade()
{
    QTemporaryDir base;
    // Neither "Downloads" nor "new" exists yet, so the save has to create the whole path and not
    // just its last folder.
    const QString folder = QDir(base.path()).filePath(QStringLiteral("Downloads/new"));
    InvoiceWriter writer;
    writer.setFolder(folder);
    QVERIFY(writer.save());
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("invoice-859685.pdf"))));
}

void TestInvoice::folderFromTheEnvironment()
{
    QTemporaryDir base;
    qputenv(InvoiceWriter::kFolderVariable, base.path().toLocal8Bit());
    // Each check builds a fresh writer. This one is made while the variable is set; the two below
    // are made after its removal and must fall back to some other, non-empty folder.
    QCOMPARE(InvoiceWriter().folder(), base.path());
    qunsetenv(InvoiceWriter::kFolderVariable);
    QVERIFY(InvoiceWriter().folder() != base.path());
    QVERIFY(!InvoiceWriter().folder().isEmpty());
}

void TestInvoice::renderedPage_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QColor>("colour");

    // Points are in page units, and those near the right or bottom edge are measured from the page
    // size, so they keep their distance from the edge if the page changes.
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
    // The scale multiplies both the image size and the probe point: (60, 26) is looked up at pixel
    // (120, 52).
    const QImage page = InvoiceWriter::render(Invoice::sample(), scale);
    QCOMPARE(page.size(), (InvoiceWriter::pageSize() * scale).toSize());
    // Comparing rgb() values reduces both colours to 8 bits per channel, so a difference in colour
    // spec or finer precision doesn't count.
    QCOMPARE(page.pixelColor((at * scale).toPoint()).rgb(), colour.rgb());
    // Set the variable to a file path to look at the page. The rows share that path, and a row
    // gets here only after its checks have passed.
    if (qEnvironmentVariableIsSet("ORVANE_INVOICE_PNG"))
        page.save(qEnvironmentVariable("ORVANE_INVOICE_PNG"));
}

QTEST_MAIN(TestInvoice)
#include "tst_invoice.moc"
