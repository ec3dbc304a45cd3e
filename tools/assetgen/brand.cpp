// The salon's own pictures: logo, the backdrop art seen on every screen, the back arrow,
// placeholders, onboarding art and the result marks.
#include "pictures.h"

#include "paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

namespace assetgen {

namespace {

// Runs from pink at one point to purple at the other. Beyond the two points the end colours simply
// continue, so a shape may reach outside them.
QLinearGradient brandGradient(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, kPink);
    g.setColorAt(1, kPurple);
    return g;
}

// Round emblem: brand gradient disc with white scissors and a flowing hair curl.
void emblem(QPainter &p, QPointF c, qreal r)
{
    // Painter state is saved here and restored at the end, so the emblem's pens and brushes do not
    // leak into what the caller draws next.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kPink, 0.12));
    p.drawEllipse(c, r * 1.08, r * 1.08);
    // The gradient runs between opposite corners of the disc's bounding square: pink at the upper
    // left, purple at the lower right.
    p.setBrush(brandGradient(c - QPointF(r, r), c + QPointF(r, r)));
    p.drawEllipse(c, r, r);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Qt::white, 0.35), r * 0.03));
    p.drawEllipse(c, r * 0.84, r * 0.84);
    // The pivot is worked out from the same length, angle and opening that scissors() gets on the
    // next line. Change them in both calls together, or the scissors no longer sit where the pivot
    // was computed for.
    const QPointF piv = scissorsPivotFor(c, r * 1.05, -40, 34);
    scissors(p, piv, r * 1.05, -40, 34, QBrush(Qt::white), QBrush(tint(kPink, 0.2)));
    // The pin is painted after the blades because it has to lie on top of them where they cross.
    p.setBrush(kPurple);
    p.setPen(Qt::NoPen);
    p.drawEllipse(piv, r * 0.045, r * 0.045);
    p.setBrush(Qt::white);
    p.drawPath(sparkle(c + QPointF(-0.5, -0.5) * r, r * 0.14));
    p.drawPath(sparkle(c + QPointF(0.58, 0.62) * r, r * 0.08));
    p.restore();
}

