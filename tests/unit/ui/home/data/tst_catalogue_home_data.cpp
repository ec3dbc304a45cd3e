/*
 * Checks the path from catalogue text to what the home screens show, against real files and Qt's
 * global thread pool. JSON bytes go through readJson into CBOR values, decodeHomeDocument turns
 * those into HomeLists, and the controllers load that off the UI thread and fill their list
 * models. Tests of the lower layers pass bytes straight in, while those of the controllers write a
 * fixture file, call dummyDataLoad and wait for loadFinished. The catalogue path, the kept file
 * texts, the message handler and the thread pool are shared by the whole process, so tests that
 * change the path or the handler put it back.
 */
#include "ui/home/arrival_list_controller.h"
#include "ui/home/dashboard_controller.h"
#include "ui/home/data/catalogue_option.h"
#include "ui/home/data/home_document.h"
#include "ui/home/data/json_reader.h"
#include "ui/home/data/scalar_text.h"
#include "ui/home/data/service_record.h"
#include "ui/home/specialist_list_controller.h"

#include <QAbstractItemModelTester>
#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>

#include <cmath>
#include <limits>
#include <memory>

using namespace orvane;

namespace {

// A document with the four keys; pieces are replaced per test.
QByteArray document(const QByteArray &category = R"([])", const QByteArray &banner = R"([])",
                    const QByteArray &specialist = R"([])", const QByteArray &arrival = R"([])")
{
    // Arguments are pasted in as raw JSON, neither quoted nor checked, so a test can put a string,
    // null or an object where an array belongs. A key left at its default is an empty array, which
    // decodes without fault.
    return R"({"category": )" + category + R"(, "banner": )" + banner + R"(, "hair_specialist": )" +
           specialist + R"(, "arrival": )" + arrival + "}";
}

// Record i is "Arrival i" with price 10 + i, so a test can tell from a title or price which row it
// got: row 1 has price 11. With n = 0 the result is an empty array, not an empty text.
QByteArray arrivals(int n)
{
    QJsonArray a;
    for (int i = 0; i < n; ++i)
        a.append(QJsonObject{{"img", QString("a%1.jpg").arg(i)},
                             {"title", QString("Arrival %1").arg(i)},
                             {"price", 10 + i},
                             {"discount", 5}});
    return QJsonDocument(a).toJson(QJsonDocument::Compact);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, all on one object, and a slot
// whose name ends in _data supplies the rows for the slot named without it. Process-wide settings
// left behind by one test are therefore seen by the tests after it.
class TstHomeData : public QObject {
    Q_OBJECT

private:
    // Holds every fixture and is removed with its files when the test object is destroyed, so no
    // test needs to delete what it wrote.
    QTemporaryDir m_dir;
    // Raised before use, so the first fixture is home_1.json and no path is handed out twice.
    int m_fileNo = 0;

    // Each fixture gets its own path: read texts are kept for the life of the process.
    QString writeFixture(const QByteArray &text)
    {
        QString path = m_dir.filePath(QString("home_%1.json").arg(++m_fileNo));
        QFile f(path);
        // QVERIFY leaves a failed test with a bare return, which does not fit a helper that
        // returns a path; qFatal ends the whole run instead.
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        // The file is closed, and its buffer flushed, when f goes out of scope on return, so the
        // caller can read the full text at once.
        f.write(text);
        return path;
    }

private slots:
    // The text follows how the number was written, not just its value: 45 and 45.0 are equal as
    // numbers but must give different texts. Strings pass through untouched, including the
    // trailing space in the price row.
    void scalarText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole number") << QByteArray("45") << "45";
        QTest::newRow("real with zero fraction") << QByteArray("45.0") << "45.0";
        QTest::newRow("real") << QByteArray("45.5") << "45.5";
        QTest::newRow("string of digits") << QByteArray(R"("30")") << "30";
        QTest::newRow("string as written") << QByteArray(R"("$ 30.00 ")") << "$ 30.00 ";
        QTest::newRow("zero") << QByteArray("0") << "0";
        QTest::newRow("real zero") << QByteArray("0.0") << "0.0";
        QTest::newRow("negative real") << QByteArray("-1.25") << "-1.25";
        // 0.1 has no exact binary form; the expected text is the shortest one that reads back as
        // the same double, not a long run of digits.
        QTest::newRow("shortest digits") << QByteArray("0.1") << "0.1";
        QTest::newRow("trailing zeros dropped") << QByteArray("12.50") << "12.5";
        // An exponent makes the number a real even when its value is whole, so the text ends in
        // ".0" like that of 45.0, unlike that of 45.
        QTest::newRow("exponent, whole value") << QByteArray("1e2") << "100.0";
        // This row and the next two fix where plain digits give way to an exponent: 0.000001 is
        // still written out, 1e-7 is not, and a large exponent carries a plus sign.
        QTest::newRow("small real") << QByteArray("0.000001") << "0.000001";
        QTest::newRow("tiny real") << QByteArray("1e-7") << "1e-7";
        QTest::newRow("huge real") << QByteArray("1.5e21") << "1.5e+21";
        // This is 2 to the power 53 plus 1, which a double cannot hold. The row passes only if
        // whole numbers stay integers the whole way; a detour through double would end in 2.
        QTest::newRow("large whole number") << QByteArray("9007199254740993") << "9007199254740993";
        QTest::newRow("true") << QByteArray("true") << "true";
        QTest::newRow("null") << QByteArray("null") << "null";
        // Arrays and objects give an empty text rather than their JSON source, so nested data
        // cannot turn up as a price.
        QTest::newRow("array has no text") << QByteArray("[1]") << "";
        QTest::newRow("object has no text") << QByteArray(R"({"a":1})") << "";
    }

    // The text form must survive decoding: read each value through the document reader.
    void scalarText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        const auto doc = readJson("{\"v\": " + json + "}");
        QVERIFY(doc.has_value());
        // The namespace is spelt out because inside this class the plain name finds the test slot,
        // which hides the free function.
        QCOMPARE(orvane::scalarText(doc->toMap().value(QLatin1String("v"))), expected);
    }

    void scalarTextOfMissingField()
    {
        // Looking up an absent key in a QCborMap gives an undefined value, which must come out as
        // empty text. QCOMPARE treats a null and an empty QString as equal, so either form passes.
        QCOMPARE(orvane::scalarText(QCborMap().value(QLatin1String("fees"))), QString());
    }

