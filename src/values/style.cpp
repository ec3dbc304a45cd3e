#include "values/style.h"

#include <QFontDatabase>
#include <QLoggingCategory>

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
    QFont f(Style::fontFamily());
    f.setPixelSize(qRound(size));
    f.setWeight(static_cast<QFont::Weight>(weight > 0 ? weight : m_weight));
    if (m_hasLetterSpacing)
        f.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing);
    return f;
}

Style::Style(QObject *parent) : QObject(parent)
{
    const QColor p = colorPrimary();
    auto make = [this](const char *name, double size, int weight, QColor color, bool spacing) {
        return new TextStyle(QString::fromLatin1(name), size, weight, color, spacing ? 0.3 : 0.0, spacing,
                             this);
    };
    m_bold = make("boldTextStyle", 16, 700, p, true);
    m_boldLarge = make("boldLargeTextStyle", 18, 700, p, true);
    m_smallBold = make("smallBoldTextStyle", 14, 700, p, true);
    m_medium = make("mediumTextStyle", 16, 500, p, true);
    m_mediumLarge = make("mediumLargeTextStyle", 18, 500, p, true);
    m_smallMedium = make("smallMediumTextStyle", 14, 500, p, true);
    m_semiSubTitle = make("semiSubTitleTextStyle", 14, 400, subtitleGrey(), true);
    m_hint = make("hintTextStyle", 14, 400, withOpacity(p, 0.7), false);
    m_appBar = make("appBarStyle", 18, 700, white(), false);
}

QColor Style::dividerColor()
{
    return withOpacity(grey(), 0.15);
}

QColor Style::resolveColor(const QVariant &style, const QVariant &override)
{
    // While a list delegate is being set up its style can briefly be something else.
    const auto *textStyle = qobject_cast<const TextStyle *>(style.value<QObject *>());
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
    c.setAlpha(qBound(0, qRound(opacity * 255.0), 255));
    return c;
}

QColor Style::withAlpha(const QColor &color, int alpha)
{
    QColor c = color;
    c.setAlpha(qBound(0, alpha, 255));
    return c;
}

bool loadAppFonts()
{
    int loaded = 0;
    for (const char *face : {"Regular", "Medium", "Bold"}) {
        const QString path = QStringLiteral(":/assets/fonts/Quicksand-%1.ttf").arg(QLatin1String(face));
        if (QFontDatabase::addApplicationFont(path) >= 0)
            ++loaded;
        else
            qCWarning(lcStyle) << "could not load font" << path;
    }
    return loaded > 0;
}

} // namespace orvane
