/*
 * Supplies the app's colours, fonts and text styles to QML and loads the font faces behind them.
 * The named styles are built once per process and each Style only copies their pointers, so
 * several engines share the same objects. A QFont is made afresh on each request, its family
 * chosen by weight through Style::fontFamilyFor(). loadAppFonts() checks the faces against those
 * same family names, so the two must change together.
 */
#include "values/style.h"

#include <QFontDatabase>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QTextDocumentFragment>

Q_LOGGING_CATEGORY(lcStyle, "orvane.style", QtInfoMsg)

namespace orvane {

TextStyle::TextStyle(QString name, double size, int weight, QColor color, double letterSpacing,
                     bool hasLetterSpacing, QObject *parent)
    : QObject(parent), m_name(std::move(name)), m_size(size), m_weight(weight), m_color(color),
      m_letterSpacing(letterSpacing), m_hasLetterSpacing(hasLetterSpacing)
{
}

QFont TextStyle::font() const
{
    return fontWith(m_size, m_weight);
}

QFont TextStyle::fontWith(double size, int weight) const
{
    // Zero or a negative weight keeps the style's own. On mediumTextStyle, fontWith(14) gives
    // weight 500 in "Quicksand Medium", while fontWith(14, 700) gives "Quicksand".
    const int w = weight > 0 ? weight : m_weight;
    QFont f(Style::fontFamilyFor(w));
    // Pixel sizes are whole numbers in QFont, so 14.5 becomes 15.
    f.setPixelSize(qRound(size));
    f.setWeight(static_cast<QFont::Weight>(w));
    if (m_hasLetterSpacing)
        f.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing);
    return f;
}

namespace {

// The named text styles are constants of the process, made on first use and never freed: an
// engine that is being torn down may still re-evaluate bindings on them, and a style freed
// with its engine's singleton would crash there.
struct SharedTextStyles {
    TextStyle *bold;
    TextStyle *boldLarge;
    TextStyle *smallBold;
    TextStyle *medium;
    TextStyle *mediumLarge;
    TextStyle *smallMedium;
    TextStyle *semiSubTitle;
    TextStyle *hint;
    TextStyle *appBar;
};

const SharedTextStyles &sharedTextStyles()
{
    static const SharedTextStyles styles = [] {
        const QColor p = Style::colorPrimary();
        auto make = [](const char *name, double size, int weight, QColor color, bool spacing) {
            auto *style = new TextStyle(QString::fromLatin1(name), size, weight, color, spacing ? 0.3 : 0.0,
                                        spacing, nullptr);
            // These objects have no parent, so C++ ownership is set explicitly to keep a QML
            // engine's garbage collector from deleting them.
            QJSEngine::setObjectOwnership(style, QJSEngine::CppOwnership);
            return style;
        };
        // The fields are filled by position: these calls must stay in the order in which
        // SharedTextStyles declares them, or styles would silently swap.
        return SharedTextStyles{
            make("boldTextStyle", 16, 700, p, true),
            make("boldLargeTextStyle", 18, 700, p, true),
            make("smallBoldTextStyle", 14, 700, p, true),
            make("mediumTextStyle", 16, 500, p, true),
            make("mediumLargeTextStyle", 18, 500, p, true),
            make("smallMediumTextStyle", 14, 500, p, true),
            make("semiSubTitleTextStyle", 14, 400, Style::subtitleGrey(), true),
            make("hintTextStyle", 14, 400, Style::withOpacity(p, 0.7), false),
            make("appBarStyle", 18, 700, Style::white(), false),
        };
    }();
    return styles;
}

} // namespace

Style::Style(QObject *parent) : QObject(parent)
{
    const SharedTextStyles &styles = sharedTextStyles();
    m_bold = styles.bold;
    m_boldLarge = styles.boldLarge;
    m_smallBold = styles.smallBold;
    m_medium = styles.medium;
    m_mediumLarge = styles.mediumLarge;
    m_smallMedium = styles.smallMedium;
    m_semiSubTitle = styles.semiSubTitle;
    m_hint = styles.hint;
    m_appBar = styles.appBar;
}

QColor Style::dividerColor()
{
    return withOpacity(grey(), 0.15);
}

QColor Style::resolveColor(const QVariant &style, const QVariant &override)
{
    // While a list delegate is being set up its style can briefly be something else.
    const auto *textStyle = qobject_cast<const TextStyle *>(style.value<QObject *>());
    // An undefined or null override, or one that does not convert to a valid colour, falls through
    // to the style's colour; without a usable style the result is the primary colour.
    if (override.isValid() && !override.isNull()) {
        const QColor c = override.value<QColor>();
        if (c.isValid())
            return c;
    }
    return textStyle ? textStyle->color() : colorPrimary();
}

QColor Style::withOpacity(const QColor &color, double opacity)
{
    QColor c = color;
    // The new alpha replaces the colour's own rather than scaling it. Opacity 0.15 gives 38.25,
    // rounded to 38; values outside 0..1 end at 0 or 255.
    c.setAlpha(qBound(0, qRound(opacity * 255.0), 255));
    return c;
}

QString Style::plainText(const QString &text)
{
    // Only text with a "<" or "&" goes through the HTML parser. Other text comes back unchanged,
    // its blanks included.
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&')))
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}

QString Style::leadAndBoldRun(const QString &lead, const QString &value, int pixelSize)
{
    QString html = lead.toHtmlEscaped();
    // The size is filled in before the value, so a "%1" or "%2" inside the value stays plain text.
    if (!value.isEmpty())
        html += QStringLiteral("<span style=\"font-size:%1px; font-weight:700\">%2</span>")
                    .arg(pixelSize)
                    .arg(value.toHtmlEscaped());
    return html;
}

QColor Style::withAlpha(const QColor &color, int alpha)
{
    QColor c = color;
    c.setAlpha(qBound(0, alpha, 255));
    return c;
}

// One loaded face is enough for true, so a partial set counts as success and the missing faces
// show only as warnings in the log.
bool loadAppFonts()
{
    int loaded = 0;
    for (const char *face : {"Regular", "Medium", "Bold"}) {
        const QString path = QStringLiteral(":/assets/fonts/Quicksand-%1.ttf").arg(QLatin1String(face));
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            qCWarning(lcStyle) << "could not load font" << path;
            continue;
        }
        ++loaded;
        const QString expected =
            qstrcmp(face, "Medium") == 0 ? Style::mediumFontFamily() : Style::fontFamily();
        // A face registered under another family is only logged and still counts as loaded, but
        // text asking for the expected name would not find it.
        if (!QFontDatabase::applicationFontFamilies(id).contains(expected))
            qCWarning(lcStyle) << path << "registered as" << QFontDatabase::applicationFontFamilies(id);
    }
    return loaded > 0;
}

} // namespace orvane
