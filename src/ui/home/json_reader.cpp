/*
 * Parses JSON text into QCborValue, which keeps integers and reals as separate types. readJson()
 * runs one Reader over the bytes; document() reads a single value, and readValue() recurses
 * through readObject() and readArray(). The methods share the cursor m_p, which moves forward as
 * input is accepted. A failure records its message and returns nullopt up through every level, so
 * no partial result gets out.
 */
#include "ui/home/json_reader.h"

#include <QCborArray>
#include <QCborMap>

#include <cmath>

namespace orvane {

namespace {

// Holds bare pointers into the caller's bytes, so the text must outlive the Reader. m_end is one
// past the last byte, so a bounds test has to come before each read through m_p.
class Reader {
public:
    explicit Reader(const QByteArray &text) : m_p(text.constData()), m_end(text.constData() + text.size()) {}

    std::optional<QCborValue> document()
    {
        skipSpace();
        auto value = readValue(0);
        if (!value)
            return std::nullopt;
        skipSpace();
        // Rejects input such as "{} x", where a complete value is followed by more text.
        if (m_p != m_end)
            return fail("text after the value");
        return value;
    }

    QString error;

private:
    // Bounds the recursion, so deeply nested input fails with a message instead of exhausting the
    // stack. The outermost container has depth 0, so 256 levels pass and the 257th fails.
    static constexpr int kMaxDepth = 256;

    // Keeps the first message only, which is the one closest to the cause. The returned nullopt
    // converts to whichever optional the calling method returns.
    std::nullopt_t fail(const char *what)
    {
        if (error.isEmpty())
            error = QString::fromLatin1(what);
        return std::nullopt;
    }

    void skipSpace()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    // Moves m_p only on a full match. It does not look at what follows, so in "truex" the x is
    // left for the caller to reject.
    bool literal(const char *word)
    {
        const char *q = m_p;
        for (; *word; ++word, ++q) {
            if (q == m_end || *q != *word)
                return false;
        }
        m_p = q;
        return true;
    }

    // Chooses by the first byte without consuming it. Callers skip whitespace beforehand, since a
    // space would end up in readNumber() and fail.
    std::optional<QCborValue> readValue(int depth)
    {
        if (m_p == m_end)
            return fail("unexpected end");
        switch (*m_p) {
        case '{':
            return readObject(depth);
        case '[':
            return readArray(depth);
        case '"': {
            auto s = readString();
            if (!s)
                return std::nullopt;
            return QCborValue(*s);
        }
        case 't':
            if (literal("true"))
                return QCborValue(true);
            return fail("bad literal");
        case 'f':
            if (literal("false"))
                return QCborValue(false);
            return fail("bad literal");
        case 'n':
            if (literal("null"))
                return QCborValue(nullptr);
            return fail("bad literal");
        default:
            return readNumber();
        }
    }

    std::optional<QCborValue> readObject(int depth)
    {
        if (depth >= kMaxDepth)
            return fail("nested too deeply");
        ++m_p; // '{'
        QCborMap map;
        skipSpace();
        // The empty object is handled before the loop, so inside it a key is required; that is
        // what rejects the trailing comma in {"a":1,}.
        if (m_p != m_end && *m_p == '}') {
            ++m_p;
            return QCborValue(map);
        }
        for (;;) {
            skipSpace();
            if (m_p == m_end || *m_p != '"')
                return fail("expected a key");
            auto key = readString();
            if (!key)
                return std::nullopt;
            skipSpace();
            if (m_p == m_end || *m_p != ':')
                return fail("expected ':'");
            ++m_p;
            skipSpace();
            auto value = readValue(depth + 1);
            if (!value)
                return std::nullopt;
            map[*key] = *value; // a repeated key: the last one wins
            skipSpace();
            if (m_p == m_end)
                return fail("unterminated object");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == '}') {
                ++m_p;
                return QCborValue(map);
            }
            return fail("expected ',' or '}'");
        }
    }

