/*
 * Checks how ReadMoreLayout cuts a text to a number of lines or characters and adds a link that
 * opens and closes it. The expected line breaks come from separate QTextLayout runs: layoutWhole()
 * shows where the uncut text breaks, and render() lays out what the element shows, with the link
 * in its own font. configure() gives each element the same fonts and starts it in line mode.
 * Results depend on font widths, so the application fonts are loaded before the first test.
 */
#include "values/style.h"
#include "widgets/read_more/read_more.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

using namespace orvane;

namespace {

const QString kReview =
    QStringLiteral("The Exclusive Unisex Salon in your town acquainted with world-class tools and "
                   "professionals for stunning looks and absolute luxury.");

// Both helper layouts use these options, so their line breaks can be compared. A word too long for
// the width is broken inside, which keeps narrow widths usable.
QTextOption quickTextOption()
{
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    o.setUseDesignMetrics(true);
    return o;
}

// Line numbers count from 0, and -1 means that there is no link.
struct Rendered {
    int lines = 0;
    int linkFirstLine = -1;
    int linkLastLine = -1;
};

// Lays out what the element shows (text, then the link in its own font) at width w.
Rendered render(const ReadMoreLayout &m, double w)
{
    const QString shown = m.plainText();
    QTextLayout layout(shown, m.font());
    layout.setTextOption(quickTextOption());
    // The link is the tail of the plain text, so its start is the difference of the two lengths,
    // also when a line separator stands before it.
    const int linkStart = static_cast<int>(shown.size() - m.linkText().size());
    if (!m.linkText().isEmpty()) {
        // The link has to be measured in its own font. In the text font its width would differ,
        // and the line breaks with it.
        QTextLayout::FormatRange link;
        link.start = linkStart;
        link.length = static_cast<int>(m.linkText().size());
        link.format.setFont(m.linkFont());
        layout.setFormats({link});
    }
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next createLine(), because it decides how much text
        // this line takes and where the next one starts.
        line.setLineWidth(w);
        line.setPosition({0, y});
        y += line.height();
    }
    layout.endLayout();
    Rendered r;
    r.lines = layout.lineCount();
    if (!m.linkText().isEmpty()) {
        // The link's first visible character (after its leading blank) and its last one.
        r.linkFirstLine = layout.lineForTextPosition(linkStart + 1).lineNumber();
        // Positions count from 0, so the last character is at size - 1.
        r.linkLastLine = layout.lineForTextPosition(static_cast<int>(shown.size()) - 1).lineNumber();
    }
    return r;
}

// The whole text laid out freely at width w.
struct Full {
    int lines = 0;
    int lineStart[16] = {};
    int lineEnd[16] = {};
};
Full layoutWhole(const QString &text, const QFont &font, double w)
{
    QTextLayout layout(text, font);
    layout.setTextOption(quickTextOption());
    layout.beginLayout();
    Full f;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(w);
        // Only the first 16 lines have their positions kept, while the count goes on past them.
        // The tests look no further than the third line.
        if (f.lines < 16) {
            f.lineStart[f.lines] = line.textStart();
            // The end is exclusive: a line that starts at 40 with 35 characters ends at 75.
            f.lineEnd[f.lines] = line.textStart() + line.textLength();
        }
        ++f.lines;
    }
    layout.endLayout();
    return f;
}

} // namespace

class TstReadMore : public QObject {
    Q_OBJECT

    Style m_style;

    // Tests of the length mode call this first and switch the mode afterwards.
    void configure(ReadMoreLayout &m, const QString &text, double width, int lines = 2)
    {
        m.setFont(m_style.mediumTextStyle()->font());
        m.setLinkFont(m_style.mediumTextStyle()->fontWith(14, 700));
        m.setLinkColor(Style::colorPrimary());
        m.setTrimLines(lines);
        m.setTrimMode(TrimMode::Line);
        m.setText(text);
        m.setWidth(width);
    }

private slots:
    // Runs before every test. With a fallback font the review could break elsewhere, and rows that
    // expect it to fit could fail.
    void initTestCase() { QVERIFY(loadAppFonts()); }