// Places the emblem at the left, fits the word into the space to its right, then centres the tag
// line under the word as it was really drawn. Later steps measure the earlier paths, so the order
// matters.
QImage logo()
{
    QImage img = canvas(600, 300);
    QPainter p;
    begin(p, img);
    emblem(p, QPointF(118, 150), 96);

    const QFont word = quicksand(112, true);
    const QString name = QStringLiteral("Orvane");
    QFontMetricsF fm(word);
    const qreal left = 238;
    // The word may take up the space from x 238 to 590, which is 352 pixels. An advance of 440
    // gives k = 0.8 and a font of int(89.6) = 89 pixels; a narrower word keeps its 112, since k is
    // capped at 1.
    const qreal k = qMin<qreal>(1.0, (590 - left) / fm.horizontalAdvance(name));
    QFont fitted = word;
    fitted.setPixelSize(int(112 * k));
    QFontMetricsF fm2(fitted);
    // Taken from the fitted font, not the first one. A cap height of 80 gives 150 + 33.6 = 183.6,
    // which puts the middle of the capitals slightly above the canvas's middle line.
    const qreal base = 150 + fm2.capHeight() * 0.42;
    QPainterPath wordPath = textPath(name, fitted, QPointF(left, base));
    p.setPen(Qt::NoPen);
    // The outline's own box, not the font's advance, sets the gradient's ends, so the full run
    // from pink to purple falls on the letters.
    const QRectF wb = wordPath.boundingRect();
    p.setBrush(brandGradient(wb.topLeft(), wb.bottomRight()));
    p.drawPath(wordPath);

    const QFont tag = quicksand(21, true);
    QPainterPath tagPath = textPath(QStringLiteral("BEAUTY  SALON"), tag, QPointF(0, 0), 6.5);
    const QRectF tb = tagPath.boundingRect();
    const qreal tagY = base + 44;
    // Subtracting tb.left() removes the outline's own offset from the origin. With the word at 240
    // and 340 wide, and a tag 200 wide starting at 2, the shift is 240 + 70 - 2 = 308; the tag
    // then starts at 310 with 70 free on both sides.
    tagPath.translate(wb.left() + (wb.width() - tb.width()) / 2 - tb.left(), tagY);
    p.setBrush(kPurple);
    p.drawPath(tagPath);
    // Thin rules either side of the tag line.
    const QRectF tb2 = tagPath.boundingRect();
    p.setPen(QPen(tint(kPink, 0.55), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The rules lie at half the height of the tag's outline and stop 12 pixels short of it, so
    // they follow when the text or its font changes.
    const qreal ly = tb2.center().y();
    p.drawLine(QPointF(wb.left() + 2, ly), QPointF(tb2.left() - 12, ly));
    p.drawLine(QPointF(tb2.right() + 12, ly), QPointF(wb.right() - 2, ly));
    p.end();
    return img;
}

// The app's icon: the logo's emblem alone, filling a square (the desktop's menus and task bar).
QImage appIcon(int size)
{
    // Everything scales with size. For 512 the radius is 256 / 1.09 = 234.9 and the halo reaches
    // 253.7, which leaves about 2 pixels free at the edge; for 16 the halo reaches 7.9 of 8.
    QImage img = canvas(size, size);
    QPainter p;
    begin(p, img);
    // The emblem's halo reaches 1.08 times its radius.
    emblem(p, QPointF(size / 2.0, size / 2.0), size / 2.0 / 1.09);
    p.end();
    return img;
}

// Flowing hair profile, very light, facing left; the app shows its lower left part.
QImage manHair()
{
    QImage img = canvas(600, 800);
    QPainter p;
    begin(p, img);
    const QColor lilac = tint(kPurple, 0.07), blush = tint(kPink, 0.10);
    softDisc(p, QPointF(360, 400), 270, tint(kPink, 0.05), lilac);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tint(kPink, 0.16), 3, Qt::DashLine, Qt::RoundCap));
    p.drawEllipse(QPointF(360, 400), 300, 300);

    // The outer edge goes from the hairline over the crown and down the right side to the bottom
    // of the canvas at y 800.
    const QVector<QPointF> outer{{300, 190}, {322, 118}, {410, 78},  {505, 104}, {560, 200},
                                 {556, 318}, {566, 440}, {588, 560}, {566, 680}, {592, 800}};
    // Keep the same start and the same number of points (ten) as the outer edge, because the
    // strands are blended from the two lists.
    const QVector<QPointF> inner{{300, 190}, {318, 214}, {338, 252}, {352, 302}, {362, 362},
                                 {378, 432}, {396, 520}, {410, 604}, {420, 700}, {432, 800}};
    QPainterPath hair;
    smoothThrough(hair, outer);
    // The inner edge is added backwards, so the outline goes down one side and up the other. Added
    // in its own order, it would have to jump back to the top and cross the shape.
    QVector<QPointF> back(inner.rbegin(), inner.rend());
    smoothThrough(hair, back);
    hair.closeSubpath();
    QLinearGradient hg(QPointF(320, 90), QPointF(560, 800));
    hg.setColorAt(0, tint(kPink, 0.16));
    hg.setColorAt(1, tint(kPurple, 0.14));
    p.setPen(Qt::NoPen);
    p.setBrush(hg);
    p.drawPath(hair);

    // Strands follow the hair between its inner and outer edge.
    for (int i = 1; i <= 5; ++i) {
        QPainterPath strand;
        // The fractions go from 1/6 to 5/6, leaving out 0 and 1, so no strand falls on an edge of
        // the hair. Both edges begin at (300, 190), so the strands fan out from there.
        smoothThrough(strand, lerp(outer, inner, i / 6.0));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(i % 2 ? tint(kPink, 0.30) : tint(kPurple, 0.24), i % 2 ? 4 : 3, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPath(strand);
    }
    // The outline is stroked after the strands, so it covers their ends at the hairline and at the
    // bottom.
    p.setPen(QPen(tint(kPurple, 0.30), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hair);

    // Face profile line: forehead, nose, lips, chin, neck.
    QPainterPath face;
    // Begins at (300, 190), the point where the hair's edges begin, so that face and hair join
    // without a gap.
    smoothThrough(face, {{300, 190},
                         {262, 232},
                         {244, 290},
                         {238, 330},
                         {222, 362},
                         {200, 404},
                         {198, 418},
                         {214, 428},
                         {210, 446},
                         {204, 454},
                         {214, 464},
                         {208, 474},
                         {214, 490},
                         {210, 512},
                         {226, 536},
                         {258, 552},
                         {266, 590},
                         {268, 650},
                         {256, 716}});
    p.setPen(QPen(tint(kPurple, 0.32), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(face);
    // Closed eye with lashes and a touch of blush.
    QPainterPath eye;
    eye.moveTo(250, 346);
    // The control point lies lower than both ends, so the lid bows downwards and the eye reads as
    // closed.
    eye.quadTo(262, 358, 276, 348);
    p.setPen(QPen(tint(kPurple, 0.34), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(eye);
    // Roots are 8 pixels apart and tips 9, so the lashes lean left by 3, 2 and 1 pixels instead of
    // running parallel.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(255 + i * 8, 354), QPointF(252 + i * 9, 362));
    glow(p, QPointF(268, 410), 30, withAlpha(tint(kPink, 0.30), 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(tint(kPink, 0.26));
    QPainterPath lips;
    // The three curves end where they began, at (211, 447), so the lips are a closed shape without
    // a closing call.
    lips.moveTo(211, 447);
    lips.quadTo(222, 444, 226, 456);
    lips.quadTo(222, 470, 210, 472);
    lips.quadTo(216, 460, 211, 447);
    p.drawPath(lips);

    // Sparkles and dots around the face.
    p.setBrush(blush);
    p.setBrush(tint(kPink, 0.28));
    p.drawPath(sparkle(QPointF(150, 250), 22));
    p.setBrush(tint(kPurple, 0.22));
    p.drawPath(sparkle(QPointF(120, 520), 14));
    p.drawPath(sparkle(QPointF(330, 640), 12));
    p.setBrush(tint(kPink, 0.22));
    for (const QPointF &d : {QPointF(110, 330), QPointF(180, 600), QPointF(90, 430), QPointF(300, 740)})
        p.drawEllipse(d, 7, 7);
    p.end();
    return img;
}

// Gives the outline in units of s around c: a flat top at -1 s and a rounded bottom. The bottom
// curve has its ends at 1.05 s and its control point at 1.35 s, so it reaches its lowest point
// halfway between, at 1.2 s.
QPainterPath clipperBody(QPointF c, qreal s)
{
    QPainterPath body;
    body.moveTo(c + QPointF(-0.55, -1.0) * s);
    body.lineTo(c + QPointF(0.55, -1.0) * s);
    body.cubicTo(c + QPointF(0.6, -0.2) * s, c + QPointF(0.45, 0.6) * s, c + QPointF(0.42, 1.05) * s);
    body.quadTo(c + QPointF(0.0, 1.35) * s, c + QPointF(-0.42, 1.05) * s);
    body.cubicTo(c + QPointF(-0.45, 0.6) * s, c + QPointF(-0.6, -0.2) * s, c + QPointF(-0.55, -1.0) * s);
    body.closeSubpath();
    return body;
}

// Scissors and a clipper, very light; the app shows its upper right part.
QImage cutter()
{
    // Drawn from back to front: disc and dashed ring, comb, clipper, then the open scissors, and
    // last the sparkles and dots. Moving a block changes what covers what.
    QImage img = canvas(600, 700);
    QPainter p;
    begin(p, img);
    softDisc(p, QPointF(330, 360), 250, tint(kPurple, 0.05), tint(kPink, 0.08));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tint(kPurple, 0.14), 3, Qt::DashLine, Qt::RoundCap));
    p.drawEllipse(QPointF(330, 360), 282, 282);

    const QPen line(tint(kPurple, 0.32), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Comb lying diagonally behind.
    p.save();
    // Moves the origin to the comb's middle before turning, so the comb rotates about itself and
    // its parts can be given in upright coordinates.
    p.translate(300, 150);
    p.rotate(-18);
    QPainterPath comb;
    // The back reaches down to y 18 and the teeth start at y 8, so they overlap and can be merged.
    // The fifteen teeth run from x -150 to 146, inside the back's 170 either way, and alternate
    // between 58 and 48 long.
    comb.addRoundedRect(QRectF(-170, -26, 340, 44), 20, 20);
    for (int i = 0; i < 15; ++i)
        comb.addRoundedRect(QRectF(-150 + i * 20.5, 8, 9, 58 - (i % 2) * 10), 4.5, 4.5);
    p.setPen(QPen(tint(kPink, 0.30), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(tint(kPink, 0.10));
    // simplified() merges the overlapping rectangles into one outline; otherwise the overlaps
    // would be left unfilled by the default odd-even rule and the inner edges would be stroked.
    p.drawPath(comb.simplified());
    p.restore();

    // Clipper standing at the right.
    p.save();
    p.translate(445, 420);
    p.rotate(14);
    const qreal s = 120;
    QPainterPath head;
    head.addRoundedRect(QRectF(-0.62 * s, -1.32 * s, 1.24 * s, 0.36 * s), 10, 10);
    p.setPen(QPen(tint(kPink, 0.34), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(tint(kPink, 0.12));
    // Nine short blades, spread from -0.5 s to 0.5 s, start on the head's top edge. They are drawn
    // first so that the head covers their lower ends.
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(-0.5 * s + i * 0.125 * s, -1.32 * s),
                   QPointF(-0.5 * s + i * 0.125 * s, -1.45 * s));
    p.drawPath(head);
    p.setBrush(tint(kPurple, 0.08));
    // Shifted down by 0.02 s, the body starts at -0.98 s while the head ends at -0.96 s, so it
    // overlaps the head slightly and no gap shows.
    p.drawPath(clipperBody(QPointF(0, 0.02 * s), s));
    p.setBrush(tint(kPink, 0.16));
    p.drawRoundedRect(QRectF(-0.14 * s, -0.55 * s, 0.28 * s, 0.55 * s), 0.14 * s, 0.14 * s);
    // The cable is an open path, and drawPath would fill the area under its curve if a brush were
    // still set.
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    // Starts at 1.2 s, just inside the body, whose shifted bottom lies at 1.22 s, so the cable
    // appears attached.
    cable.moveTo(0, 1.2 * s);
    cable.cubicTo(QPointF(0, 1.7 * s), QPointF(-0.8 * s, 1.5 * s), QPointF(-1.0 * s, 2.1 * s));
    p.drawPath(cable);
    p.restore();

    // Big open scissors in front.
    scissors(p, QPointF(285, 380), 250, -32, 30, QBrush(tint(kPurple, 0.10)), QBrush(tint(kPink, 0.09)),
             line);
    p.setPen(Qt::NoPen);
    p.setBrush(tint(kPink, 0.28));
    p.drawPath(sparkle(QPointF(520, 120), 22));
    p.setBrush(tint(kPurple, 0.24));
    p.drawPath(sparkle(QPointF(200, 560), 14));
    p.setBrush(tint(kPink, 0.22));
    for (const QPointF &d : {QPointF(560, 250), QPointF(420, 600), QPointF(210, 80), QPointF(520, 560)})
        p.drawEllipse(d, 7, 7);
    p.end();
    return img;
}

QImage arrow()
{
    QImage img = canvas(96, 96);
    QPainter p;
    begin(p, img);
    // Shaft and head are two separate strokes that meet at the tip (22, 48); the second moveTo
    // lifts the pen between them. The round joins and caps make the tip smooth.
    QPainterPath a;
    a.moveTo(76, 48);
    a.lineTo(22, 48);
    a.moveTo(46, 24);
    a.lineTo(22, 48);
    a.lineTo(46, 72);
    p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(a);
    p.end();
    return img;
}

QImage placeholder(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p;
    begin(p, img);
    gradientBackground(p, img.rect(), tint(kPink, 0.10), tint(kPurple, 0.10));
    const QPointF c(w / 2.0, h / 2.0);
    // The disc is sized from the shorter side, so it fits both shapes in use: 400 by 400 gives a
    // radius of 68, 400 by 300 gives 51.
    const qreal r = qMin(w, h) * 0.17;
    glow(p, c, r * 2.2, withAlpha(Qt::white, 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.9));
    p.drawEllipse(c, r, r);
    scissors(p, scissorsPivotFor(c, r * 1.1, -40, 34), r * 1.1, -40, 34, QBrush(tint(kPink, 0.42)),
             QBrush(tint(kPurple, 0.30)));
    p.end();
    return img;
}

// Paints the shadow first so that the disc covers its upper part. The pen and the white brush stay
// set afterwards; a caller that goes on drawing has to choose its own.
void whiteBadge(QPainter &p, QPointF c, qreal r)
{
    shadow(p, c + QPointF(0, r * 0.9), r * 1.7, r * 0.35, 0.16);
    p.setPen(QPen(tint(kPink, 0.22), r * 0.05));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
}

// The seed goes straight to blob(); the three introductory pictures pass 3, 7 and 11. No pen is
// left set, and the gradient stays as the brush.
void backdropBlob(QPainter &p, QPointF c, qreal r, int seed)
{
    QLinearGradient g(c - QPointF(r, r), c + QPointF(r, r));
    g.setColorAt(0, tint(kPink, 0.13));
    g.setColorAt(1, tint(kPurple, 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(blob(c, r, seed, 0.1));
}

// Turns the pen off and leaves the given colour as the brush, so set both again before drawing
// something different.
void dots(QPainter &p, const QList<QPointF> &at, qreal r, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const QPointF &d : at)
        p.drawEllipse(d, r, r);
}

// "Multiple types of services": service emblems orbiting a salon chair scene.
QImage introC()
{
    QImage img = canvas(700, 600);
    QPainter p;
    begin(p, img);
    const QPointF c(350, 300);
    backdropBlob(p, c, 250, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tint(kPurple, 0.35), 3, Qt::DashLine, Qt::RoundCap));
    p.drawEllipse(c, 215, 190);
    whiteBadge(p, c, 118);
    emoji(p, QStringLiteral("woman-getting-haircut-medium-light"), c, 160);
    // Centre, emoji name and tilt in degrees of the outer emblems. Adding a row is enough to add
    // an emblem.
    const struct {
        QPointF at;
        const char *name;
        qreal rot;
    } around[] = {
        {{150, 150}, "scissors", -12},
        {{555, 140}, "nail-polish", 10},
        {{140, 455}, "lipstick", -8},
        {{560, 455}, "hair-pick", 14},
    };
    for (const auto &a : around) {
        // The badges come after the dashed ellipse on purpose: they cover the line where it passes
        // behind them. The one at (150, 150), for example, lies about 45 pixels outside the
        // ellipse and has a radius of 72.
        whiteBadge(p, a.at, 72);
        emoji(p, QString::fromLatin1(a.name), a.at, 92, a.rot);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kPink);
    p.drawPath(sparkle(QPointF(350, 60), 20));
    p.setBrush(kPurple);
    p.drawPath(sparkle(QPointF(640, 300), 14));
    p.setBrush(tint(kPink, 0.6));
    p.drawPath(sparkle(QPointF(55, 300), 16));
    dots(p, {{250, 70}, {470, 560}, {260, 545}, {660, 230}}, 7, tint(kPurple, 0.45));
    p.end();
    return img;
}

// Positions and sizes are fractions of the given rectangle, so the card can be drawn at another
// size; only the small corner radii of 4 and 3 are fixed pixels.
void card(QPainter &p, const QRectF &r, qreal radius)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kPink);
    g.setColorAt(1, kPurple);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(QColor(0xF6, 0xC9, 0x5B));
    p.drawRoundedRect(
        QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.28, r.width() * 0.16, r.height() * 0.22),
        4, 4);
    p.setBrush(withAlpha(Qt::white, 0.75));
    // The four bars start at 0.1, 0.3, 0.5 and 0.7 of the width and are 0.15 wide, so the last
    // ends at 0.85. On a card 190 wide they are 28.5 long with gaps of 9.5.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(r.left() + r.width() * (0.1 + i * 0.2), r.top() + r.height() * 0.64,
                                 r.width() * 0.15, r.height() * 0.08),
                          3, 3);
    // The two discs overlap and are partly transparent, so the shared part looks brighter. On a
    // card of 190 by 132 their centres are 15.2 apart and their radius is 18.5.
    p.setBrush(withAlpha(Qt::white, 0.35));
    p.drawEllipse(QPointF(r.right() - r.width() * 0.2, r.top() + r.height() * 0.32), r.height() * 0.14,
                  r.height() * 0.14);
    p.drawEllipse(QPointF(r.right() - r.width() * 0.12, r.top() + r.height() * 0.32), r.height() * 0.14,
                  r.height() * 0.14);
}

void checkBadge(QPainter &p, QPointF c, qreal r)
{
    shadow(p, c + QPointF(0, r * 0.95), r * 1.8, r * 0.4, 0.2);
    QLinearGradient g(c - QPointF(r, r), c + QPointF(r, r));
    g.setColorAt(0, kPink);
    g.setColorAt(1, kPurple);
    // Half of the white ring's width falls outside the disc, so the badge reaches 1.06 r, about 74
    // pixels for a radius of 70. It sets the badge off from what lies beneath.
    p.setPen(QPen(Qt::white, r * 0.12));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, r * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(checkPath(c + QPointF(0, r * 0.04), r * 0.95));
}

// "Easy online payment": a phone paying by card, confirmed.
QImage introB()
{
    QImage img = canvas(700, 600);
    QPainter p;
    begin(p, img);
    backdropBlob(p, QPointF(350, 310), 245, 7);
    shadow(p, QPointF(350, 560), 330, 40, 0.18);

    p.save();
    // From here to restore() the phone is drawn upright around its own centre at (0, 0); the
    // painter's transform tilts it by 7 degrees to the left.
    p.translate(340, 300);
    p.rotate(-7);
    const QRectF body(-125, -245, 250, 490);
    QLinearGradient bg(body.topLeft(), body.bottomRight());
    bg.setColorAt(0, QColor(0x4b, 0x1f, 0x8a));
    bg.setColorAt(1, kPurple);
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(body, 38, 38);
    // Leaves a frame of 14 pixels at the sides and 16 at top and bottom, so the screen is 222 by
    // 458. What follows on the screen is placed from its edges and moves with it.
    const QRectF screen = body.adjusted(14, 16, -14, -16);
    p.setBrush(Qt::white);
    p.drawRoundedRect(screen, 26, 26);
    // Uses the body's gradient again in the same coordinates, so the notch has exactly the colour
    // of the frame above it and seems to grow out of it.
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(-40, screen.top(), 80, 18), 9, 9);
    // Header and amount.
    p.setBrush(tint(kPink, 0.12));
    p.drawRoundedRect(QRectF(screen.left() + 16, screen.top() + 34, screen.width() - 32, 64), 16, 16);
    p.setBrush(kPink);
    p.drawPath(
        textPath(QStringLiteral("$ 48.00"), quicksand(34), QPointF(screen.left() + 32, screen.top() + 78)));
    card(p, QRectF(screen.left() + 16, screen.top() + 118, screen.width() - 32, 132), 16);
    p.setBrush(tint(kPurple, 0.14));
    // The lines lie 26 apart and shrink by 22 percent of the full width at a time: 190, 148.2 and
    // 106.4 pixels. The last ends at 336 below the screen's top, clear of the button, which starts
    // at 388.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(screen.left() + 16, screen.top() + 272 + i * 26,
                                 (screen.width() - 32) * (1 - i * 0.22), 12),
                          6, 6);
    p.setBrush(kPink);
    const QRectF pay(screen.left() + 16, screen.bottom() - 70, screen.width() - 32, 50);
    p.drawRoundedRect(pay, 25, 25);
    QPainterPath payText = textPath(QStringLiteral("Pay now"), quicksand(24), QPointF(0, 0));
    // Centres the drawn outline, not the font's line box, so the words sit in the middle of the
    // button whatever the font's ascent and descent are.
    payText.translate(pay.center() - payText.boundingRect().center());
    p.setBrush(Qt::white);
    p.drawPath(payText);
    p.restore();

    // Drawn after restore(), so the badge and the card emoji are placed in canvas coordinates,
    // free of the phone's tilt, and lie over it.
    checkBadge(p, QPointF(520, 150), 70);
    emoji(p, QStringLiteral("credit-card"), QPointF(155, 430), 120, -14);
    p.setPen(Qt::NoPen);
    p.setBrush(kPink);
    p.drawPath(sparkle(QPointF(150, 170), 20));
    p.setBrush(kPurple);
    p.drawPath(sparkle(QPointF(600, 420), 14));
    dots(p, {{205, 95}, {600, 300}, {120, 300}, {560, 540}}, 7, tint(kPurple, 0.45));
    p.end();
    return img;
}

// "Book your appointment online": a calendar page with the chosen day and a clock.
QImage introA()
{
    QImage img = canvas(700, 600);
    QPainter p;
    begin(p, img);
    backdropBlob(p, QPointF(350, 300), 250, 11);
    const QRectF cal(130, 120, 420, 380);
    shadow(p, QPointF(cal.center().x(), cal.bottom() + 8), 440, 50, 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(cal, 28, 28);
    // The header needs round corners only at the top. A plain rectangle over its lower 50 pixels
    // squares off the bottom ones, whose radius is 28.
    QPainterPath head;
    head.addRoundedRect(QRectF(cal.left(), cal.top(), cal.width(), 110), 28, 28);
    head.addRect(QRectF(cal.left(), cal.top() + 60, cal.width(), 50));
    // With the default odd-even rule the area shared by the two rectangles would become a hole;
    // winding fill keeps it solid, and simplified() then leaves a single outline.
    head.setFillRule(Qt::WindingFill);
    QLinearGradient hg(cal.topLeft(), cal.topRight());
    hg.setColorAt(0, kPink);
    hg.setColorAt(1, kPurple);
    p.setBrush(hg);
    p.drawPath(head.simplified());
    QPainterPath month = textPath(QStringLiteral("June"), quicksand(40), QPointF(0, 0));
    month.translate(QPointF(cal.center().x(), cal.top() + 66) - month.boundingRect().center());
    p.setBrush(Qt::white);
    p.drawPath(month);
    // The two binding rings start 22 pixels above the page and end 30 below its top edge, so they
    // are drawn after the header to lie over it.
    for (qreal x : {cal.left() + 90, cal.right() - 90}) {
        p.setBrush(QColor(0x4b, 0x1f, 0x8a));
        p.drawRoundedRect(QRectF(x - 9, cal.top() - 22, 18, 52), 9, 9);
    }
    const QFont dayFont = quicksand(22);
    // The grid starts 40 pixels in from the left. The column step used below is cw * 6 / 7, which
    // is a seventh of 340, or about 48.6; the rows are 62 apart.
    const qreal gx = cal.left() + 40, gy = cal.top() + 150, cw = (cal.width() - 80) / 6.0, ch = 62;
    int day = 1;
    for (int row = 0; row < 4; ++row) {
        // The day counter advances with the columns and is not reset between rows, so the four
        // rows show 1 to 28. Day 18 falls in the third row, fourth column, at about (324, 394).
        for (int col = 0; col < 7; ++col, ++day) {
            const QPointF at(gx + col * cw * 6 / 7.0 + 8, gy + row * ch);
            const bool chosen = day == 18, marked = day == 9 || day == 24;
            if (chosen || marked) {
                p.setBrush(chosen ? kPink : tint(kPurple, 0.16));
                p.drawEllipse(at, 24, 24);
            }
            QPainterPath t = textPath(QString::number(day), dayFont, QPointF(0, 0));
            // Moves the number's outline so that its middle lies on the cell's centre; one-digit
            // and two-digit numbers then both sit centred in the circle.
            t.translate(at - t.boundingRect().center());
            // The number is painted after its circle and needs a colour that stands out from it:
            // white on the pink chosen day, purple on the pale marked days, grey elsewhere.
            p.setBrush(chosen ? QColor(Qt::white) : marked ? kPurple : QColor(0x8a, 0x7a, 0x9a));
            p.drawPath(t);
        }
    }
    // Clock at the lower right.
    const QPointF cc(585, 485);
    shadow(p, cc + QPointF(0, 84), 160, 28, 0.2);
    p.setBrush(Qt::white);
    p.setPen(QPen(kPurple, 12));
    p.drawEllipse(cc, 74, 74);
    p.setPen(QPen(tint(kPurple, 0.35), 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        // Marks start 54 pixels from the centre. Ordinary ones go outwards to 58; at every third
        // step the mark goes inwards to 48, so the quarters are longer.
        p.drawLine(cc + QPointF(qCos(a), qSin(a)) * 54, cc + QPointF(qCos(a), qSin(a)) * (i % 3 ? 58 : 48));
    }
    p.setPen(QPen(kPink, 10, Qt::SolidLine, Qt::RoundCap));
    // The hands show four o'clock: the long one points straight up, and the offset (28, 16) points
    // about 30 degrees below the horizontal to the right.
    p.drawLine(cc, cc + QPointF(0, -40));
    p.setPen(QPen(kPurple, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cc, cc + QPointF(28, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(kPink);
    // The hub goes on last to hide the round ends of the two hands where they meet.
    p.drawEllipse(cc, 10, 10);
    checkBadge(p, QPointF(140, 470), 52);
    p.setBrush(kPink);
    p.drawPath(sparkle(QPointF(610, 130), 20));
    p.setBrush(kPurple);
    p.drawPath(sparkle(QPointF(80, 200), 14));
    dots(p, {{620, 250}, {95, 370}, {300, 560}, {250, 70}}, 7, tint(kPurple, 0.45));
    p.end();
    return img;
}

// Scatters count pieces around c without random numbers: angle, distance, colour, shape and turn
// come from the index alone, so the picture is the same on every run.
void confetti(QPainter &p, QPointF c, qreal spread, int count)
{
    const QColor colours[] = {kPink, kPurple, tint(kPink, 0.5), QColor(0xF6, 0xC9, 0x5B), tint(kPurple, 0.5)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const qreal a = i * 2.399963; // golden angle spreads them evenly
        // The sine moves the distance between 0.44 and 1.0 of the spread, so the pieces do not
        // form a plain ring. With a spread of 170 that is about 75 to 170 pixels.
        const qreal d = spread * (0.72 + 0.28 * qSin(i * 1.7));
        const QPointF at = c + QPointF(qCos(a), qSin(a)) * d;
        // Five colours and three shapes have no common factor, so a pairing of colour and shape
        // comes back only after 15 pieces.
        p.setBrush(colours[i % 5]);
        // Saved and restored for each piece, because translate and rotate add to the current
        // transform and would otherwise pile up from one piece to the next.
        p.save();
        p.translate(at);
        p.rotate(i * 37);
        switch (i % 3) {
        case 0:
            p.drawRoundedRect(QRectF(-9, -4, 18, 8), 3, 3);
            break;
        case 1:
            p.drawEllipse(QPointF(0, 0), 6, 6);
            break;
        default:
            p.drawPath(sparkle(QPointF(0, 0), 11));
            break;
        }
        p.restore();
    }
}

QImage success()
{
    QImage img = canvas(400, 400);
    QPainter p;
    begin(p, img);
    const QPointF c(200, 200);
    glow(p, c, 190, withAlpha(tint(kPink, 0.3), 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(tint(kPink, 0.14));
    p.drawEllipse(c, 140, 140);
    // Scattered before the main disc is painted, so pieces that fall within its radius of 108 are
    // hidden behind it. The farthest, at 170 plus a sparkle of 11, still fit the half width of
    // 200.
    confetti(p, c, 170, 22);
    QLinearGradient g(c - QPointF(110, 110), c + QPointF(110, 110));
    g.setColorAt(0, kPink);
    g.setColorAt(1, kPurple);
    p.setBrush(g);
    p.drawEllipse(c, 108, 108);
    // Without this the tick, an open path, would also be filled with the gradient.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(checkPath(c + QPointF(0, 6), 118));
    p.end();
    return img;
}

// Keeps the measures of success() (glow 190, pale disc 140, main disc 108), so the two result
// pictures are interchangeable in a layout. Change the sizes in both.
QImage failure()
{
    QImage img = canvas(400, 400);
    QPainter p;
    begin(p, img);
    const QPointF c(200, 200);
    const QColor rose(0xE8, 0x4A, 0x7A);
    glow(p, c, 190, withAlpha(tint(rose, 0.25), 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(tint(rose, 0.12));
    p.drawEllipse(c, 140, 140);
    dots(p, {{70, 120}, {330, 110}, {340, 300}, {80, 310}}, 7, tint(kPurple, 0.4));
    p.setBrush(tint(rose, 0.5));
    p.drawPath(sparkle(QPointF(320, 60), 14));
    p.drawPath(sparkle(QPointF(60, 220), 10));
    QLinearGradient g(c - QPointF(110, 110), c + QPointF(110, 110));
    g.setColorAt(0, QColor(0xF2, 0x6D, 0x9A));
    g.setColorAt(1, QColor(0xC2, 0x2E, 0x6E));
    p.setBrush(g);
    p.drawEllipse(c, 108, 108);
    p.setPen(QPen(Qt::white, 24, Qt::SolidLine, Qt::RoundCap));
    // The strokes reach 40 pixels each way from the centre, about 57 along the diagonal, plus 12
    // for the round cap, well within the disc's 108.
    p.drawLine(c + QPointF(-40, -40), c + QPointF(40, 40));
    p.drawLine(c + QPointF(40, -40), c + QPointF(-40, 40));
    p.end();
    return img;
}

QImage checkMark()
{
    QImage img = canvas(192, 192);
    QPainter p;
    begin(p, img);
    const QPointF c(96, 96);
    QPainterPath rosette;
    // Points are 7.5 degrees apart and alternate between a radius of 84 and 77, which gives 24
    // teeth. The loop includes 48, whose angle is a full turn, so the last point returns to the
    // first and closes the edge.
    for (int i = 0; i <= 48; ++i) {
        const qreal a = i * 2 * M_PI / 48;
        const qreal r = 84 + (i % 2 ? -7 : 0);
        const QPointF pt = c + QPointF(qCos(a), qSin(a)) * r;
        i == 0 ? rosette.moveTo(pt) : rosette.lineTo(pt);
    }
    QLinearGradient g(c - QPointF(84, 84), c + QPointF(84, 84));
    g.setColorAt(0, kPink);
    g.setColorAt(1, kPurple);
    // The outline has the same gradient as the fill, so it does not show as a line; it only rounds
    // the teeth and adds 3 pixels, taking them to 87 of the 96 available.
    p.setPen(QPen(QBrush(g), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(rosette);
    p.setPen(QPen(withAlpha(Qt::white, 0.5), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 62, 62);
    p.setPen(QPen(Qt::white, 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(checkPath(c + QPointF(0, 4), 72));
    p.end();
    return img;
}

QImage addImages()
{
    QImage img = canvas(300, 300);
    QPainter p;
    begin(p, img);
    // Eight pixels of margin keep the dashed line, which extends 2 pixels beyond the tile, inside
    // the canvas.
    const QRectF tile(8, 8, 284, 284);
    p.setPen(QPen(tint(kPink, 0.6), 4, Qt::DashLine, Qt::RoundCap));
    p.setBrush(tint(kPink, 0.07));
    p.drawRoundedRect(tile, 28, 28);
    // Photo frame with hills and a sun.
    const QRectF frame(80, 88, 140, 112);
    p.setPen(QPen(kPurple, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(tint(kPink, 0.6));
    QPainterPath hills;
    // The hills keep 10 pixels off the frame's sides and bottom so that they stay clear of its
    // thick outline. The peaks are at (130, 140) and (178, 150) with a dip at (158, 168) between
    // them.
    hills.moveTo(frame.left() + 10, frame.bottom() - 10);
    hills.lineTo(frame.left() + 50, frame.top() + 52);
    hills.lineTo(frame.left() + 78, frame.top() + 80);
    hills.lineTo(frame.left() + 98, frame.top() + 62);
    hills.lineTo(frame.right() - 10, frame.bottom() - 10);
    hills.closeSubpath();
    p.drawPath(hills);
    p.setBrush(kPink);
    p.drawEllipse(QPointF(frame.right() - 36, frame.top() + 32), 12, 12);
    // Sits almost on the frame's lower right corner at (220, 200); painted last, it covers that
    // corner, and the white ring separates it from the purple frame.
    const QPointF plus(214, 206);
    p.setPen(QPen(Qt::white, 6));
    p.setBrush(kPink);
    p.drawEllipse(plus, 34, 34);
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(plus + QPointF(-14, 0), plus + QPointF(14, 0));
    p.drawLine(plus + QPointF(0, -14), plus + QPointF(0, 14));
    p.end();
    return img;
}

// Returns the SVG as text instead of painting it. The colours are written into the text, so a
// change to kPink or kPurple does not reach this picture. The side notches are half circles: their
// arcs have a radius of 14 and span 28, from y 46 to 74, around the ticket's middle at 60.
QByteArray coupon()
{
    // Written by hand: a ticket with side notches, a perforation and a percent sign; plain SVG Tiny.
    return QByteArray(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="240" height="120" viewBox="0 0 240 120">
  <defs>
    <linearGradient id="ticket" x1="0" y1="0" x2="240" y2="120" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#DC349E"/>
      <stop offset="1" stop-color="#6C30BD"/>
    </linearGradient>
  </defs>
  <path fill="url(#ticket)" d="M16 8 H224 A8 8 0 0 1 232 16 V46 A14 14 0 0 0 232 74 V104 A8 8 0 0 1 224 112 H16 A8 8 0 0 1 8 104 V74 A14 14 0 0 0 8 46 V16 A8 8 0 0 1 16 8 Z"/>
  <path fill="#FFFFFF" fill-opacity="0.12" d="M16 8 H120 L76 112 H16 A8 8 0 0 1 8 104 V74 A14 14 0 0 0 8 46 V16 A8 8 0 0 1 16 8 Z"/>
  <g fill="#FFFFFF" fill-opacity="0.7">
    <circle cx="160" cy="20" r="3"/><circle cx="160" cy="34" r="3"/><circle cx="160" cy="48" r="3"/>
    <circle cx="160" cy="62" r="3"/><circle cx="160" cy="76" r="3"/><circle cx="160" cy="90" r="3"/>
    <circle cx="160" cy="104" r="3"/>
  </g>
  <g fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round">
    <line x1="56" y1="86" x2="104" y2="34"/>
    <circle cx="60" cy="40" r="10"/>
    <circle cx="100" cy="80" r="10"/>
  </g>
  <path fill="#FFFFFF" d="M196 38 Q198 58 214 60 Q198 62 196 82 Q194 62 178 60 Q194 58 196 38 Z"/>
  <circle cx="206" cy="92" r="4" fill="#FFFFFF" fill-opacity="0.8"/>
</svg>
)svg");
}

} // namespace

// Appends the jobs to the caller's list and draws nothing itself: each entry holds a file name and
// a function to call later. Pictures fill the second field and leave the third empty; the coupon,
// which yields bytes, does the reverse.
void addBrandJobs(QList<Job> &jobs)
{
    jobs << Job{QStringLiteral("logo.png"), logo, {}};
    jobs << Job{QStringLiteral("man_hair.png"), manHair, {}};
    jobs << Job{QStringLiteral("cutter.png"), cutter, {}};
    jobs << Job{QStringLiteral("arrow.png"), arrow, {}};
    // placeholder() takes a size, while the job's function is called without arguments, so a
    // lambda fixes the size for each of the two files.
    jobs << Job{QStringLiteral("placeholder.png"), [] { return placeholder(400, 400); }, {}};
    jobs << Job{QStringLiteral("placeholder_rect.png"), [] { return placeholder(400, 300); }, {}};
    jobs << Job{QStringLiteral("intro_a.png"), introA, {}};
    jobs << Job{QStringLiteral("intro_b.png"), introB, {}};
    jobs << Job{QStringLiteral("intro_c.png"), introC, {}};
    jobs << Job{QStringLiteral("success.png"), success, {}};
    jobs << Job{QStringLiteral("failure.png"), failure, {}};
    jobs << Job{QStringLiteral("check.png"), checkMark, {}};
    jobs << Job{QStringLiteral("add_images.png"), addImages, {}};
    jobs << Job{QStringLiteral("coupon.svg"), {}, coupon};
    // The desktop package's icon, at the hicolor theme's usual sizes (outside assets/, so that
    // the app's own resources do not carry them).
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        // arg() replaces both %1 marks, so 48 gives the folder 48x48. The lambda copies size,
        // because the loop variable no longer exists when the job runs.
        jobs << Job{QStringLiteral("../packaging/icons/hicolor/%1x%1/apps/app.orvane.Orvane.png").arg(size),
                    [size] { return appIcon(size); },
                    {}};
    }
}

} // namespace assetgen