    std::optional<QCborValue> readArray(int depth)
    {
        if (depth >= kMaxDepth)
            return fail("nested too deeply");
        ++m_p; // '['
        QCborArray array;
        skipSpace();
        if (m_p != m_end && *m_p == ']') {
            ++m_p;
            return QCborValue(array);
        }
        // After a comma another value must follow, so in [1,] the bracket reaches readNumber() and
        // fails as a bad value.
        for (;;) {
            skipSpace();
            auto value = readValue(depth + 1);
            if (!value)
                return std::nullopt;
            array.append(*value);
            skipSpace();
            if (m_p == m_end)
                return fail("unterminated array");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == ']') {
                ++m_p;
                return QCborValue(array);
            }
            return fail("expected ',' or ']'");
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

    // Returns one UTF-16 unit and consumes nothing on failure. For 00e9 the last two steps give 14
    // and then 14 * 16 + 9 = 233, which is é.
    std::optional<char16_t> readHex4()
    {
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
        return char16_t(v);
    }

    std::optional<QString> readString()
    {
        ++m_p; // '"'
        QString out;
        const char *run = m_p; // plain UTF-8 bytes not yet appended
        // Copies the pending plain bytes in one go. It must run before m_p moves past a quote or
        // backslash, or that byte would be copied too.
        auto flush = [&] {
            if (m_p > run)
                out += QString::fromUtf8(run, m_p - run);
        };
        while (m_p != m_end) {
            // Unsigned, so UTF-8 bytes from 0x80 up are not negative and do not pass for control
            // characters below.
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                flush();
                ++m_p;
                return out;
            }
            if (c < 0x20) {
                fail("control character in a string");
                return std::nullopt;
            }
            // Quotes and backslashes are ASCII and cannot occur inside a multi-byte UTF-8
            // sequence, so runs never split a character.
            if (c != '\\') {
                ++m_p;
                continue;
            }
            flush();
            ++m_p;
            if (m_p == m_end)
                break;
            const char e = *m_p++;
            switch (e) {
            case '"':
                out += QLatin1Char('"');
                break;
            case '\\':
                out += QLatin1Char('\\');
                break;
            case '/':
                out += QLatin1Char('/');
                break;
            case 'b':
                out += QLatin1Char('\b');
                break;
            case 'f':
                out += QLatin1Char('\f');
                break;
            case 'n':
                out += QLatin1Char('\n');
                break;
            case 'r':
                out += QLatin1Char('\r');
                break;
            case 't':
                out += QLatin1Char('\t');
                break;
            case 'u': {
                const auto unit = readHex4();
                if (!unit) {
                    fail("bad \\u escape");
                    return std::nullopt;
                }
                out += QChar(*unit); // halves of a pair are appended one by one
                break;
            }
            default:
                fail("bad escape");
                return std::nullopt;
            }
            // The next run starts after the escape; otherwise the escape's own characters would be
            // appended as text.
            run = m_p;
        }
        fail("unterminated string");
        return std::nullopt;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Scans the JSON number grammar first and converts afterwards, so forms such as +1, .5 or 1.
    // are refused whatever the Qt conversions accept.
    std::optional<QCborValue> readNumber()
    {
        const char *start = m_p;
        const char *q = m_p;
        if (q != m_end && *q == '-')
            ++q;
        if (q == m_end || !isDigit(*q))
            return fail("bad value");
        // A leading zero stands alone: 01 stops after the 0, and the caller then rejects the 1.
        if (*q == '0') {
            ++q;
        } else {
            while (q != m_end && isDigit(*q))
                ++q;
        }
        // Set by a fraction or an exponent, so 45 stays an integer while 45.0 and 1e2 become
        // reals.
        bool real = false;
        if (q != m_end && *q == '.') {
            ++q;
            if (q == m_end || !isDigit(*q))
                return fail("bad fraction");
            while (q != m_end && isDigit(*q))
                ++q;
            real = true;
        }
        if (q != m_end && (*q == 'e' || *q == 'E')) {
            ++q;
            if (q != m_end && (*q == '+' || *q == '-'))
                ++q;
            if (q == m_end || !isDigit(*q))
                return fail("bad exponent");
            while (q != m_end && isDigit(*q))
                ++q;
            real = true;
        }
        m_p = q;
        const QByteArray literalText(start, q - start);
        if (!real) {
            bool ok = false;
            // 9223372036854775807 still fits; one more makes ok false and falls through to the
            // real conversion.
            const qlonglong n = literalText.toLongLong(&ok);
            if (ok)
                return QCborValue(n);
            // Too large for 64 bits: keep it as a real.
        }
        bool ok = false;
        const double d = literalText.toDouble(&ok);
        // Overflow also clears ok but yields infinity, so 1e999 is kept as an infinite real and
        // callers must check for it.
        if (!ok && !std::isinf(d))
            return fail("bad number");
        return QCborValue(d);
    }

    const char *m_p;
    const char *m_end;
};

} // namespace

// The error pointer may be null, and on success the string it points to is left as it was. Empty
// input fails with "unexpected end".
std::optional<QCborValue> readJson(const QByteArray &text, QString *error)
{
    Reader reader(text);
    auto value = reader.document();
    if (!value && error)
        *error = reader.error;
    return value;
}

} // namespace orvane
