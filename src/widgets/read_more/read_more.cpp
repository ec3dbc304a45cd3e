/*
 * Finds where a long text must be cut so that a link fits after it, and keeps that cut current as
 * the inputs change. An input that affects measuring is stored and sent through relayout(), which
 * picks the link for the current state, measures and announces the result. The output strings are
 * put together from the stored cut at each read. While QML builds the object, measuring waits for
 * componentComplete().
 */
#include "widgets/read_more/read_more.h"

#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <limits>

namespace orvane {

namespace {

// Qt Quick's Text (default render type) lays out with design metrics; measure likewise.
QTextOption layoutOption(QTextOption::WrapMode wrap)
{
    QTextOption option;
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    return option;
}

// QTextLayout breaks lines only at U+2028; the shown text breaks at '\n' too.
QString layoutText(QString text)
{
    // One character replaces one, so positions in the laid-out text are also positions in the
    // original, and the cut can be applied to it.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

} // namespace

double naturalTextWidth(const QString &text, const QFont &font)
{
    QTextLayout layout(layoutText(text), font);
    layout.setTextOption(layoutOption(QTextOption::NoWrap));
    layout.beginLayout();
    double widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line has no natural width until it is given a width; this one is too large to limit
        // it.
        line.setLineWidth(std::numeric_limits<float>::max() / 4);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

ReadMoreCut computeReadMoreCut(const ReadMoreInput &in)
{
    ReadMoreCut result;
    if (in.mode == TrimMode::Length) {
        // A negative length counts as 0, which cuts any text that is not empty.
        const int limit = std::max(0, in.trimLength);
        result.trimmed = in.text.size() > limit;
        if (result.trimmed) {
            // With limit 5 and "abcd" plus an emoji (6 units), unit 4 is a high surrogate, so the
            // cut moves back to 4.
            int cut = limit;
            // Never split a surrogate pair.
            if (cut > 0 && in.text.at(cut - 1).isHighSurrogate())
                --cut;
            result.cut = cut;
        } else {
            result.cut = static_cast<int>(in.text.size());
        }
        return result;
    }

    const double w = std::max(0.0, in.width);
    const int maxLines = std::max(1, in.trimLines);

    // 1. The link's width, capped at the line.
    const double linkWidth = std::min(naturalTextWidth(in.linkText, in.linkFont), w);

    // 2. The whole text at width w, at most maxLines lines.
    const QString text = layoutText(in.text);
    QTextLayout layout(text, in.font);
    layout.setTextOption(layoutOption(QTextOption::WrapAtWordBoundaryOrAnywhere));
    layout.beginLayout();
    double height = 0;
    int lines = 0;
    int laidOutEnd = 0;
    while (lines < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(w);
        line.setPosition(QPointF(0, height));
        height += line.height();
        // Stays short of the text's end only when the line limit stopped the loop.
        laidOutEnd = line.textStart() + line.textLength();
        ++lines;
    }
    layout.endLayout();

    result.trimmed = laidOutEnd < text.size();
    if (!result.trimmed) {
        result.cut = static_cast<int>(text.size());
        return result;
    }

    // A wrapped paragraph is as wide as its box (or as its text, if shorter).
    const double textWidth = std::min(naturalTextWidth(in.text, in.font), w);
    // Trimmed text is not empty and at least one line is allowed, so this line exists.
    const QTextLine last = layout.lineAt(lines - 1);

    // 3. The cut point: the end of the last allowed line less room for the link, one
    // character back; or, when the link fills a line, the start of that last line.
    if (linkWidth < w) {
        // With a text width of 300 and a link of 80, the cursor is looked up at x = 220; if that
        // is position 57, the cut is 56. The step back takes a whole visible character, such as a
        // letter with its accents.
        const int pos = last.xToCursor(textWidth - linkWidth, QTextLine::CursorBetweenCharacters);
        result.cut = layout.previousCursorPosition(pos, QTextLayout::SkipCharacters);
    } else {
        // The link was capped at w, so it equals w here; a width of 0 comes this way too.
        result.cut = last.textStart();
        result.linkOnOwnLine = true;
    }
    return result;
}

ReadMoreLayout::ReadMoreLayout(QObject *parent) : QObject(parent)
{
    m_in.linkText = m_collapsedText;
}

// An equal value stops here, so it causes no signal and no new measuring.
template <typename T> void ReadMoreLayout::setInput(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit inputChanged();
    relayout();
}

void ReadMoreLayout::setText(const QString &v)
{
    setInput(m_in.text, v);
}
void ReadMoreLayout::setFont(const QFont &v)
{
    setInput(m_in.font, v);
}
void ReadMoreLayout::setLinkFont(const QFont &v)
{
    setInput(m_in.linkFont, v);
}
void ReadMoreLayout::setLinkColor(const QColor &v)
{
    if (m_linkColor == v)
        return;
    m_linkColor = v;
    emit inputChanged();
    // Colour changes no measurement, but richText() contains it, so its readers must be told
    // without a new cut.
    emit layoutChanged();
}
void ReadMoreLayout::setWidth(double v)
{
    setInput(m_in.width, v);
}
void ReadMoreLayout::setTrimLines(int v)
{
    setInput(m_in.trimLines, v);
}
void ReadMoreLayout::setTrimLength(int v)
{
    setInput(m_in.trimLength, v);
}
void ReadMoreLayout::setTrimMode(TrimMode::Mode v)
{
    setInput(m_in.mode, v);
}
void ReadMoreLayout::setTrimCollapsedText(const QString &v)
{
    setInput(m_collapsedText, v);
}
void ReadMoreLayout::setTrimExpandedText(const QString &v)
{
    setInput(m_expandedText, v);
}

void ReadMoreLayout::toggle()
{
    // Flipped before relayout(), which chooses the link text by it. Handlers of collapsedChanged
    // still see the earlier cut.
    m_collapsed = !m_collapsed;
    emit collapsedChanged();
    relayout();
}

void ReadMoreLayout::relayout()
{
    if (m_building)
        return;
    // Measured when expanded too: whether the text is trimmed does not depend on the link, so the
    // link to collapse it again remains.
    m_in.linkText = m_collapsed ? m_collapsedText : m_expandedText;
    m_cut = computeReadMoreCut(m_in);
    emit layoutChanged();
}

QString ReadMoreLayout::shownText() const
{
    if (!m_cut.trimmed || !m_collapsed)
        return m_in.text;
    return m_in.text.left(m_cut.cut);
}

QString ReadMoreLayout::linkText() const
{
    if (!m_cut.trimmed)
        return QString();
    return m_collapsed ? m_collapsedText : m_expandedText;
}

QString ReadMoreLayout::plainText() const
{
    return shownText() + (linkOnOwnLine() ? QString(QChar::LineSeparator) : QString()) + linkText();
}

QString ReadMoreLayout::richText() const
{
    // The pre-wrap style keeps line breaks and runs of spaces, which HTML would otherwise fold.
    QString html = QStringLiteral("<p style=\"white-space:pre-wrap; margin:0\">");
    html += shownText().toHtmlEscaped();
    if (m_cut.trimmed) {
        if (linkOnOwnLine())
            html += QStringLiteral("<br/>");
        const QString color = m_linkColor.name(QColor::HexRgb);
        // The link text goes in last, so a "%1" inside it is not taken for a placeholder. A font
        // sized in points reports a pixel size of -1 and gets 14.
        html += QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none\">"
                               "<span style=\"color:%2; font-size:%3px; font-weight:%4\">%5</span></a>")
                    .arg(QLatin1String(kLinkHref), color)
                    .arg(m_in.linkFont.pixelSize() > 0 ? m_in.linkFont.pixelSize() : 14)
                    .arg(m_in.linkFont.weight())
                    .arg(linkText().toHtmlEscaped());
    }
    html += QStringLiteral("</p>");
    return html;
}

} // namespace orvane
