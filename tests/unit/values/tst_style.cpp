/*
 * Checks the named text styles and the colours of the shared style object against fixed values.
 * The fonts are loaded once before the tests, because the resolved face names and weights depend
 * on them. Styles are looked up by property name, so one data row per style can drive a single
 * test body, while the remaining tests look at a derived font and at the palette.
 */
#include "values/style.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using orvane::Style;
using orvane::TextStyle;

class TestStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void namedStyles_data();
    void namedStyles();
    void derivedFontLeavesSharedStyle();
    void palette();
};

void TestStyle::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip the test functions, so no style is compared
    // against a substitute font.
    QVERIFY(orvane::loadAppFonts());
}

void TestStyle::namedStyles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<bool>("spaced");
    // The face the font system picks from the packaged files: each weight its own file.
    QTest::addColumn<QString>("face");

    // QRgb literals are written 0xAARRGGBB, so this one is opaque; the hint row has the same red,
    // green and blue with alpha 0xB3, 179 of 255.
    const QRgb pink = 0xFFDC349E;
    QTest::newRow("bold") << "boldTextStyle" << 16 << 700 << pink << true << "Quicksand";
    QTest::newRow("boldLarge") << "boldLargeTextStyle" << 18 << 700 << pink << true << "Quicksand";
    QTest::newRow("smallBold") << "smallBoldTextStyle" << 14 << 700 << pink << true << "Quicksand";
    QTest::newRow("medium") << "mediumTextStyle" << 16 << 500 << pink << true << "Quicksand Medium";
    QTest::newRow("mediumLarge") << "mediumLargeTextStyle" << 18 << 500 << pink << true << "Quicksand Medium";
    QTest::newRow("smallMedium") << "smallMediumTextStyle" << 14 << 500 << pink << true << "Quicksand Medium";
    QTest::newRow("semiSubTitle") << "semiSubTitleTextStyle" << 14 << 400 << QRgb(0xFF515151) << true
                                  << "Quicksand";
    QTest::newRow("hint") << "hintTextStyle" << 14 << 400 << QRgb(0xB3DC349E) << false << "Quicksand";
    QTest::newRow("appBar") << "appBarStyle" << 18 << 700 << QRgb(0xFFFFFFFF) << false << "Quicksand";
}

void TestStyle::namedStyles()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, weight);
    QFETCH(QRgb, color);
    QFETCH(bool, spaced);
    QFETCH(QString, face);

    Style style;
    // The lookup goes through the meta-object. A name that is no property gives an invalid
    // QVariant, whose pointer is null and ends the row at the next check.
    auto *ts = style.property(name.toLatin1()).value<TextStyle *>();
    QVERIFY(ts);
    const QFont f = ts->font();
    // A QFont only holds the request, while QFontInfo tells which face was matched. The weight is
    // checked on both, since they can differ.
    const QFontInfo resolved(f);
    QCOMPARE(resolved.family(), face);
    QCOMPARE(resolved.weight(), weight);
    QCOMPARE(f.pixelSize(), size);
    QCOMPARE(static_cast<int>(f.weight()), weight);
    QCOMPARE(ts->color().rgba(), color);
    QCOMPARE(ts->hasLetterSpacing(), spaced);
    QCOMPARE(ts->letterSpacing(), spaced ? 0.3 : 0.0);
    // QFont keeps spacing in 1/64 px steps.
    QVERIFY(qAbs(f.letterSpacing() - (spaced ? 0.3 : 0.0)) <= 1.0 / 64);
    // The type matters only where spacing is set; a QFont starts with percentage spacing.
    if (spaced)
        QCOMPARE(f.letterSpacingType(), QFont::AbsoluteSpacing);
}

void TestStyle::derivedFontLeavesSharedStyle()
{
    Style style;
    const QFont variant = style.mediumTextStyle()->fontWith(24, 700);
    QCOMPARE(variant.pixelSize(), 24);
    QCOMPARE(style.mediumTextStyle()->font().pixelSize(), 16);
    QCOMPARE(static_cast<int>(style.mediumTextStyle()->font().weight()), 500);
}

void TestStyle::palette()
{
    QCOMPARE(Style::colorPrimary().rgba(), QRgb(0xFFDC349E));
    QCOMPARE(Style::colorAccent().rgba(), QRgb(0xFF6C30BD));
    QCOMPARE(Style::windowBackground().rgba(), QRgb(0xFFF5F5F5));
    QCOMPARE(Style::dividerColor().alpha(), 38);
    // Only the alpha byte changes: 128 is 0x80.
    QCOMPARE(Style::withAlpha(Style::grey(), 128).rgba(), QRgb(0x809E9E9E));
    // A second load, after the one in initTestCase(), has to succeed as well.
    QVERIFY(orvane::loadAppFonts());
}

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