    // Each row is one text the reader must refuse as a whole. The literal for the stray
    // continuation byte is split after \x80 because a C++ hex escape takes in every hex digit that
    // follows, and the letter b is one.
    void readerRejects_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("trailing comma") << QByteArray(R"({"a": [1, 2,]})");
        QTest::newRow("unterminated string") << QByteArray("{\"a\": \"b}");
        // The reader receives a backslash followed by x here, which is not among JSON's escapes;
        // the doubled backslash is C++ spelling.
        QTest::newRow("bad escape") << QByteArray("[\"\\x\"]");
        QTest::newRow("short unicode escape") << QByteArray("[\"\\u12\"]");
        QTest::newRow("raw newline in string") << QByteArray("[\"a\nb\"]");
        QTest::newRow("leading zero") << QByteArray("[01]");
        QTest::newRow("bare fraction") << QByteArray("[.5]");
        QTest::newRow("dangling point") << QByteArray("[1.]");
        QTest::newRow("dangling exponent") << QByteArray("[1e]");
        QTest::newRow("lone minus") << QByteArray("[-]");
        QTest::newRow("single quotes") << QByteArray("{'a': 1}");
        QTest::newRow("unquoted key") << QByteArray("{a: 1}");
        QTest::newRow("two values") << QByteArray("{} {}");
        QTest::newRow("misspelt literal") << QByteArray("[nul]");
        // The brackets balance, so nesting depth is the one thing wrong with this text. A limit
        // keeps hostile or broken input from using up the stack or memory through nesting alone.
        QTest::newRow("too deep") << QByteArray(300, '[') + QByteArray(300, ']');
        // Text that is not valid UTF-8 must not be read as something else.
        QTest::newRow("stray continuation byte") << QByteArray("[\"a\x80"
                                                               "b\"]");
        QTest::newRow("truncated sequence") << QByteArray("[\"a\xC3\"]");
        QTest::newRow("truncated at the end") << QByteArray("[\"a\xE2\x82");
        // A decoder that merely joins the payload bits of C0 AF gets 2F, a slash. UTF-8 allows
        // just the shortest form, so both this and the three-byte spelling of the same character
        // are refused.
        QTest::newRow("overlong slash") << QByteArray("[\"\xC0\xAF\"]");
        QTest::newRow("overlong three bytes") << QByteArray("[\"\xE0\x80\xAF\"]");
        // ED A0 80 would decode to U+D800, half of a UTF-16 pair, which has no place in UTF-8.
        QTest::newRow("encoded surrogate") << QByteArray("[\"\xED\xA0\x80\"]");
        // The payload bits give 0x110000, one past the last code point; the highest valid one is
        // accepted in readerAcceptsWellFormedUtf8.
        QTest::newRow("above U+10FFFF") << QByteArray("[\"\xF4\x90\x80\x80\"]");
        QTest::newRow("byte FF") << QByteArray("[\"\xFF\"]");
        // Keys go through the same UTF-8 check as values.
        QTest::newRow("invalid key") << QByteArray("{\"\xC3\": 1}");
        QTest::newRow("lone high surrogate") << QByteArray("[\"\\ud83d\"]");
        QTest::newRow("lone low surrogate") << QByteArray("[\"\\udc87x\"]");
        QTest::newRow("high surrogate then letter") << QByteArray("[\"\\ud83d\\u0041\"]");
        QTest::newRow("two high surrogates") << QByteArray("[\"\\ud83d\\ud83d\"]");
        // A byte order mark is accepted as the very first bytes of the text. After a space it is
        // an unexpected character like any other.
        QTest::newRow("mark after the start") << QByteArray(" \xEF\xBB\xBF[]");
    }

    void readerRejects()
    {
        QFETCH(QByteArray, text);
        QString error;
        // A refusal has two parts that callers rely on: no value comes back, and the error text is
        // filled in so a warning can give the reason.
        QVERIFY(!readJson(text, &error).has_value());
        QVERIFY(!error.isEmpty());
    }

    void readerDecodes()
    {
        // Escapes are spelt out without raw strings: moc misreads backslashes in those.
        const QByteArray text = "{\"s\": \"first\", \"u\": \"\xC3\xBCn\xC3\xAF\", "
                                "\"n\": [0, -0.5, 2E+2, 1e-2, true, false, null, {}, []], \"s\": \"last\"}";
        const auto v = readJson(text);
        QVERIFY(v.has_value());
        const QCborMap m = v->toMap();
        // Four members are written but "s" appears twice, so three remain, and the check below
        // shows that the later value won.
        QCOMPARE(m.size(), 3);
        QCOMPARE(m.value(QLatin1String("s")).toString(), QString("last"));
        QCOMPARE(m.value(QLatin1String("u")).toString(), QString::fromUtf8("\xC3\xBCn\xC3\xAF"));
        const QCborArray n = m.value(QLatin1String("n")).toArray();
        // 0 has neither fraction nor exponent and stays an integer, while 2E+2 further down must
        // be a double although its value is the whole number 200. scalarText depends on this
        // difference.
        QVERIFY(n.at(0).isInteger());
        QCOMPARE(n.at(1).toDouble(), -0.5);
        QVERIFY(n.at(2).isDouble());
        QCOMPARE(n.at(2).toDouble(), 200.0);
        QCOMPARE(n.at(3).toDouble(), 0.01);
        QVERIFY(n.at(4).isTrue() && n.at(5).isFalse() && n.at(6).isNull());
        QVERIFY(n.at(7).isMap() && n.at(8).isArray());

        const auto escapes = readJson("[\"caf\\u00e9 \\ud83d\\udc87 \\\"q\\\" \\\\ \\/ \\b\\f\\n\\r\\t\"]");
        QVERIFY(escapes.has_value());
        QCOMPARE(escapes->toArray().at(0).toString(),
                 QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x92\x87 \"q\" \\ / \b\f\n\r\t"));
    }

    void readerAcceptsWellFormedUtf8()
    {
        // The leading EF BB BF is skipped and must not become part of the first key. The strings
        // hold values that are unusual but legal: U+FFFF as bytes and as an escape, U+0000, and
        // the pair for U+10FFFF, the last code point.
        const QByteArray text =
            "\xEF\xBB\xBF{\"k\xC3\xA9y\": [\"\xE2\x82\xAC \xF0\x9F\x92\x87 \xEF\xBF\xBF\", "
            "\"\\u0000\\uffff\\udbff\\udfff\"]}";
        QString error;
        const auto v = readJson(text, &error);
        QVERIFY2(v.has_value(), qPrintable(error));
        const QCborArray a = v->toMap().value(QString::fromUtf8("k\xC3\xA9y")).toArray();
        QCOMPARE(a.at(0).toString(), QString::fromUtf8("\xE2\x82\xAC \xF0\x9F\x92\x87 \xEF\xBF\xBF"));
        // The expected text is put together from single UTF-16 units because a C string literal
        // would end at the U+0000. The last character stays as two units, as QString stores it.
        QCOMPARE(a.at(1).toString(), QString(QChar(0)) + QChar(0xffff) + QChar(0xdbff) + QChar(0xdfff));
    }

    // A number out of range is still well-formed JSON, so the reader accepts it and yields
    // infinity or zero. Refusing it as a price or rating is left to the record layer, which
    // impossibleValues covers.
    void readerNumberRange_data()
    {
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<double>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("overflow") << QByteArray("1e400") << inf;
        QTest::newRow("negative overflow") << QByteArray("-1e400") << -inf;
        // This is 10 to the power 400 written out, with a fraction so that it counts as a real. It
        // overflows through its digits, without an exponent.
        QTest::newRow("overflow by digits") << QByteArray("1" + QByteArray(400, '0') + ".5") << inf;
        // The exponent does not fit an int, so it must saturate. If it wrapped round, the result
        // could be any finite number.
        QTest::newRow("huge exponent") << QByteArray("2e99999999999999999999") << inf;
        QTest::newRow("underflow") << QByteArray("1e-400") << 0.0;
        QTest::newRow("underflow with digits") << QByteArray("123.45e-500") << 0.0;
        // The value is about 1.2e-316, below the normal range but not zero. Giving up on seeing an
        // exponent of -320, without counting the five digits before it, would wrongly yield 0.
        QTest::newRow("large digits, small exponent") << QByteArray("12345e-320") << 12345e-320;
        QTest::newRow("smallest subnormal") << QByteArray("5e-324") << 5e-324;
        QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << 1.7976931348623157e308;
        // This is 2 to the power 64, too large for a signed 64-bit integer. It must become a
        // double, not wrap or fail.
        QTest::newRow("whole number beyond 64 bits")
            << QByteArray("18446744073709551616") << 18446744073709551616.0;
    }

    void readerNumberRange()
    {
        QFETCH(QByteArray, literal);
        QFETCH(double, expected);
        QString error;
        // The 1 after the literal shows that the reader stopped exactly where the number ends and
        // went on with the array.
        const auto v = readJson("[" + literal + ", 1]", &error);
        QVERIFY2(v.has_value(), qPrintable(error));
        const QCborValue n = v->toArray().at(0);
        QVERIFY(n.isDouble());
        QCOMPARE(n.toDouble(), expected);
        // The sign is checked apart from the value, so a negative overflow has to stay negative.
        QCOMPARE(std::signbit(n.toDouble()), literal.startsWith('-'));
        QCOMPARE(v->toArray().at(1).toInteger(), 1);
    }

    // Impossible amounts and ratings: one rule. A number that no price or rating can be (too
    // large to read, negative, a billion or more, a rating outside 0 to 5) is a fault in the
    // document and is left out, as a mistyped field is: the amount shows blank, the rating as
    // 0 stars, and the fault is named in the load's warning. The document itself is kept.
    void impossibleValues_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<QString>("shown"); // amounts
        QTest::addColumn<double>("rating"); // ratings
        QTest::addColumn<bool>("fault");
        // Amount rows are judged by shown and rating rows by rating; the other column is a filler.
        // 999999999.5 is still a price while 1000000000 is not. Underflow is no fault: -1e-400
        // reads as minus zero and shows as "0.0" without its sign. The string "-1e400" is kept as
        // written, because the range rule applies to numbers.
        const struct {
            const char *tag;
            const char *field;
            const char *literal;
            const char *shown;
            double rating;
            bool fault;
        } rows[] = {
            {"price 1e400", "price", "1e400", "", 0, true},
            {"price -1e400", "price", "-1e400", "", 0, true},
            {"price 1e-400", "price", "1e-400", "0.0", 0, false},
            {"price -1e-400", "price", "-1e-400", "0.0", 0, false},
            {"price 1e30", "price", "1e30", "", 0, true},
            {"price of 31 digits", "price", "1000000000000000000000000000000", "", 0, true},
            {"price -2^63-1", "price", "-9223372036854775809", "", 0, true},
            {"price -2^63", "price", "-9223372036854775808", "", 0, true},
            {"price -5", "price", "-5", "", 0, true},
            {"price -0.0", "price", "-0.0", "0.0", 0, false},
            {"price 1e9", "price", "1000000000", "", 0, true},
            {"price just below 1e9", "price", "999999999.5", "999999999.5", 0, false},
            {"price 45", "price", "45", "45", 0, false},
            {"price 45.0", "price", "45.0", "45.0", 0, false},
            {"price as a string, as written", "price", R"("-1e400")", "-1e400", 0, false},
            {"discount -20", "discount", "-20", "", 0, true},
            {"discount 1e400", "discount", "1e400", "", 0, true},
            {"discount 25", "discount", "25", "25", 0, false},
            {"fees 1e400", "fees", "1e400", "", 0, true},
            {"fees -2^63-1", "fees", "-9223372036854775809", "", 0, true},
            {"fees 30", "fees", "30", "30", 0, false},
            {"rating -400", "rating", "-400", "", 0.0, true},
            {"rating 1e400", "rating", "1e400", "", 0.0, true},
            {"rating -1e400", "rating", "-1e400", "", 0.0, true},
            {"rating 1e-400", "rating", "1e-400", "", 0.0, false},
            {"rating 1e30", "rating", "1e30", "", 0.0, true},
            {"rating -2^63-1", "rating", "-9223372036854775809", "", 0.0, true},
            {"rating 7.5", "rating", "7.5", "", 0.0, true},
            {"rating 5", "rating", "5", "", 5.0, false},
            {"rating 4.5", "rating", "4.5", "", 4.5, false},
            {"rating 0", "rating", "0", "", 0.0, false},
        };
        for (const auto &r : rows)
            QTest::newRow(r.tag) << QByteArray(r.field) << QByteArray(r.literal) << QString::fromUtf8(r.shown)
                                 << r.rating << r.fault;
    }
    void impossibleValues()
    {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, literal);
        QFETCH(QString, shown);
        QFETCH(double, rating);
        QFETCH(bool, fault);
        // fees and rating belong to specialists, price and discount to arrivals, so the field name
        // decides which list gets the record and which list is checked.
        const bool specialist = field == "fees" || field == "rating";
        // The record carries both a name and a title so that one template serves either list. The
        // intact name or title checked below proves that a bad field does not cost the record its
        // good ones.
        const QByteArray record = "{\"name\": \"N\", \"title\": \"T\", \"" + field + "\": " + literal + "}";
        const QByteArray text = specialist ? document("[]", "[]", "[" + record + "]")
                                           : document("[]", "[]", "[]", "[" + record + "]");
        // An expected message that does not arrive fails the test as well, so fault rows prove
        // that the warning is given, along with the key and index it names.
        if (fault)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^%1\\[0\\]: \"%2\" is .*; it is left out$")
                                                     .arg(specialist ? "hair_specialist" : "arrival",
                                                          QString::fromLatin1(field))));
        // Messages claimed by ignoreMessage above are taken out first, so this catches a second
        // warning in a fault row and any warning at all in the others.
        QTest::failOnWarning(QRegularExpression(".*"));
        const HomeLists lists = decodeHomeDocument(text, HomeKey::All);
        QVERIFY(lists.ok);
        if (specialist) {
            QCOMPARE(lists.specialists.size(), 1);
            const SpecialistRecord &s = lists.specialists.first();
            QCOMPARE(s.name, QString("N"));
            if (field == "rating")
                QCOMPARE(s.rating, rating);
            else
                QCOMPARE(s.fees, shown);
        } else {
            QCOMPARE(lists.arrivals.size(), 1);
            const ArrivalRecord &a = lists.arrivals.first();
            QCOMPARE(a.title, QString("T"));
            QCOMPARE(field == "price" ? a.price : a.discount, shown);
        }
    }

    // A later repeat of a key replaces the earlier entry, at every depth.
    void readerRepeatedKeys()
    {
        // The second "a" replaces the whole first one and is not merged with it, so x and y vanish
        // and {"z":5} remains. In "c" the number 9 likewise replaces an object that had a repeat
        // of its own.
        const auto v = readJson(R"({"a": {"x": 1, "y": [1, {"x": 2, "x": 3}], "x": 4}, "b": 1, "a": {"z": 5},
                                   "c": [{"k": {"k": 1, "k": 2}, "k": 9}]})");
        QVERIFY(v.has_value());
        const QCborMap m = v->toMap();
        QCOMPARE(m.size(), 3);
        // QJsonObject keeps its keys sorted, so the compact text can be compared whatever order
        // the reader stored them in.
        QCOMPARE(QJsonDocument(m.toJsonObject()).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"a":{"z":5},"b":1,"c":[{"k":9}]})"));
        // The outer x ends as 4 while y, written between the two x entries, is untouched. The
        // repeat inside y is resolved within its own object.
        const auto inner = readJson(R"([{"x": 1, "y": [1, {"x": 2, "x": 3}], "x": 4}])");
        QVERIFY(inner.has_value());
        QCOMPARE(QJsonDocument(inner->toArray().toJsonArray()).toJson(QJsonDocument::Compact),
                 QByteArray(R"([{"x":4,"y":[1,{"x":3}]}])"));
    }

    // Reading grows with the size of an object, not with its square: the key comparisons made
    // to find repeated keys stay a few per key however large the object (a scan of the keys
    // read so far makes hundreds per key at a thousand keys).
    void readerIsLinearInKeys_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("repeated");
        // The bound per key is the same for all three sizes, so growth with the square of the size
        // cannot hide behind a generous limit.
        for (const int keys : {1000, 8000, 64000})
            QTest::addRow("%d keys", keys) << keys << false;
        // Every key of the second half is a repeat, which makes replacing an entry the common case
        // instead of the exception.
        QTest::addRow("8000 keys, each written twice") << 8000 << true;
    }

    void readerIsLinearInKeys()
    {
        QFETCH(int, keys);
        QFETCH(bool, repeated);
        QByteArray text = "{";
        // The second pass writes the same keys with each value raised by one, so the result shows
        // which pass won. A comma goes before each member except the first, when the text is still
        // just the opening brace.
        for (int pass = 0; pass < (repeated ? 2 : 1); ++pass) {
            for (int i = 0; i < keys; ++i)
                text += (text.size() > 1 ? ",\"k" : "\"k") + QByteArray::number(i) +
                        "\":" + QByteArray::number(i + pass);
        }
        text += "}";
        // The reader counts its own work here. Counts give the same result on a slow or busy
        // machine, which timing would not.
        JsonReadCost cost;
        const auto value = readJson(text, nullptr, nullptr, &cost);
        QVERIFY(value.has_value());
        const QCborMap map = value->toMap();
        QCOMPARE(map.size(), keys);
        // cost.keys counts keys as read, repeats included: 8000 keys written twice make 16000,
        // while the map above holds 8000.
        QCOMPARE(cost.keys, qint64(keys) * (repeated ? 2 : 1));
        // For 1000 keys this allows 4000 comparisons. Checking each new key against those before
        // it would need about 500000.
        QVERIFY2(cost.keyComparisons <= 4 * cost.keys,
                 qPrintable(QString("%1 comparisons for %2 keys").arg(cost.keyComparisons).arg(cost.keys)));
        const QString lastKey = QStringLiteral("k%1").arg(keys - 1);
        // The last key of the 8000 repeated ones is k7999, with 7999 from the first pass and 8000
        // from the second; 8000 must be kept.
        QCOMPARE(map.value(lastKey).toInteger(), qint64(keys - 1 + (repeated ? 1 : 0)));
    }

    // The reader agrees with Qt's own on the structure of the packaged document.
    void readerMatchesQtOnTheDocument()
    {
        const auto text = readTextAsset(QString::fromLatin1(kHomeDocumentPath));
        QVERIFY(text.has_value());
        const auto ours = readJson(*text);
        QVERIFY(ours.has_value());
        // Both sides are compared as QJsonDocument, so the reader's CBOR result is converted first
        // and Qt's parser serves as the independent reference.
        QCOMPARE(QJsonDocument(ours->toJsonValue().toObject()), QJsonDocument::fromJson(*text));
    }

    // From the missing banner on, each row spoils a single key and leaves the other three as valid
    // arrays, so the failure can be put down to that key.
    void decodeFailures_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("{\"category\": [");
        QTest::newRow("an array, not an object") << QByteArray("[]");
        QTest::newRow("banner missing")
            << QByteArray(R"({"category": [], "hair_specialist": [], "arrival": []})");
        QTest::newRow("category not an array") << document(R"({"img": "x"})");
        QTest::newRow("banner a string") << document("[]", R"("banner_1.jpg")");
        QTest::newRow("hair_specialist null") << document("[]", "[]", "null");
        QTest::newRow("arrival an object") << document("[]", "[]", "[]", "{}");
    }

    // Any of these leaves every list of the reader empty and says why.
    void decodeFailures()
    {
        QFETCH(QByteArray, text);
        QString failure;
        // Every empty array in the row is given one record first. Without that, the lists would be
        // empty even if the decoder handed back the ones it had read before meeting the bad key.
        const HomeLists lists =
            decodeHomeDocument(text.isEmpty() ? text : text.replace("[]", R"([{"title":"t"}])"), HomeKey::All,
                               nullptr, &failure);
        QVERIFY(!lists.ok);
        QVERIFY(!failure.isEmpty());
        QVERIFY(lists.categories.isEmpty());
        QVERIFY(lists.banners.isEmpty());
        QVERIFY(lists.specialists.isEmpty());
        QVERIFY(lists.arrivals.isEmpty());
    }

    // Each reader requires only its own keys and ignores the rest.
    void onlyNeededKeysAreRequired()
    {
        // The document has a good arrival list, a banner of the wrong type and no hair_specialist
        // at all. One text can then serve a load that succeeds and two that fail.
        const QByteArray text = R"({"arrival": [{"title": "A"}], "banner": 7, "extra": {"x": 1}})";
        const HomeLists arrivalsOnly = decodeHomeDocument(text, HomeKey::Arrival);
        QVERIFY(arrivalsOnly.ok);
        QCOMPARE(arrivalsOnly.arrivals.size(), 1);
        QCOMPARE(arrivalsOnly.arrivals.first().title, QString("A"));
        QVERIFY(!decodeHomeDocument(text, HomeKey::HairSpecialist).ok);
        // One unusable key among those asked for fails the whole load, even though arrival alone
        // would have decoded.
        QVERIFY(!decodeHomeDocument(text, HomeKey::Arrival | HomeKey::Banner).ok);
    }

    void decodesRecords()
    {
        // The two specialists write their fees as 30.0 and "30", so the checks below can show that
        // each keeps its own form of text.
        const QByteArray text = document(
            R"([{"img": "c.png", "title": "Haircut", "categoryData": [{"img": "s.png", "title": "Fade"}]},
                {"img": "d.png", "title": "Empty", "categoryData": []}])",
            R"(["b1.jpg", "b2.jpg"])",
            R"([{"img": "p.jpg", "name": "Ava", "rating": 4.5, "fees": 30.0, "service": "120"},
                {"img": "q.jpg", "name": "Bo", "rating": 4.0, "fees": "30", "service": "80"}])",
            R"([{"img": "a.jpg", "title": "Serum", "price": 45, "discount": 25}])");
        const HomeLists lists = decodeHomeDocument(text, HomeKey::All);
        QVERIFY(lists.ok);
        QCOMPARE(lists.categories.size(), 2);
        QCOMPARE(lists.categories.at(0).title, QString("Haircut"));
        QCOMPARE(lists.categories.at(0).categoryData.size(), 1);
        // Services stay as undecoded values inside the category record; serviceFromJson turns one
        // into a ServiceRecord when it is needed.
        QCOMPARE(serviceFromJson(lists.categories.at(0).categoryData.at(0)),
                 (ServiceRecord{"s.png", "Fade"}));
        QCOMPARE(lists.specialists.at(1).rating, 4.0);
        QVERIFY(lists.categories.at(1).categoryData.isEmpty());
        QCOMPARE(lists.banners, (QStringList{"b1.jpg", "b2.jpg"}));
        QCOMPARE(lists.specialists.at(0).rating, 4.5);
        QCOMPARE(lists.specialists.at(0).fees, QString("30.0"));
        QCOMPARE(lists.specialists.at(1).fees, QString("30"));
        QCOMPARE(lists.specialists.at(1).service, QString("80"));
        QCOMPARE(lists.arrivals.at(0).price, QString("45"));
        QCOMPARE(lists.arrivals.at(0).discount, QString("25"));
    }

    // Faulty records are kept, with blanks where the faulty fields were.
    void faultyRecordsAreKept()
    {
        // Wrong types are spread over every level: fields of a record, whole records such as 17
        // and {}, and entries of the banner list.
        const QByteArray text =
            document(R"([{"img": 5, "title": ["x"], "categoryData": "none"}, 17])", R"(["b1.jpg", 3])",
                     R"([{"name": "Whole", "rating": 4, "fees": {"x": 1}},
                                             {"name": "Text", "rating": "4.5"}, {}])",
                     R"([{"title": "No price"}])");
        const HomeLists lists = decodeHomeDocument(text, HomeKey::All);
        QVERIFY(lists.ok);
        // The bare 17 still counts as a category. Keeping a blank in its place means that an index
        // in the list matches the index in the document.
        QCOMPARE(lists.categories.size(), 2);
        QCOMPARE(lists.categories.at(0).img, QString());
        QCOMPARE(lists.categories.at(0).title, QString());
        QVERIFY(lists.categories.at(0).categoryData.isEmpty());
        QCOMPARE(lists.banners, (QStringList{"b1.jpg", QString()}));
        QCOMPARE(lists.specialists.size(), 3);
        // A whole-number rating is read as that number.
        QCOMPARE(lists.specialists.at(0).rating, 4.0);
        QCOMPARE(lists.specialists.at(0).fees, QString());
        // The rating "4.5" is a string and is not converted, so it falls back to 0. Fees are more
        // lenient and take strings too, since they end up as text anyway.
        QCOMPARE(lists.specialists.at(1).rating, 0.0);
        QCOMPARE(lists.arrivals.at(0).price, QString());
        QCOMPARE(lists.arrivals.at(0).discount, QString());
    }

    void badFieldsWarn_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("warning");
        // Qt Test wants each value to have exactly the type of its column, which is why the rows
        // write qsizetype(2) and not a plain 2.
        QTest::addColumn<qsizetype>("records");
        // The first record lacks a rating and fees, yet the warning expected is about the second
        // alone: an absent field is left blank silently, a field of the wrong type is reported.
        QTest::newRow("string rating")
            << document("[]", "[]", R"([{"name": "A"}, {"name": "B", "rating": "4.5", "fees": 30}])")
            << R"(hair_specialist[1]: "rating" is a string, not a number; it is left out)" << qsizetype(2);
        QTest::newRow("number service")
            << document("[]", "[]", R"([{"name": "A", "service": 120}])")
            << R"(hair_specialist[0]: "service" is a number, not a string; it is left out)" << qsizetype(1);
        QTest::newRow("record not an object")
            << document("[]", "[]", "[]", R"([{"title": "A"}, {}, 17])")
            << "arrival[2] is a number, not an object; it is shown blank" << qsizetype(3);
        QTest::newRow("object price")
            << document("[]", "[]", "[]", R"([{"title": "A", "price": {"v": 1}}])")
            << R"(arrival[0]: "price" is an object, not a string, number, boolean or null; it is left out)"
            << qsizetype(1);
        QTest::newRow("services not an array")
            << document(R"([{"title": "C", "categoryData": "none"}])")
            << R"(category[0]: "categoryData" is a string, not an array; it is left out)" << qsizetype(1);
        QTest::newRow("banner not a string")
            << document("[]", R"(["b.jpg", null])") << "banner[1] is null, not a string; it is shown blank"
            << qsizetype(2);
    }

    // One warning names the key and the record; the rest of the document is kept.
    void badFieldsWarn()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, warning);
        QFETCH(qsizetype, records);
        // Given as plain text, the message has to match in full, so the wording, the key and the
        // index are all fixed here.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QTest::failOnWarning(QRegularExpression(".*"));
        const HomeLists lists = decodeHomeDocument(text, HomeKey::All);
        QVERIFY(lists.ok);
        // Each row fills one list and leaves the others empty, so the sum is the size of that list
        // whichever it is.
        QCOMPARE(lists.specialists.size() + lists.arrivals.size() + lists.categories.size() +
                     lists.banners.size(),
                 records);
    }

    // A document of 100,000 records that are not objects, in two lists: one line per list and
    // load, naming how many faults there were and the first one, not one line per record.
    void faultsAreSummedUpPerList()
    {
        QByteArray many = "[";
        for (int i = 0; i < 100000; ++i)
            many += i ? ",17" : "17";
        many += "]";
        // Category has a single fault and gets the plain one-line message, banner has two faults
        // in three entries, and the two large lists are faulty throughout.
        const QByteArray text =
            document(R"([{"title": "C", "categoryData": 3}])", "[1, 2, \"b.jpg\"]", many, many);
        // The handler below is passed as a plain function pointer, so its lambda cannot capture
        // anything and needs a variable of static lifetime. Being static, the list outlives the
        // test and is emptied before use.
        static QStringList heard;
        heard.clear();
        // From here until the old handler is put back there is no QVERIFY or QCOMPARE. A failed
        // check returns from the test at once and would leave this handler installed for the tests
        // that follow.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
                if (type == QtWarningMsg)
                    heard.append(message);
            });
        const HomeLists lists = decodeHomeDocument(text, HomeKey::All);
        // The same document through a screen's load: one more line per list it reads.
        const QString path = writeFixture(text);
        SpecialistListController state;
        state.setDocumentPath(path);
        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        state.dummyDataLoad();
        // The result is stored and checked after the handler is restored, for the reason given
        // above.
        const bool loaded = finished.wait();
        qInstallMessageHandler(previous);
        QVERIFY(lists.ok);
        QVERIFY(loaded);
        QCOMPARE(lists.specialists.size(), 100000);
        QCOMPARE(lists.arrivals.size(), 100000);
        QCOMPARE(state.specialists()->count(), 100000);
        // A list with a single fault gets that fault's own message; the form with counts starts at
        // two.
        const QString category = R"(category[0]: "categoryData" is a number, not an array; it is left out)";
        const QString banners = "banner: 2 faults in 2 of its 3 records, each left blank; the first: "
                                "banner[0] is a number, not a string; it is shown blank";
        const QString specialists =
            "hair_specialist: 100000 faults in 100000 of its 100000 records, each left "
            "blank; the first: hair_specialist[0] is a number, not an object; it is "
            "shown blank";
        const QString arrivalLine =
            "arrival: 100000 faults in 100000 of its 100000 records, each left blank; "
            "the first: arrival[0] is a number, not an object; it is shown blank";
        // The whole decode, then the screen's own load of its one list.
        QCOMPARE(heard, (QStringList{category, banners, specialists, arrivalLine, specialists}));
    }

    // Faults of several kinds in one record count once as a record.
    void faultSummaryCountsRecords()
    {
        // The first record has two faults and the last has one, 1e400 being too large, which makes
        // three faults in two records. The middle record is sound. The message quoted is for the
        // first fault met, the price of -1.
        QTest::ignoreMessage(
            QtWarningMsg,
            R"(arrival: 3 faults in 2 of its 3 records, each left blank; the first: arrival[0]: "price" is a negative amount, not an amount; it is left out)");
        QTest::failOnWarning(QRegularExpression(".*"));
        const HomeLists lists = decodeHomeDocument(
            document("[]", "[]", "[]",
                     R"([{"price": -1, "discount": -2}, {"price": 1}, {"discount": 1e400}])"),
            HomeKey::All);
        QVERIFY(lists.ok);
        QCOMPARE(lists.arrivals.size(), 3);
    }

    void failedLoadWarns()
    {
        DashboardController state;
        // The last argument makes arrival an object. The dashboard needs that key, so the whole
        // load fails.
        state.setDocumentPath(writeFixture(document("[]", "[]", "[]", "{}")));
        // The decoder's reason is passed on after a fixed opening, so the log tells which key was
        // wrong and what was found there.
        QTest::ignoreMessage(QtWarningMsg, "Catalogue not loaded: \"arrival\" is an object, not an array");
        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        state.dummyDataLoad();
        QVERIFY(finished.wait());
        // The signal is sent for a failed load too, with false as its argument, so code waiting
        // for it is not left hanging.
        QCOMPARE(finished.first().first().toBool(), false);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("device") << "/dev/zero"
                                << "not a regular file";
        QTest::newRow("folder") << QDir::tempPath() << "not a regular file";
        QTest::newRow("missing") << "/nonexistent/home.json"
                                 << "no such file";
    }

    // Only regular files are read: a device would never end.
    void refusedFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QString failure;
        QVERIFY(!readTextAsset(path, &failure).has_value());
        // The reason is matched at the end because the message starts with other text, such as the
        // path that could not be read.
        QVERIFY2(failure.endsWith(reason), qPrintable(failure));
    }

    void oversizedFileIsRefused()
    {
        // One byte over the limit. The content does not matter, since readTextAsset checks size
        // and kind of file but does not parse.
        const QString path = writeFixture(QByteArray(kMaxDocumentBytes + 1, ' '));
        QString failure;
        QVERIFY(!readTextAsset(path, &failure).has_value());
        QVERIFY2(failure.contains("larger than"), qPrintable(failure));
        // Exactly at the limit, counting the two brackets, the file is accepted: the limit is the
        // largest size allowed, not the first one refused.
        const QString fits = writeFixture(QByteArray(kMaxDocumentBytes - 2, ' ') + "[]");
        QCOMPARE(readTextAsset(fits).value_or(QByteArray()).size(), kMaxDocumentBytes);
    }

    // A load no longer wanted stops early, in the reader and in the record layer.
    void cancelledReadStops()
    {
        // The flag is set before anything starts, so how far the reader gets depends on where it
        // looks at the flag and not on thread timing.
        const std::atomic<bool> cancel{true};
        QString error;
        QVERIFY(!readJson(arrivals(3000), &error, &cancel).has_value());
        // "cancelled" has nine letters; more text may follow it, so just the start is compared.
        QCOMPARE(error.left(9), QString("cancelled"));
        QVERIFY(readJson(arrivals(10), &error, &cancel).has_value()); // too short to look
        QString failure;
        // The same ten records get through the reader unnoticed, as the line above shows, so it is
        // the record layer's own look at the flag that stops this one.
        QVERIFY(!decodeHomeDocument(document("[]", "[]", "[]", arrivals(10)), HomeKey::All, &cancel, &failure)
                     .ok);
        QCOMPARE(failure, QString("cancelled"));
    }

    void useCatalogueFile()
    {
        QString failure;
        // As with scalarText, the namespace is needed to get past the test slot of the same name.
        // The file has just one of the four keys, and banner is the first one reported missing.
        QVERIFY(!orvane::useCatalogueFile(writeFixture("{\"category\": []}"), &failure));
        QVERIFY2(failure.contains("\"banner\" is missing, not an array"), qPrintable(failure));
        // A refused file must not disturb the current choice, which is still the packaged
        // catalogue.
        QCOMPARE(catalogueDocumentPath(), QString::fromLatin1(kHomeDocumentPath));
        QVERIFY(!orvane::useCatalogueFile("/dev/zero", &failure));
        QVERIFY2(failure.contains("not a regular file"), qPrintable(failure));
        const QString good = writeFixture(document("[]", R"(["mine.jpg"])"));
        // On success the path becomes the one for the whole process, and the controller created
        // below picks it up without a call to setDocumentPath.
        QVERIFY(orvane::useCatalogueFile(good));
        QCOMPARE(catalogueDocumentPath(), good);
        DashboardController state;
        QCOMPARE(state.documentPath(), good);
        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        state.dummyDataLoad();
        QVERIFY(finished.wait());
        QCOMPARE(state.banners(), QStringList{"mine.jpg"});
        // Puts the packaged catalogue back, since later tests in this process start from it.
        QVERIFY(orvane::useCatalogueFile(QString::fromLatin1(kHomeDocumentPath)));
    }

    void catalogueOptionPath_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("neither") << QStringList{"orvane"} << QString() << QString();
        QTest::newRow("option") << QStringList{"orvane", "--catalogue", "/a.json"} << QString() << "/a.json";
        QTest::newRow("option with =")
            << QStringList{"orvane", "--catalogue=/a.json"} << QString() << "/a.json";
        QTest::newRow("environment") << QStringList{"orvane"} << "/e.json"
                                     << "/e.json";
        QTest::newRow("option before environment")
            << QStringList{"orvane", "--catalogue", "/a.json"} << "/e.json"
            << "/a.json";
        // A dangling option gives an empty path and does not fall back to the environment,
        // although that names a file: the option was given, so it decides.
        QTest::newRow("option without a path")
            << QStringList{"orvane", "--catalogue"} << "/e.json" << QString();
        // The first argument is the program's name and is skipped even when it looks like the
        // option.
        QTest::newRow("program name is not an option")
            << QStringList{"--catalogue=x"} << QString() << QString();
    }

    void catalogueOptionPath()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        QCOMPARE(orvane::catalogueOptionPath(arguments, environment), expected);
    }

    // A file that cannot be used: one clear message (from the pool thread that read it), and
    // the packaged catalogue stays; a screen that loads meanwhile gets the packaged one.
    void catalogueOptionFallsBack()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Cannot use the catalogue /dev/zero \\(cannot read "
                                                "/dev/zero: not a regular file\\); showing the "
                                                "packaged catalogue instead\\.$"));
        QTest::failOnWarning(QRegularExpression(".*"));
        // The result tells whether there was a path to judge, not whether the file is usable: it
        // is true for /dev/zero and false for the empty path further down.
        QVERIFY(applyCatalogueOption("/dev/zero"));
        DashboardController state;
        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        // Started without waiting for the verdict on the file, as a screen opened right after
        // program start would be.
        state.dummyDataLoad();
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(state.categories()->count() > 0); // the packaged catalogue
        // This is where the verdict shows: false means the file was refused. The default path
        // checked next is the consequence.
        QVERIFY(!waitForCatalogueDecision());
        QCOMPARE(catalogueDocumentPath(), QString::fromLatin1(kHomeDocumentPath));
        QVERIFY(!applyCatalogueOption(QString()));
        // An empty path stands for the packaged catalogue, so this clears the setting for the
        // tests that follow.
        setCatalogueDocumentPath(QString());
    }

    // The override is read and decoded off the calling (UI) thread: the call returns long
    // before a large document is decoded, and the screens then show it.
    // A catalogue given on the command line is judged, then read by the screens: its faults are
    // told once, by the screen's read, not again by the judging.
    void catalogueFaultsAreToldOnce()
    {
        // The rating of 9 lies outside 0 to 5, a fault that costs one field and not the file, so
        // the catalogue is still accepted.
        const QString path = writeFixture(document(
            "[]", "[]", R"([{"img": "s.jpg", "name": "N", "rating": 9, "fees": 30, "service": "1"}])"));
        // One ignoreMessage call covers one message. If the judging reported the fault as well,
        // the second message would reach failOnWarning and fail the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("hair_specialist\\[0\\].*rating"));
        QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(applyCatalogueOption(path));
        // Waits until the judging is over before a screen exists, so the warning expected above
        // has to come from the screen's own read.
        QVERIFY(waitForCatalogueDecision());
        DashboardController state;
        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        state.dummyDataLoad();
        QVERIFY(finished.wait(20000));
        QCOMPARE(state.specialists()->count(), 1);
        setCatalogueDocumentPath(QString());
    }

    void catalogueOptionDecodesInTheBackground()
    {
        QJsonArray specialists;
        // With this many records, decoding on the calling thread would take a noticeable time.
        for (int i = 0; i < 60000; ++i)
            specialists.append(QJsonObject{{"img", "s.jpg"},
                                           {"name", QString("Specialist %1").arg(i)},
                                           {"rating", 4.5},
                                           {"fees", 30},
                                           {"service", "12"}});
        // The two versions of the file differ just in the banner's name, so the banner shown later
        // tells which version was read.
        const auto text = [&](const char *banner) {
            return document("[]", QByteArray("[\"") + banner + "\"]",
                            QJsonDocument(specialists).toJson(QJsonDocument::Compact));
        };
        const QString path = writeFixture(text("early.jpg"));

        // Every pool thread held: the call must return without having read the file, which
        // the file changed afterwards shows.
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        QSemaphore gate;
        QSemaphore held;
        // A QVERIFY that fails below returns early, and the pool threads would then wait on the
        // gate for good. The guard lets them go on every way out, and runs before the semaphores
        // are destroyed because it is declared after them.
        auto open = qScopeGuard([&] { gate.release(threads); });
        for (int i = 0; i < threads; ++i)
            pool->start([&] {
                // Signals that this task has really started and occupies a thread, then waits
                // until the test opens the gate.
                held.release();
                gate.acquire();
            });
        // Taking one permit per thread proves that all of them are held. Checking sooner could
        // leave a thread free to read the file early.
        QVERIFY(held.tryAcquire(threads, 30000));
        QTest::failOnWarning(QRegularExpression(".*"));
        // It returns although no pool thread can run, which shows that the work was queued and not
        // waited for.
        QVERIFY(applyCatalogueOption(path));
        QFile later(path);
        // Overwrites the file at the same path. Texts are kept once read, so an earlier read would
        // leave early.jpg in place for the screen as well.
        QVERIFY(later.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(later.write(text("big.jpg")) > 0);
        later.close();
        // The gate is opened by hand on the next line, so the guard is switched off to avoid
        // releasing the permits twice.
        open.dismiss();
        gate.release(threads);
        // A screen made now reads the file once the verdict is in.
        DashboardController state;
        QCOMPARE(state.documentPath(), path);
        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        state.dummyDataLoad();
        QVERIFY(finished.wait(30000));
        // The new name proves that the first read of the file took place after
        // applyCatalogueOption had returned.
        QCOMPARE(state.banners(), QStringList{"big.jpg"});
        QCOMPARE(state.specialists()->count(), 60000);
        QVERIFY(waitForCatalogueDecision());
        QCOMPARE(catalogueDocumentPath(), path);
        // Clears the override, and the check that follows confirms that an empty path leads back
        // to the packaged document.
        setCatalogueDocumentPath(QString());
        QCOMPARE(catalogueDocumentPath(), QString::fromLatin1(kHomeDocumentPath));
    }

    void modelsServeTheirRoles()
    {
        const HomeLists lists = decodeHomeDocument(
            document(
                R"([{"img": "c.png", "title": "Haircut", "categoryData": [{"img": "s.png", "title": "Fade"}]}])",
                "[]", R"([{"img": "p.jpg", "name": "Ava", "rating": 4.5, "fees": 30, "service": "9"}])",
                arrivals(2)),
            HomeKey::All);
        CategoryListModel categories;
        SpecialistListModel specialists;
        ArrivalListModel arrivalModel;
        // The testers are attached while the models are empty, so they watch the signals sent by
        // setItems and report any breach of the model rules as a test failure.
        QAbstractItemModelTester t1(&categories, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(&specialists, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t3(&arrivalModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy countSpy(&arrivalModel, &ArrivalListModel::countChanged);
        categories.setItems(lists.categories);
        specialists.setItems(lists.specialists);
        arrivalModel.setItems(lists.arrivals);
        arrivalModel.setItems(lists.arrivals); // same count: no second signal
        // The count went from 0 to 2 once. Setting the same two items again leaves it unchanged,
        // so bindings on count are not woken needlessly.
        QCOMPARE(countSpy.count(), 1);

        // Looks the role up by name, the way a QML delegate refers to it, so a renamed role breaks
        // this test and not just the screens.
        const auto role = [](const QAbstractItemModel &m, int row, const char *name) {
            return m.data(m.index(row, 0), m.roleNames().key(name));
        };
        QCOMPARE(role(categories, 0, "title").toString(), QString("Haircut"));
        // Services reach the view as a list of maps, which QML can use directly, and not as
        // ServiceRecord values.
        const QVariantList services = role(categories, 0, "categoryData").toList();
        QCOMPARE(services.size(), 1);
        QCOMPARE(services.first().toMap().value("title").toString(), QString("Fade"));
        QCOMPARE(role(specialists, 0, "rating").toDouble(), 4.5);
        QCOMPARE(role(specialists, 0, "fees").toString(), QString("30"));
        QCOMPARE(role(arrivalModel, 1, "price").toString(), QString("11"));
        QCOMPARE(arrivalModel.count(), 2);
    }

    // Read once and kept: a second read does not see the file change.
    void assetTextIsKept()
    {
        // The text is not JSON, which is fine here: readTextAsset hands back bytes and leaves
        // parsing to readJson.
        const QString path = writeFixture("first");
        QCOMPARE(readTextAsset(path).value_or("none"), QByteArray("first"));
        {
            // The inner block closes the file, and so flushes the new text, before the second
            // read. Otherwise that read might find the old text for the wrong reason.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("second");
        }
        // A file URL and a plain path to the same file must share one kept text, so this still
        // gives "first".
        QCOMPARE(readTextAsset(QUrl::fromLocalFile(path).toString()).value_or("none"), QByteArray("first"));
        QVERIFY(!readTextAsset(m_dir.filePath("missing.json")).has_value());
    }

    void packagedAssetIsReadable()
    {
        QVERIFY(readTextAsset(QString::fromLatin1(kHomeDocumentPath)).has_value());
        // A qrc URL, as QML writes it, and the colon path used by QFile must lead to the same
        // resource.
        QCOMPARE(readTextAsset("qrc:/assets/json/home.json"), readTextAsset(":/assets/json/home.json"));
    }

    // Completion arrives as an event on the UI loop, never from inside the call or the worker.
    void loadCompletesAsAnEvent()
    {
        DashboardController state;
        state.setDocumentPath(writeFixture(document("[]", R"(["b.jpg"])", "[]", arrivals(8))));
        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        state.dummyDataLoad();
        // The worker is done after this, but no event has been processed yet. The two checks below
        // therefore show that neither the signal nor the data gets through without the event loop.
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(finished.count(), 0);
        QVERIFY(state.banners().isEmpty());
        // wait runs an event loop, which is what finally delivers the result to the controller.
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(state.loaded());
        QCOMPARE(state.banners(), QStringList{"b.jpg"});
        QCOMPARE(state.arrivals()->count(), 8);
        // The dashboard's row holds the first five of the eight. Titles count from 0, so its last
        // one is "Arrival 4".
        QCOMPARE(state.arrivalRow()->count(), 5);
        QCOMPARE(state.arrivalRow()->items().last().title, QString("Arrival 4"));
    }

    // The row is cut at five, so the sizes sit below, at and above that limit; a shorter list must
    // not be padded.
    void arrivalRow_data()
    {
        QTest::addColumn<int>("inDocument");
        QTest::addColumn<int>("inRow");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("five") << 5 << 5;
        QTest::newRow("eight") << 8 << 5;
    }

    void arrivalRow()
    {
        QFETCH(int, inDocument);
        QFETCH(int, inRow);
        DashboardController state;
        state.setDocumentPath(writeFixture(document("[]", "[]", "[]", arrivals(inDocument))));
        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        state.dummyDataLoad();
        QVERIFY(finished.wait());
        QCOMPARE(state.arrivals()->count(), inDocument);
        QCOMPARE(state.arrivalRow()->count(), inRow);
    }

    void failedLoadLeavesListsEmpty_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("exists");
        // With exists false the text is not used, and the test points the controller at a path
        // where nothing was written.
        QTest::newRow("unreadable") << QByteArray() << false;
        QTest::newRow("invalid JSON") << QByteArray("{,}") << true;
        // Category and banner hold usable data here, so lists filled key by key before the failure
        // was noticed would show up as not empty.
        QTest::newRow("arrival missing")
            << QByteArray(R"({"category": [{"title": "c"}], "banner": ["b"], "hair_specialist": []})")
            << true;
        QTest::newRow("banner not an array") << document(R"([{"title": "c"}])", R"({"b": 1})") << true;
    }

    void failedLoadLeavesListsEmpty()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, exists);
        DashboardController state;
        state.setDocumentPath(exists ? writeFixture(text) : m_dir.filePath("does_not_exist.json"));
        QSignalSpy finished(&state, &HomeDataController::loadFinished);
        QSignalSpy loaded(&state, &HomeDataController::loadedChanged);
        state.dummyDataLoad();
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toBool(), false);
        // loaded was false before and stays false, so there is no change to announce; the failure
        // is told through loadFinished alone.
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(state.categories()->count(), 0);
        QVERIFY(state.banners().isEmpty());
        QCOMPARE(state.specialists()->count(), 0);
        QCOMPARE(state.arrivals()->count(), 0);
    }

    void eachScreenTakesItsOwnKeys()
    {
        // With nothing but arrival in it, this text is complete for one screen and unusable for
        // the other, although both read the same path.
        const QString path = writeFixture(R"({"arrival": [{"title": "A"}, {"title": "B"}]})");
        ArrivalListController arrivalsState;
        SpecialistListController specialistsState;
        arrivalsState.setDocumentPath(path);
        specialistsState.setDocumentPath(path);
        QSignalSpy a(&arrivalsState, &HomeDataController::loadFinished);
        QSignalSpy s(&specialistsState, &HomeDataController::loadFinished);
        arrivalsState.dummyDataLoad();
        specialistsState.dummyDataLoad();
        // Waiting for one load may deliver the other as well. QSignalSpy::wait looks for a new
        // signal, so calling it for one that has already arrived would time out; the count is
        // checked first.
        QVERIFY(a.count() == 1 || a.wait());
        QVERIFY(s.count() == 1 || s.wait());
        QCOMPARE(arrivalsState.arrivals()->count(), 2);
        QVERIFY(!specialistsState.loaded());
        QCOMPARE(specialistsState.specialists()->count(), 0);
    }

    // A receiver removed before completion is never called back.
    void removedReceiverIsNotTouched()
    {
        const QString path = writeFixture(document());
        int calls = 0;
        auto alive = std::make_unique<QObject>();
        auto gone = std::make_unique<QObject>();
        loadHomeDocumentAsync(alive.get(), path, HomeKey::All, [&calls](const HomeLists &) { ++calls; });
        // Adds 100 where the other callback adds 1, so a call for the removed receiver is easy to
        // tell from a second call for the living one.
        loadHomeDocumentAsync(gone.get(), path, HomeKey::All, [&calls](const HomeLists &) { calls += 100; });
        // Destroyed before this thread has run its event loop, so the result cannot have been
        // delivered yet, however quickly the worker finished.
        gone.reset();
        QThreadPool::globalInstance()->waitForDone();
        QTRY_COMPARE(calls, 1);
        // Handles whatever is still queued, so a late call would be counted before the final
        // comparison.
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);

        // The same through a screen state deleted while its load is on the way.
        auto *state = new DashboardController;
        state->setDocumentPath(path);
        state->dummyDataLoad();
        // There is no result to compare in this half: it passes if the queued events can be
        // handled without reaching the deleted controller.
        delete state;
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    void roundPortraitsOnlyForReadyToServe()
    {
        // The title has to match exactly. The last check differs from this one by a single capital
        // letter and gets the ordinary portraits.
        QVERIFY(SpecialistListController::usesRoundPortraits("Ready to serve"));
        QVERIFY(!SpecialistListController::usesRoundPortraits("Hair Specialist"));
        QVERIFY(!SpecialistListController::usesRoundPortraits("Makeup"));
        QVERIFY(!SpecialistListController::usesRoundPortraits("ready to serve"));
    }

    // The packaged document: enough of everything, in the shapes the screens read.
    void packagedDocumentContent()
    {
        const auto text = readTextAsset(QString::fromLatin1(kHomeDocumentPath));
        QVERIFY(text.has_value());
        const HomeLists lists = decodeHomeDocument(*text, HomeKey::All);
        QVERIFY(lists.ok);
        QVERIFY(lists.categories.size() >= 8);
        for (const CategoryRecord &c : lists.categories) {
            // The title is passed as the failure text so that a bad count names its category.
            QVERIFY2(c.categoryData.size() >= 4 && c.categoryData.size() <= 9, qPrintable(c.title));
            QVERIFY(!c.title.isEmpty());
        }
        QVERIFY(lists.banners.size() >= 5);
        QVERIFY(lists.specialists.size() >= 6);
        QVERIFY(lists.arrivals.size() >= 8);

        // As a customer reads it: the struck-through old price is above the price, and prices
        // and fees read alike, as whole dollars. The text forms of odd scalars are covered by
        // the fixtures above, not by the shipped catalogue.
        for (const ArrivalRecord &a : lists.arrivals) {
            bool priceOk = false, oldOk = false;
            // toInt refuses "45.0" and "$ 45", so a successful conversion also shows that the
            // amount is written as a plain whole number.
            const int price = a.price.toInt(&priceOk);
            // discount holds the old price itself, not the amount taken off, which is why it has
            // to be larger than price.
            const int oldPrice = a.discount.toInt(&oldOk);
            QVERIFY2(priceOk && oldOk && oldPrice > price, qPrintable(a.title));
        }
        for (const SpecialistRecord &s : lists.specialists) {
            bool ok = false;
            s.fees.toInt(&ok);
            QVERIFY2(ok, qPrintable(s.name));
        }

        // Every picture the document names is packaged.
        QStringList pictures = lists.banners;
        for (const CategoryRecord &c : lists.categories) {
            pictures << c.img;
            // Categories keep their services undecoded, so each one is converted here to get at
            // its picture name.
            for (const QCborValue s : c.categoryData)
                pictures << serviceFromJson(s).img;
        }
        for (const SpecialistRecord &s : lists.specialists)
            pictures << s.img;
        for (const ArrivalRecord &a : lists.arrivals)
            pictures << a.img;
        // as_const keeps the loop from detaching, and so copying, the shared list. Names in the
        // document are relative to the resource root, hence the prefix.
        for (const QString &p : std::as_const(pictures))
            QVERIFY2(QFile::exists(":/" + p), qPrintable(p));
    }
};

// Starts a QCoreApplication without a GUI: the loads need an event loop and the models need no
// window. The moc output is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TstHomeData)
#include "tst_catalogue_home_data.moc"
