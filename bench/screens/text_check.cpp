/*
 * Walks a page's item tree and reports shown texts that look untranslated and texts that run past
 * the window's edges. The constructor gathers the strings and words that may appear as they are;
 * check() then starts a recursive visit() at the root. Each visit() hands its children the
 * opacity, scroll directions and clip gathered so far by value, so siblings don't affect each
 * other, while findings and the text count are shared by reference.
 */
#include "text_check.h"

#include <QLocale>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>

TextCheck::TextCheck(const QSet<QString> &dataTexts)
{
    for (const QString &text : dataTexts) {
        // An empty entry would match at every position when isData() cuts the entries out,
        // splitting words into letters.
        if (!text.trimmed().isEmpty())
            m_data << text.trimmed();
    }
    // Longest first, because isData() cuts them out in this order: with "Hair" and "Hair Color",
    // cutting "Hair" first would leave "Color" behind as an unknown word.
    std::sort(m_data.begin(), m_data.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // Dates and times are written by the locale's rules, not translated texts.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int i = 1; i <= 12; ++i) {
        m_words << english.monthName(i, QLocale::LongFormat) << english.monthName(i, QLocale::ShortFormat)
                << english.standaloneMonthName(i, QLocale::NarrowFormat);
    }
    for (int i = 1; i <= 7; ++i) {
        m_words << english.dayName(i, QLocale::LongFormat) << english.dayName(i, QLocale::ShortFormat)
                << english.dayName(i, QLocale::NarrowFormat);
    }
    m_words << QStringLiteral("AM") << QStringLiteral("PM");
}

bool TextCheck::isData(const QString &text) const
{
    QString rest = text;
    // A space keeps the pieces on either side from joining into one word.
    for (const QString &data : m_data)
        rest.replace(data, QStringLiteral(" "));
    static const QRegularExpression kWord(QStringLiteral("[\\p{L}\\p{N}]+"));
    static const QRegularExpression kLetter(QStringLiteral("\\p{L}"));
    // At least one digit and no lower case: "20OFF" passes, "SALE" does not.
    static const QRegularExpression kCode(QStringLiteral("^[\\p{Lu}\\p{N}]*\\p{N}[\\p{Lu}\\p{N}]*$"));
    for (auto it = kWord.globalMatch(rest); it.hasNext();) {
        const QString word = it.next().captured();
        // Numbers, codes such as SAL70 (capitals and digits) and the locale's month and day names.
        if (!word.contains(kLetter) || kCode.match(word).hasMatch() || m_words.contains(word))
            continue;
        return false;
    }
    // Also reached by a text with no words left, such as "-" or "$ 25".
    return true;
}

QStringList TextCheck::check(QQuickItem *root, const QRectF &window, int *shownTexts) const
{
    QStringList findings;
    int count = 0;
    // Nothing clips above the root.
    const QRectF unbounded(-1e7, -1e7, 2e7, 2e7);
    visit(root, window, 1.0, false, false, unbounded, findings, count);
    if (shownTexts)
        *shownTexts = count;
    // Repeated delegates can yield identical lines; the count still includes each of their texts.
    findings.removeDuplicates();
    return findings;
}

namespace {
QString shown(const QString &text)
{
    QString one = text.simplified();
    return one.size() > 60 ? one.left(57) + QStringLiteral("...") : one;
}

bool isTextItem(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}
} // namespace

void TextCheck::visit(QQuickItem *item, const QRectF &window, qreal opacity, bool scrollsX, bool scrollsY,
                      QRectF clip, QStringList &findings, int &shownTexts) const
{
    if (!item->isVisible())
        return;
    // Opacity multiplies down the tree: 0.1 inside 0.05 gives 0.005, which skips the item and its
    // whole subtree.
    opacity *= item->opacity();
    if (opacity <= 0.01)
        return;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item->clip())
        clip &= box;
    if (item->inherits("QQuickFlickable")) {
        // Once an ancestor scrolls along an axis, leaving the window that way is allowed for
        // everything below it. Content 451 wide in a 450 wide item does not count as scrolling.
        scrollsX = scrollsX || item->property("contentWidth").toReal() > item->width() + 1;
        scrollsY = scrollsY || item->property("contentHeight").toReal() > item->height() + 1;
    }
    if (item->inherits("QQuickPathView"))
        scrollsX = scrollsY = true;

    if (isTextItem(item)) {
        const QString text = item->property("text").toString();
        if (!text.trimmed().isEmpty()) {
            // What the text paints, where its alignment puts it.
            const qreal contentWidth = item->property("contentWidth").toReal();
            const qreal contentHeight = item->property("contentHeight").toReal();
            const int align = item->property("effectiveHorizontalAlignment").toInt();
            // For an item 100 wide with centred content of 140, dx is -20, so the overflow shows
            // on both sides.
            qreal dx = 0;
            if (align & Qt::AlignRight)
                dx = item->width() - contentWidth;
            else if (align & Qt::AlignHCenter)
                dx = (item->width() - contentWidth) / 2;
            // Text wholly outside its clip gives an empty rectangle, which is neither counted nor
            // reported.
            const QRectF painted = item->mapRectToScene(QRectF(dx, 0, contentWidth, contentHeight)) & clip;
            const bool onScreen = painted.isValid() && painted.intersects(window);
            shownTexts += onScreen ? 1 : 0;
            if (onScreen && !(text.contains(QLatin1Char('[')) && text.contains(QLatin1Char(']'))) &&
                !isData(text))
                findings << QStringLiteral("not translated: \"%1\" (%2)")
                                .arg(shown(text), item->metaObject()->className());
            const qreal slack = 0.5;
            const bool outX = !scrollsX && (painted.left() < window.left() - slack ||
                                            painted.right() > window.right() + slack);
            const bool outY = !scrollsY && (painted.top() < window.top() - slack ||
                                            painted.bottom() > window.bottom() + slack);
            // Does not depend on onScreen, so a text lying entirely beside the window is reported
            // too.
            if (painted.isValid() && painted.width() > 0 && (outX || outY))
                findings << QStringLiteral("leaves the screen: \"%1\" at %2,%3 %4x%5")
                                .arg(shown(text))
                                .arg(painted.x(), 0, 'f', 0)
                                .arg(painted.y(), 0, 'f', 0)
                                .arg(painted.width(), 0, 'f', 0)
                                .arg(painted.height(), 0, 'f', 0);
        }
    }
    for (QQuickItem *child : item->childItems())
        visit(child, window, opacity, scrollsX, scrollsY, clip, findings, shownTexts);
}
