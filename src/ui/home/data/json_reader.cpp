/*
 * Parses JSON text strictly in one pass and returns it as a QCborValue tree. The reader descends
 * recursively through the bytes and appends matching CBOR to a buffer; once the whole text is
 * accepted, entries overridden by a repeated key are cut out and Qt's CBOR parser builds the tree
 * from the rest. The first error ends the read, each method passing false or nullopt up to its
 * caller. A reader serves one text, since its cursor and buffer are never reset.
 */
#include "ui/home/data/json_reader.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace orvane {

namespace {

// Each thread has its own counter, so parallel reads do not mix. It is never reset: readJson()
// reports the difference across its own call.
thread_local qint64 t_keyComparisons = 0;

// A key in an object's index of its entries. Its comparisons are counted: they are the part of
// reading that turns quadratic when the index degrades into a scan.
struct IndexedKey {
    QByteArray bytes;
    friend bool operator==(const IndexedKey &a, const IndexedKey &b)
    {
        ++t_keyComparisons;
        return a.bytes == b.bytes;
    }
    friend size_t qHash(const IndexedKey &key, size_t seed = 0) noexcept { return qHash(key.bytes, seed); }
};

// The text is translated into CBOR as it is read and the tree is built from that in one
// go: inserting into a QCborMap looks each key up linearly, which makes a large object
// quadratic. Objects and arrays are written with indefinite length, so an entry replaced
// by a repeated key can be cut out afterwards without touching any length.
class Reader {
public:
    Reader(const QByteArray &text, const std::atomic<bool> *cancel)
        : m_p(text.constData()), m_end(text.constData() + text.size()), m_cancel(cancel)
    {
        // Only a starting size: 1.5 grows from three bytes of text to nine of CBOR, so the buffer
        // may still have to grow.
        m_out.reserve(text.size() + 16);
    }

    std::optional<QCborValue> document()
    {
        static constexpr char kBom[] = "\xEF\xBB\xBF";
        // A byte order mark is optional. m_start stays in front of it, so positions in error
        // messages count its three bytes.
        if (m_end - m_p >= 3 && std::memcmp(m_p, kBom, 3) == 0)
            m_p += 3;
        skipSpace();
        if (!readValue(0))
            return std::nullopt;
        skipSpace();
        // Exactly one value is allowed: in {} {} the second brace pair is refused at byte 3.
        if (m_p != m_end)
            return fail("text after the value");
        QCborParserError cborError;
        QCborValue value = QCborValue::fromCbor(withoutReplacedEntries(), &cborError);
        if (cborError.error != QCborError::NoError)
            return fail("internal encoding error");
        return value;
    }

    QString error;
    qint64 keys = 0;

private:
    static constexpr int kMaxDepth = 256;
    static constexpr int kCancelCheckEvery = 4096;

    // Keeps the first message and adds the cursor's distance from the start of the text. The
    // nullopt it returns converts to whatever optional the caller returns; bad() does the same for
    // methods that return bool.
    std::nullopt_t fail(const char *what)
    {
        if (error.isEmpty())
            error = QString::fromLatin1(what) + QStringLiteral(" at byte %1").arg(m_p - m_start);
        return std::nullopt;
    }
    bool bad(const char *what)
    {
        fail(what);
        return false;
    }

    bool cancelled()
    {
        // Without a flag nothing is counted. Otherwise the flag is looked at on each 4096th value,
        // so a shorter text is read to its end even when the flag is set.
        if (!m_cancel || ++m_sinceCheck < kCancelCheckEvery)
            return false;
        m_sinceCheck = 0;
        return m_cancel->load(std::memory_order_relaxed);
    }

    // ---- CBOR output ----

    void head(unsigned major, quint64 value)
    {
        // A CBOR item starts with its major type in the top three bits. The low five hold the
        // value itself up to 23, or a code from 24 to 27 saying that one, two, four or eight bytes
        // follow. With major type 0, 500 becomes 19 01 f4 in hex.
        const char m = char(major << 5);
        if (value < 24) {
            m_out.append(char(m | char(value)));
        } else if (value <= 0xff) {
            m_out.append(char(m | 24));
            m_out.append(char(value));
        } else if (value <= 0xffff) {
            m_out.append(char(m | 25));
            appendBigEndian(value, 2);
        } else if (value <= 0xffffffffULL) {
            m_out.append(char(m | 26));
            appendBigEndian(value, 4);
        } else {
            m_out.append(char(m | 27));
            appendBigEndian(value, 8);
        }
    }

    void appendBigEndian(quint64 value, int bytes)
    {
        for (int i = bytes - 1; i >= 0; --i)
            m_out.append(char((value >> (8 * i)) & 0xff));
    }