    // The widths run from narrow to wide enough for the whole review. Which rows are cut is not
    // written down here but worked out in the test from the free layout.
    void cutAtWidths_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("trimLines");
        for (double w : {150.0, 200.0, 260.0, 300.0, 343.0, 418.0, 600.0, 900.0, 1268.0})
            QTest::addRow("%g wide, 2 lines", w) << w << 2;
        QTest::newRow("200 wide, 3 lines") << 200.0 << 3;
        QTest::newRow("150 wide, 1 line") << 150.0 << 1;
    }

    // The collapsed text and its link fill the trim lines exactly: the link ends the last
    // allowed line, and the cut lies on that line of the whole text.
    void cutAtWidths()
    {
        QFETCH(double, width);
        QFETCH(int, trimLines);
        ReadMoreLayout m;
        configure(m, kReview, width, trimLines);
        const Full full = layoutWhole(kReview, m.font(), width);
        // A text of exactly trimLines lines is shown whole; the cut begins with one line more.
        QCOMPARE(m.trimmed(), full.lines > trimLines);
        if (!m.trimmed()) {
            QCOMPARE(m.plainText(), kReview);
            QVERIFY(m.linkText().isEmpty());
            return;
        }
        QVERIFY(!m.linkOnOwnLine());
        // The cut text is a plain prefix of the review, with nothing put in its place such as an
        // ellipsis.
        QVERIFY(kReview.startsWith(m.shownText()));
        QCOMPARE(m.linkText(), QString(" Read More"));
        const Rendered r = render(m, width);
        QCOMPARE(r.lines, trimLines);
        QCOMPARE(r.linkFirstLine, trimLines - 1);
        QCOMPARE(r.linkLastLine, trimLines - 1);

        const int cut = static_cast<int>(m.shownText().size());
        // A cut before this line would leave the line above short, and one after it would leave no
        // room for the link.
        QVERIFY2(cut >= full.lineStart[trimLines - 1] && cut <= full.lineEnd[trimLines - 1],
                 qPrintable(QString("cut %1 outside the last allowed line").arg(cut)));
        // Little room is wasted: the link starts within a few characters of where it must.
        QTextLayout whole(kReview, m.font());
        // Laid out once more because Full keeps only text positions, while cursorToX() needs the
        // line itself.
        whole.setTextOption(quickTextOption());
        whole.beginLayout();
        for (QTextLine line = whole.createLine(); line.isValid(); line = whole.createLine())
            line.setLineWidth(width);
        whole.endLayout();
        const double cutX = whole.lineAt(trimLines - 1).cursorToX(cut);
        const double linkW = naturalTextWidth(m.linkText(), m.linkFont());
        // Three times the widest character is allowed as waste. At width 300, with a link 80 wide
        // and a slack of 60, the cut may not lie left of x 160.
        const double slack = 3 * QFontMetricsF(m.font()).maxWidth();
        QVERIFY2(cutX >= width - linkW - slack,
                 qPrintable(QString("cut at x %1 of %2").arg(cutX).arg(width)));

        // Expanded: everything, then " Read Less".
        m.toggle();
        QCOMPARE(m.shownText(), kReview);
        QCOMPARE(m.plainText(), kReview + " Read Less");
        QVERIFY(!m.linkOnOwnLine());
    }

    // On a width where the link alone fills a line, it goes on a line of its own.
    void linkOnItsOwnLine()
    {
        ReadMoreLayout m;
        // The width of 1 is only a start value, as each round below sets its own. configure() has
        // to come first because the link is measured in the font it sets.
        configure(m, kReview, 1);
        const double linkW = naturalTextWidth(" Read More", m.linkFont());
        // The first width is the link's exact width, so the limit itself already counts as too
        // narrow for text beside the link.
        for (double w : {linkW, linkW - 10, 50.0}) {
            m.setWidth(w);
            QVERIFY(m.trimmed());
            QVERIFY2(m.linkOnOwnLine(), qPrintable(QString::number(w)));
            const Full full = layoutWhole(kReview, m.font(), w);
            // One of the two trim lines goes to the link, which leaves the text exactly one full
            // line: the cut is where the second line of the whole text starts.
            QCOMPARE(m.shownText().size(), full.lineStart[1]);
            QCOMPARE(m.plainText(), m.shownText() + QChar::LineSeparator + " Read More");
            const Rendered r = render(m, w);
            // Only the link's start is checked, since at widths below its own the link may wrap.
            QCOMPARE(r.linkFirstLine, 1);
            QVERIFY(m.richText().contains("<br/>"));
        }
        // With 40 to spare there is room for some text again, so the link returns to the text's
        // line.
        m.setWidth(linkW + 40);
        QVERIFY(!m.linkOnOwnLine());
    }

    void textThatFitsIsShownWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::newRow("short") << QString("Lovely place.") << 418.0;
        // The same review that is cut at 300 fits into two lines here, so the width decides and
        // not the text.
        QTest::newRow("review on a wide screen") << kReview << 1268.0;
        QTest::newRow("empty") << QString() << 300.0;
    }

    void textThatFitsIsShownWhole()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        ReadMoreLayout m;
        configure(m, text, width);
        QVERIFY(!m.trimmed());
        QCOMPARE(m.plainText(), text);
        QVERIFY(!m.richText().contains("href"));
        m.toggle(); // no link, nothing to flip into view
        QCOMPARE(m.plainText(), text);
    }

    // The collapsed flag lives with the element: relayouts at other widths keep it.
    void stateSurvivesRelayout()
    {
        ReadMoreLayout m;
        configure(m, kReview, 300);
        // Attached after configure(), so that only the change made by toggle() is counted.
        QSignalSpy collapsed(&m, &ReadMoreLayout::collapsedChanged);
        QVERIFY(m.collapsed());
        m.toggle();
        QCOMPARE(collapsed.count(), 1);
        m.setWidth(260);
        m.setText(kReview + " Again.");
        QVERIFY(!m.collapsed());
        QCOMPARE(m.linkText(), QString(" Read Less"));
        m.toggle();
        QVERIFY(m.collapsed());
        // The new cut must suit the width and the text set while expanded, not those from before
        // the first toggle.
        QCOMPARE(render(m, 260).lines, 2);
    }

    void lengthMode_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("trimmed");
        // The limit is inclusive: 240 characters pass whole, and the 241st brings the cut.
        QTest::newRow("240 shown whole") << 240 << false;
        QTest::newRow("241 cut at 240") << 241 << true;
        QTest::newRow("1000 cut at 240") << 1000 << true;
    }

    void lengthMode()
    {
        QFETCH(int, length);
        QFETCH(bool, trimmed);
        QString text;
        // One digit is added at a time, so the length is met exactly. Position i holds i % 10,
        // which makes a shifted cut visible: the first 240 characters end in 9.
        while (text.size() < length)
            text += QString::number(text.size() % 10);
        ReadMoreLayout m;
        configure(m, text, 300);
        m.setTrimMode(TrimMode::Length);
        m.setTrimLength(240);
        QCOMPARE(m.trimmed(), trimmed);
        if (!trimmed) {
            QCOMPARE(m.plainText(), text);
            return;
        }
        QCOMPARE(m.plainText(), text.left(240) + " Read More");
        m.toggle();
        QCOMPARE(m.plainText(), text + " Read Less");
    }

    // The pair takes positions 239 and 240, so a cut after 240 units would keep its first half
    // only. The cut steps back to 239 instead. No trim length is set here, so the element's
    // default applies.
    void lengthModeKeepsSurrogatePairs()
    {
        QString text(239, QLatin1Char('a'));
        text += QString::fromUtf8("\xF0\x9F\x92\x87"); // one character, two UTF-16 units
        text += QStringLiteral("tail");
        ReadMoreLayout m;
        configure(m, text, 300);
        m.setTrimMode(TrimMode::Length);
        QCOMPARE(m.shownText(), text.left(239));
    }

    void richTextEscapesTheText()
    {
        ReadMoreLayout m;
        // The markup stands at the front so that it is still in the shown part after the cut.
        configure(m, QString("<b>bold?</b> & ") + kReview, 300);
        const QString html = m.richText();
        QVERIFY(html.contains("&lt;b&gt;bold?&lt;/b&gt; &amp; "));
        QVERIFY(html.contains(QString("href=\"%1\"").arg(ReadMoreLayout::kLinkHref)));
        QVERIFY(html.contains("#dc349e"));
        // The link's leading blank belongs to the link element, not to the text before it.
        QVERIFY(html.contains(">" + QString(" Read More") + "<"));
    }
};

QTEST_MAIN(TstReadMore)
#include "tst_catalogue_read_more.moc"
