#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A named text style: font (Quicksand, size, weight, letter spacing) and colour.
class TextStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Text styles are shared values of Style")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(double size READ size CONSTANT)
    Q_PROPERTY(int weight READ weight CONSTANT)
    Q_PROPERTY(double letterSpacing READ letterSpacing CONSTANT)
    Q_PROPERTY(bool hasLetterSpacing READ hasLetterSpacing CONSTANT)
public:
    TextStyle(QString name, double size, int weight, QColor color, double letterSpacing,
              bool hasLetterSpacing, QObject *parent = nullptr);

    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QFont font() const;
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] double size() const { return m_size; }
    [[nodiscard]] int weight() const { return m_weight; }
    [[nodiscard]] double letterSpacing() const { return m_letterSpacing; }
    [[nodiscard]] bool hasLetterSpacing() const { return m_hasLetterSpacing; }

    // A derived copy for one use; the shared style itself never changes.
    [[nodiscard]] Q_INVOKABLE QFont fontWith(double size, int weight = -1) const;

private:
    QString m_name;
    double m_size;
    int m_weight;
    QColor m_color;
    double m_letterSpacing;
    bool m_hasLetterSpacing;
};

// The app's palette, named text styles and font family, in one place.
class Style : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor colorPrimary READ colorPrimary CONSTANT)
    Q_PROPERTY(QColor colorAccent READ colorAccent CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor grey READ grey CONSTANT)
    Q_PROPERTY(QColor subtitleGrey READ subtitleGrey CONSTANT)
    Q_PROPERTY(QColor windowBackground READ windowBackground CONSTANT)
    Q_PROPERTY(QColor dividerColor READ dividerColor CONSTANT)
    Q_PROPERTY(QColor themePrimary READ themePrimary CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(orvane::TextStyle *boldTextStyle READ boldTextStyle CONSTANT)
    Q_PROPERTY(orvane::TextStyle *boldLargeTextStyle READ boldLargeTextStyle CONSTANT)
    Q_PROPERTY(orvane::TextStyle *smallBoldTextStyle READ smallBoldTextStyle CONSTANT)
    Q_PROPERTY(orvane::TextStyle *mediumTextStyle READ mediumTextStyle CONSTANT)
    Q_PROPERTY(orvane::TextStyle *mediumLargeTextStyle READ mediumLargeTextStyle CONSTANT)
    Q_PROPERTY(orvane::TextStyle *smallMediumTextStyle READ smallMediumTextStyle CONSTANT)
    Q_PROPERTY(orvane::TextStyle *semiSubTitleTextStyle READ semiSubTitleTextStyle CONSTANT)
    Q_PROPERTY(orvane::TextStyle *hintTextStyle READ hintTextStyle CONSTANT)
    Q_PROPERTY(orvane::TextStyle *appBarStyle READ appBarStyle CONSTANT)
    // Spacings: gaps between elements and paddings around them.
    Q_PROPERTY(int spacingTiny READ spacingTiny CONSTANT)
    Q_PROPERTY(int spacingSmall READ spacingSmall CONSTANT)
    Q_PROPERTY(int spacingMedium READ spacingMedium CONSTANT)
    Q_PROPERTY(int spacingLarge READ spacingLarge CONSTANT)
    Q_PROPERTY(int spacingXLarge READ spacingXLarge CONSTANT)
    Q_PROPERTY(int spacingXXLarge READ spacingXXLarge CONSTANT)
    Q_PROPERTY(int spacingHuge READ spacingHuge CONSTANT)
    // The usual inset of a page's content from its sides, and the wide one of forms.
    Q_PROPERTY(int pageMargin READ pageMargin CONSTANT)
    Q_PROPERTY(int pageMarginWide READ pageMarginWide CONSTANT)
    // Corner radii.
    Q_PROPERTY(int radiusSmall READ radiusSmall CONSTANT)
    Q_PROPERTY(int radiusMedium READ radiusMedium CONSTANT)
    Q_PROPERTY(int radiusLarge READ radiusLarge CONSTANT)
    // Fixed heights and strokes of shared furniture.
    Q_PROPERTY(int appBarHeight READ appBarHeight CONSTANT)
    Q_PROPERTY(int dividerThickness READ dividerThickness CONSTANT)
    Q_PROPERTY(int focusRingWidth READ focusRingWidth CONSTANT)
    Q_PROPERTY(QColor focusRingColor READ focusRingColor CONSTANT)
public:
    static constexpr int spacingTiny() { return 4; }
    static constexpr int spacingSmall() { return 8; }
    static constexpr int spacingMedium() { return 12; }
    static constexpr int spacingLarge() { return 16; }
    static constexpr int spacingXLarge() { return 20; }
    static constexpr int spacingXXLarge() { return 24; }
    static constexpr int spacingHuge() { return 32; }
    static constexpr int pageMargin() { return spacingLarge(); }
    static constexpr int pageMarginWide() { return spacingHuge(); }
    static constexpr int radiusSmall() { return 4; }
    static constexpr int radiusMedium() { return 8; }
    static constexpr int radiusLarge() { return 12; }
    static constexpr int appBarHeight() { return 56; }
    static constexpr int dividerThickness() { return 2; }
    static constexpr int focusRingWidth() { return 2; }

    explicit Style(QObject *parent = nullptr);

    static QColor colorPrimary() { return QColor::fromRgba(0xFFDC349E); }
    static QColor colorAccent() { return QColor::fromRgba(0xFF6C30BD); }
    static QColor white() { return QColor::fromRgba(0xFFFFFFFF); }
    static QColor grey() { return QColor::fromRgba(0xFF9E9E9E); }
    static QColor subtitleGrey() { return QColor::fromRgba(0xFF515151); }
    static QColor windowBackground() { return QColor::fromRgba(0xFFF5F5F5); }
    // Grey at opacity 0.15, the colour of divider lines.
    static QColor dividerColor();
    // Keyboard focus: the accent, which no filled button uses as its fill.
    static QColor focusRingColor() { return colorAccent(); }
    static QString fontFamily() { return QStringLiteral("Quicksand"); }
    // The Medium face names a family of its own (on every platform), so the font system never
    // picks it for "Quicksand" at weight 500: text of medium weight asks for it by name.
    static QString mediumFontFamily() { return QStringLiteral("Quicksand Medium"); }
    Q_INVOKABLE static QString fontFamilyFor(int weight)
    {
        return weight >= 450 && weight < 600 ? mediumFontFamily() : fontFamily();
    }
    // The theme's primary colour, left at the Material default (it fills the app bars). Kept
    // here so the start-up path need not load the controls just to read it.
    static QColor themePrimary() { return QColor::fromRgba(0xFF3F51B5); }

    [[nodiscard]] TextStyle *boldTextStyle() const { return m_bold; }
    [[nodiscard]] TextStyle *boldLargeTextStyle() const { return m_boldLarge; }
    [[nodiscard]] TextStyle *smallBoldTextStyle() const { return m_smallBold; }
    [[nodiscard]] TextStyle *mediumTextStyle() const { return m_medium; }
    [[nodiscard]] TextStyle *mediumLargeTextStyle() const { return m_mediumLarge; }
    [[nodiscard]] TextStyle *smallMediumTextStyle() const { return m_smallMedium; }
    [[nodiscard]] TextStyle *semiSubTitleTextStyle() const { return m_semiSubTitle; }
    [[nodiscard]] TextStyle *hintTextStyle() const { return m_hint; }
    [[nodiscard]] TextStyle *appBarStyle() const { return m_appBar; }

    // Same colour at another opacity (0..1), for one-off variants.
    // A text's colour: the one a screen set for this use, else its style's own.
    Q_INVOKABLE static QColor resolveColor(const QVariant &style, const QVariant &override);
    Q_INVOKABLE static QColor withOpacity(const QColor &color, double opacity);
    Q_INVOKABLE static QColor withAlpha(const QColor &color, int alpha);
    // What a screen reader reads of a text that may be rich: tags and entities gone, blanks folded.
    Q_INVOKABLE static QString plainText(const QString &text);
    // Rich text of a lead followed by a value in a bold run of pixelSize (none when the value is
    // empty). Both are taken as plain text and escaped: neither can become markup.
    Q_INVOKABLE static QString leadAndBoldRun(const QString &lead, const QString &value, int pixelSize);

private:
    TextStyle *m_bold;
    TextStyle *m_boldLarge;
    TextStyle *m_smallBold;
    TextStyle *m_medium;
    TextStyle *m_mediumLarge;
    TextStyle *m_smallMedium;
    TextStyle *m_semiSubTitle;
    TextStyle *m_hint;
    TextStyle *m_appBar;
};

// Loads the packaged Quicksand faces; returns false when none could be loaded.
bool loadAppFonts();

} // namespace orvane