    void writeInteger(qint64 n)
    {
        // CBOR keeps a negative n as -1 - n under major type 1, so -500 is written as 499. Adding
        // one before the sign is turned keeps the lowest qint64 from overflowing.
        if (n >= 0)
            head(0, quint64(n));
        else
            head(1, quint64(-(n + 1)));
    }

    void writeDouble(double d)
    {
        quint64 bits;
        // memcpy takes the bits over unchanged; reading the double through an integer pointer
        // would be undefined behaviour.
        std::memcpy(&bits, &d, sizeof bits);
        m_out.append(char(0xfb));
        appendBigEndian(bits, 8);
    }

    void writeText(const char *utf8, qsizetype size)
    {
        // CBOR counts the bytes of a text, not its characters, so é has length 2.
        head(3, quint64(size));
        m_out.append(utf8, size);
    }

    // The output with the byte ranges of replaced object entries left out.
    QByteArray withoutReplacedEntries()
    {
        if (m_replaced.empty())
            return m_out;
        // Ranges can nest, and an inner one is recorded before the outer. Sorted by start, the
        // outer comes first and moves the cursor past the inner. For {"a":{"b":1,"b":2},"a":3} the
        // ranges are 4 to 7 and 1 to 11; after sorting, byte 0 is copied, the cursor jumps to 11,
        // the inner range is skipped and the tail from 11 is copied, leaving {"a":3}.
        std::sort(m_replaced.begin(), m_replaced.end());
        QByteArray out;
        out.reserve(m_out.size());
        qsizetype cursor = 0;
        for (const auto &[start, end] : m_replaced) {
            if (start >= cursor) {
                out.append(m_out.constData() + cursor, start - cursor);
                cursor = end;
            } else if (end > cursor) {
                cursor = end;
            }
        }
        out.append(m_out.constData() + cursor, m_out.size() - cursor);
        return out;
    }

    // ---- JSON input ----

    void skipSpace()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool literal(const char *word)
    {
        // The cursor moves only on a full match, so a misspelt word is reported at its first byte.
        // What follows is left to the caller: in truex the x is refused there.
        const char *q = m_p;
        for (; *word; ++word, ++q) {
            if (q == m_end || *q != *word)
                return false;
        }
        m_p = q;
        return true;
    }

    // Expects the cursor on the value's first byte, with spaces already skipped, and appends one
    // complete CBOR item on success. depth is the number of objects and arrays around the value.
    bool readValue(int depth)
    {
        if (cancelled())
            return bad("cancelled");
        if (m_p == m_end)
            return bad("unexpected end");
        switch (*m_p) {
        case '{':
            return readObject(depth);
        case '[':
            return readArray(depth);
        case '"': {
            const auto s = readString();
            if (!s)
                return false;
            writeText(s->data(), qsizetype(s->size()));
            return true;
        }
        case 't':
            if (!literal("true"))
                return bad("bad literal");
            m_out.append(char(0xf5));
            return true;
        case 'f':
            if (!literal("false"))
                return bad("bad literal");
            m_out.append(char(0xf4));
            return true;
        case 'n':
            if (!literal("null"))
                return bad("bad literal");
            m_out.append(char(0xf6));
            return true;
        default:
            // Any other byte lands here too; readNumber() refuses what does not start like a
            // number.
            return readNumber();
        }
    }

    bool readObject(int depth)
    {
        // Bounds the recursion, and so the stack. The outermost container has depth 0, so 256
        // levels pass and the 257th fails.
        if (depth >= kMaxDepth)
            return bad("nested too deeply");
        ++m_p; // '{'
        m_out.append(char(0xbf));
        skipSpace();
        if (m_p != m_end && *m_p == '}') {
            ++m_p;
            m_out.append(char(0xff));
            return true;
        }
        // Where each key's entry sits in the output, to cut it out when the key repeats.
        QHash<IndexedKey, std::pair<qsizetype, qsizetype>> entries;
        // A comma leads back to the key check, so a trailing comma as in {"a":1,} fails.
        for (;;) {
            skipSpace();
            if (m_p == m_end || *m_p != '"')
                return bad("expected a key");
            // Taken before the key is written, so that the range covers key and value together. It
            // is an offset, not a pointer, because m_out may move as it grows.
            const qsizetype entryStart = m_out.size();
            auto key = readString();
            if (!key)
                return false;
            writeText(key->data(), qsizetype(key->size()));
            skipSpace();
            if (m_p == m_end || *m_p != ':')
                return bad("expected ':'");
            ++m_p;
            skipSpace();
            if (!readValue(depth + 1))
                return false;
            const std::pair<qsizetype, qsizetype> entry{entryStart, m_out.size()};
            IndexedKey keyBytes{QByteArray(key->data(), qsizetype(key->size()))};
            ++keys;
            const auto it = entries.find(keyBytes);
            if (it == entries.end()) {
                entries.insert(keyBytes, entry);
            } else { // a repeated key: the last one wins
                // The old range is marked and the index then points to the new one, so with three
                // equal keys the first two entries are cut.
                m_replaced.push_back(*it);
                *it = entry;
            }
            skipSpace();
            if (m_p == m_end)
                return bad("unterminated object");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == '}') {
                ++m_p;
                m_out.append(char(0xff));
                return true;
            }
            return bad("expected ',' or '}'");
        }
    }

    bool readArray(int depth)
    {
        if (depth >= kMaxDepth)
            return bad("nested too deeply");
        ++m_p; // '['
        m_out.append(char(0x9f));
        skipSpace();
        if (m_p != m_end && *m_p == ']') {
            ++m_p;
            m_out.append(char(0xff));
            return true;
        }
        for (;;) {
            skipSpace();
            // After a comma a value must follow: in [1,] the bracket reaches readNumber() and
            // fails as a bad value.
            if (!readValue(depth + 1))
                return false;
            skipSpace();
            if (m_p == m_end)
                return bad("unterminated array");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == ']') {
                ++m_p;
                m_out.append(char(0xff));
                return true;
            }
            return bad("expected ',' or ']'");
        }
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    std::optional<unsigned> readHex4()
    {
        // Checked before any digit is read. The cursor moves only when all four are valid, so an
        // error points at the first digit.
        if (m_end - m_p < 4)
            return std::nullopt;
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexDigit(m_p[i]);
            if (d < 0)
                return std::nullopt;
            v = v * 16 + unsigned(d);
        }
        m_p += 4;
        return v;
    }

    // Length of the well-formed UTF-8 sequence at p (RFC 3629: no overlong forms, no
    // surrogates, nothing above U+10FFFF), or 0.
    static int utf8Sequence(const unsigned char *p, const unsigned char *end)
    {
        // Needs at least one byte at p; the lead byte then fixes the length and the range of the
        // second byte.
        const unsigned c = p[0];
        if (c < 0x80)
            return 1;
        int n;
        unsigned lo = 0x80, hi = 0xbf; // allowed range of the second byte
        if (c >= 0xc2 && c <= 0xdf) {
            n = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            n = 3;
            // After e0 a second byte below a0 would be an overlong form; after ed one above 9f
            // would be a surrogate, as ed a0 80 would be U+D800.
            if (c == 0xe0)
                lo = 0xa0;
            else if (c == 0xed)
                hi = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            n = 4;
            // After f0 a second byte below 90 would be overlong; after f4 one above 8f would pass
            // the last code point, as f4 90 80 80 would be U+110000.
            if (c == 0xf0)
                lo = 0x90;
            else if (c == 0xf4)
                hi = 0x8f;
        } else {
            return 0;
        }
        // The length test comes first, so a sequence cut off by the end of the text is never read
        // past it.
        if (end - p < n || p[1] < lo || p[1] > hi)
            return 0;
        for (int i = 2; i < n; ++i) {
            if ((p[i] & 0xc0) != 0x80)
                return 0;
        }
        return n;
    }

    static void appendUtf8(std::string &out, unsigned cp)
    {
        // The lead byte carries the high bits and each later byte six more: U+00E9 gives c3 a9.
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xc0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += char(0xe0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3f));
            out += char(0x80 | (cp & 0x3f));
        } else {
            out += char(0xf0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3f));
            out += char(0x80 | ((cp >> 6) & 0x3f));
            out += char(0x80 | (cp & 0x3f));
        }
    }

    // The string's text as UTF-8, escapes resolved.
    std::optional<std::string> readString()
    {
        ++m_p; // '"'
        std::string out;
        while (m_p != m_end) {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                return out;
            }
            if (c < 0x20)
                return fail("control character in a string");
            if (c != '\\') {
                const int n = utf8Sequence(reinterpret_cast<const unsigned char *>(m_p),
                                           reinterpret_cast<const unsigned char *>(m_end));
                if (n == 0)
                    return fail("invalid UTF-8");
                out.append(m_p, size_t(n));
                m_p += n;
                continue;
            }
            ++m_p;
            // A backslash as the last byte leaves the loop and is reported as an unterminated
            // string.
            if (m_p == m_end)
                break;
            const char e = *m_p++;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                const auto unit = readHex4();
                if (!unit)
                    return fail("bad \\u escape");
                unsigned cp = *unit;
                // UTF-8 has no form for a single surrogate, so a low half is accepted only right
                // after a high one.
                if (cp >= 0xdc00 && cp <= 0xdfff)
                    return fail("lone low surrogate");
                if (cp >= 0xd800 && cp <= 0xdbff) {
                    if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                        return fail("lone high surrogate");
                    m_p += 2;
                    const auto low = readHex4();
                    if (!low)
                        return fail("bad \\u escape");
                    if (*low < 0xdc00 || *low > 0xdfff)
                        return fail("lone high surrogate");
                    cp = 0x10000 + ((cp - 0xd800) << 10) + (*low - 0xdc00);
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                return fail("bad escape");
            }
        }
        return fail("unterminated string");
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    bool readNumber()
    {
        // The JSON grammar is checked by hand first because from_chars is laxer and would take 012
        // or 1. as well. Until that is done only q moves, so an error is reported at the start of
        // the number.
        const char *start = m_p;
        const char *q = m_p;
        const bool negative = q != m_end && *q == '-';
        if (negative)
            ++q;
        if (q == m_end || !isDigit(*q))
            return bad("bad value");
        const char *intStart = q;
        // A leading zero stands alone: in 012 the number ends after the 0, and the caller refuses
        // the 1.
        if (*q == '0') {
            ++q;
        } else {
            while (q != m_end && isDigit(*q))
                ++q;
        }
        const char *intEnd = q;
        const char *fracStart = q;
        const char *fracEnd = q;
        bool real = false;
        if (q != m_end && *q == '.') {
            ++q;
            fracStart = q;
            if (q == m_end || !isDigit(*q))
                return bad("bad fraction");
            while (q != m_end && isDigit(*q))
                ++q;
            fracEnd = q;
            real = true;
        }
        long long exponent = 0;
        if (q != m_end && (*q == 'e' || *q == 'E')) {
            ++q;
            bool negativeExponent = false;
            if (q != m_end && (*q == '+' || *q == '-'))
                negativeExponent = *q++ == '-';
            if (q == m_end || !isDigit(*q))
                return bad("bad exponent");
            // Used only by decimalMagnitude(); the cap keeps a long run of digits from
            // overflowing.
            for (; q != m_end && isDigit(*q); ++q)
                exponent = std::min(exponent * 10 + (*q - '0'), 1'000'000'000LL); // saturates
            if (negativeExponent)
                exponent = -exponent;
            // A fraction or an exponent makes a double even of a whole value, such as 1.0 or 1e2.
            real = true;
        }
        m_p = q;
        if (!real) {
            qint64 n = 0;
            // 9223372036854775807 still fits; one more fails here and goes on as a double.
            const auto [end, ec] = std::from_chars(start, q, n);
            if (ec == std::errc() && end == q) {
                writeInteger(n);
                return true;
            }
            // Too large for 64 bits: keep it as a real.
        }
        double d = 0;
        const auto [end, ec] = std::from_chars(start, q, d);
        // The error does not say which end of the range was passed, so the first significant digit
        // decides: 1e400 gives 400 and infinity, 1e-400 gives -400 and zero.
        if (ec == std::errc::result_out_of_range) {
            // Beyond the double range: infinity when the value is large, 0 when tiny.
            d = decimalMagnitude(intStart, intEnd, fracStart, fracEnd, exponent) > 0
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
            if (negative)
                d = -d;
        } else if (ec != std::errc() || end != q) {
            return bad("bad number");
        }
        writeDouble(d);
        return true;
    }

    // The power of ten of the first significant digit (1e5 and 123e3 give 5).
    static long long decimalMagnitude(const char *intStart, const char *intEnd, const char *fracStart,
                                      const char *fracEnd, long long exponent)
    {
        const char *i = intStart;
        while (i != intEnd && *i == '0')
            ++i;
        if (i != intEnd)
            return (intEnd - i - 1) + exponent;
        // The integer part is all zeros, so the zeros after the point count: 0.002e1 gives -3 + 1
        // = -2.
        const char *f = fracStart;
        while (f != fracEnd && *f == '0')
            ++f;
        return -(f - fracStart + 1) + exponent;
    }

    // Points into the caller's text, which must outlive the reader. It has to stay declared before
    // m_start, which is initialized from it.
    const char *m_p;
    const char *m_start = m_p;
    const char *m_end;
    const std::atomic<bool> *m_cancel;
    int m_sinceCheck = 0;
    QByteArray m_out;
    // Start and end offsets in m_out, the end exclusive, in the order in which the repeats were
    // found.
    std::vector<std::pair<qsizetype, qsizetype>> m_replaced;
};

} // namespace

std::optional<QCborValue> readJson(const QByteArray &text, QString *error, const std::atomic<bool> *cancel,
                                   JsonReadCost *cost)
{
    const qint64 comparisonsBefore = t_keyComparisons;
    Reader reader(text, cancel);
    auto value = reader.document();
    if (!value && error)
        *error = reader.error;
    // Filled in after a failed read too, with the counts up to the error.
    if (cost)
        *cost = {reader.keys, t_keyComparisons - comparisonsBefore};
    return value;
}

} // namespace orvane
