// Catalogue pictures: categories, services, specialists, arrivals, banners, gallery styles.
#include "pictures.h"

#include "paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace assetgen {

namespace {

// Soft base colours that the catalogue cycles through; all sit between the brand pink and purple.
QColor swatch(int i)
{
    // The table is built once, on the first call, and later calls only index it.
    static const QColor list[] = {kPink,
                                  kPurple,
                                  QColor(0xF2, 0x8C, 0x8C),
                                  mix(kPink, kPurple, 0.5),
                                  QColor(0xE8, 0x4A, 0x7A),
                                  QColor(0x9B, 0x7F, 0xE0),
                                  QColor(0xF4, 0xA2, 0x6B)};
    // The double modulo keeps the index in 0 to 6 for negative input too, as C++ gives a negative
    // remainder there: -1 becomes (-1 + 7) % 7 = 6. Callers can therefore pass `colour + 1` or
    // `colour + 3` without checking the range; 8 wraps to 1.
    return list[((i % 7) + 7) % 7];
}

QString e(const char *name)
{
    return QString::fromLatin1(name);
}

// Scatters two four-pointed stars and two dots over `r`. The positions come from sines of `seed`
// and the index, not from a random generator, so the same seed gives the same picture on each run.
// It leaves its pen and brush set on the painter.
void sparkles(QPainter &p, const QRectF &r, int seed, const QColor &colour, qreal size)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        // The factor 0.42 keeps the centres between 8% and 92% of the rectangle. With seed 0 the
        // first star has sin 0 = 0 and cos 0 = 1, so it sits at half the width and 92% of the
        // height.
        const qreal x = r.left() + r.width() * (0.5 + 0.42 * qSin(seed * 2.1 + i * 1.9));
        const qreal y = r.top() + r.height() * (0.5 + 0.42 * qCos(seed * 1.3 + i * 2.7));
        // withAlpha() replaces the alpha rather than multiplying it, so a colour passed in at 0.95
        // is drawn at 0.95 for items 0 and 2 and at 0.55 for items 1 and 3.
        p.setBrush(i % 2 ? withAlpha(colour, 0.55) : colour);
        if (i < 2)
            p.drawPath(sparkle(QPointF(x, y), size * (i ? 0.6 : 1.0)));
        else
            p.drawEllipse(QPointF(x, y), size * 0.22, size * 0.22);
    }
}

// --- categories -------------------------------------------------------------------------------

QImage category(const char *emojiName, int colour)
{
    QImage img = canvas(256, 256);
    QPainter p;
    begin(p, img);
    const QColor base = swatch(colour);
    const QPointF c(128, 128);
    // Radius 122 around the centre of a 256 pixel square leaves a 6 pixel margin, which the disc
    // does not paint.
    softDisc(p, c, 122, tint(base, 0.08), tint(base, 0.34));
    p.setPen(QPen(withAlpha(Qt::white, 0.7), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 108, 108);
    shadow(p, c + QPointF(0, 74), 130, 22, 0.16);
    emoji(p, e(emojiName), c + QPointF(0, -4), 150);
    // The ring's white pen is still active here, because shadow() and emoji() restore the painter
    // state they found. Without this reset the star and the dot would be outlined and look larger.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(sparkle(c + QPointF(-74, -62), 12));
    p.drawEllipse(c + QPointF(78, -70), 5, 5);
    p.end();
    return img;
}

// --- services ---------------------------------------------------------------------------------

struct Scene {
    // Names an SVG by its file name without folder or extension, as emoji() expects. A name with
    // no readable file ends the whole run in drawSvg().
    const char *main;
    // May be null, which leaves out the smaller companion picture; scene() tests it in each layout
    // before use.
    const char *second;
    // An index for swatch(), so any integer works. Some layouts also take a neighbouring swatch
    // from it.
    int colour;
};

// Four layouts so that neighbouring services in a list do not look alike.
QImage scene(int w, int h, const Scene &s, int layout, int seed)
{
    // Paints one service picture: a background, then the main emoji and its optional companion,
    // back to front. Lengths are mostly fractions of the shorter side `u`, so the same layout
    // works at 320 and at 400 pixels. `layout` picks the composition and `seed` only varies the
    // sparkles of layout 0 and the blob of layout 1.
    QImage img = canvas(w, h, Qt::white);
    QPainter p;
    begin(p, img);
    const QColor base = swatch(s.colour);
    const QRectF r = img.rect();
    const qreal u = qMin(w, h);
    const QPointF c = r.center();
    // Expects a non-negative layout. A negative one could leave a negative remainder, which no
    // numbered case matches, and would fall to the default branch.
    switch (layout % 4) {
    case 0: {
        gradientBackground(p, r, tint(base, 0.10), tint(base, 0.26), 120);
        softDisc(p, c, u * 0.36, withAlpha(Qt::white, 0.95), withAlpha(Qt::white, 0.55));
        sparkles(p, r.adjusted(u * 0.06, u * 0.06, -u * 0.06, -u * 0.06), seed, base, u * 0.05);
        // The contact shadow goes down before the emoji, so the emoji covers its upper part.
        shadow(p, c + QPointF(0, u * 0.27), u * 0.45, u * 0.07);
        emoji(p, e(s.main), c, u * 0.56);
        if (s.second)
            emoji(p, e(s.second), c + QPointF(u * 0.3, -u * 0.28), u * 0.18, 12);
        break;
    }
    case 1: {
        gradientBackground(p, r, tint(base, 0.30), tint(swatch(s.colour + 1), 0.14), 45);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Qt::white, 0.6));
        p.drawPath(blob(c + QPointF(-u * 0.08, -u * 0.06), u * 0.36, seed, 0.14));
        emoji(p, e(s.main), c + QPointF(-u * 0.1, -u * 0.06), u * 0.5, -8);
        if (s.second) {
            // Centre of the badge for the companion. The disc around it has radius 0.15u, so it
            // reaches 0.28u + 0.15u = 0.43u to the right of the centre and stays inside a square
            // picture, whose edge is at 0.5u.
            const QPointF b = c + QPointF(u * 0.28, u * 0.27);
            shadow(p, b + QPointF(0, u * 0.14), u * 0.3, u * 0.05);
            // Set after shadow(), which puts back the caller's pen and brush when it ends. The
            // outline is meant for the badge only.
            p.setPen(QPen(tint(base, 0.3), u * 0.012));
            p.setBrush(Qt::white);
            p.drawEllipse(b, u * 0.15, u * 0.15);
            emoji(p, e(s.second), b, u * 0.2);
        }
        // Clears the badge outline before the sparkle. With no companion the pen is already off
        // and this changes nothing.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(sparkle(c + QPointF(u * 0.34, -u * 0.32), u * 0.05));
        break;
    }
    case 2: {
        p.fillRect(r, tint(base, 0.12));
        p.setBrush(Qt::NoBrush);
        // Four rings around the top right corner of a square picture, with radii from 0.35u to
        // 0.86u. Their alpha falls from 0.8 to 0.35, so they fade as they widen, and the parts
        // outside the image are clipped.
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(withAlpha(tint(base, 0.35), 0.8 - i * 0.15), u * 0.012));
            p.drawEllipse(c + QPointF(u * 0.5, -u * 0.5), u * (0.35 + i * 0.17), u * (0.35 + i * 0.17));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(base, 0.18));
        // A grid of five rows and three columns of dots in the bottom left corner, counted upwards
        // from the lower edge.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawEllipse(QPointF(u * (0.07 + j * 0.06), h - u * (0.07 + i * 0.06)), u * 0.012,
                              u * 0.012);
        shadow(p, c + QPointF(0, u * 0.3), u * 0.6, u * 0.1, 0.2);
        // A white plate under the main emoji. The emoji's box, before its slight turn, ends at
        // 0.015u + 0.26u = 0.275u below the centre and the plate's middle is at 0.27u, so the
        // subject appears to stand on it. Moving one of them means moving the other.
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(0, u * 0.27), u * 0.3, u * 0.07);
        emoji(p, e(s.main), c + QPointF(0, u * 0.015), u * 0.52, 6);
        if (s.second)
            emoji(p, e(s.second), c + QPointF(-u * 0.32, -u * 0.3), u * 0.2, -14);
        break;
    }
    default: {
        // A wall above this height and a table below it, painted as two separate fills that
        // together cover the picture.
        const qreal horizon = h * 0.66;
        gradientBackground(p, QRectF(0, 0, w, horizon), tint(base, 0.18), tint(base, 0.08), 90);
        QLinearGradient table(QPointF(0, horizon), QPointF(0, h));
        table.setColorAt(0, tint(swatch(s.colour + 3), 0.30));
        table.setColorAt(1, tint(swatch(s.colour + 3), 0.18));
        p.fillRect(QRectF(0, horizon, w, h - horizon), table);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Qt::white, 0.7));
        p.drawEllipse(QPointF(w * 0.72, h * 0.24), u * 0.16, u * 0.16);
        // With a companion the main emoji moves left to 42% of the width to make room; alone it is
        // centred. It is raised 0.12u above the horizon but is 0.48u tall, so its box ends 0.12u
        // below the horizon, on the table.
        const QPointF m(w * (s.second ? 0.42 : 0.5), horizon - u * 0.12);
        shadow(p, QPointF(m.x(), horizon + u * 0.06), u * 0.5, u * 0.08, 0.22);
        emoji(p, e(s.main), m, u * 0.48);
        if (s.second) {
            // The box of the companion ends at -0.01u + 0.12u = 0.11u below the horizon, almost
            // level with the main emoji, so both seem to stand at the same depth.
            const QPointF b(w * 0.8, horizon - u * 0.01);
            shadow(p, QPointF(b.x(), horizon + u * 0.08), u * 0.24, u * 0.05, 0.2);
            emoji(p, e(s.second), b, u * 0.24);
        }
        p.setBrush(Qt::white);
        p.drawPath(sparkle(QPointF(w * 0.14, h * 0.16), u * 0.045));
        break;
    }
    }
    p.end();
    return img;
}

// --- people ------------------------------------------------------------------------------------

// A Lorelei portrait with shoulders, head of size `s` whose top-left corner is `at`.
void person(QPainter &p, const QString &portrait, QPointF at, qreal s, const QColor &clothes)
{
    // The neck lies at 92% of the portrait's height, and the torso is built around this point. Its
    // lower edge is 0.75s further down, which is 1.67s below `at`, so a caller that leaves less
    // room than that gets a torso cropped by the picture edge.
    const QPointF neck = at + QPointF(s * 0.5, s * 0.92);
    QPainterPath body;
    body.moveTo(neck + QPointF(-s * 0.42, s * 0.75));
    // The shoulder curve is written once for the left and once mirrored for the right, with the x
    // offsets negated. A change to one side has to be repeated on the other to keep the body
    // symmetrical.
    body.cubicTo(neck + QPointF(-s * 0.44, s * 0.1), neck + QPointF(-s * 0.3, -s * 0.02),
                 neck + QPointF(-s * 0.1, -s * 0.04));
    body.lineTo(neck + QPointF(s * 0.1, -s * 0.04));
    body.cubicTo(neck + QPointF(s * 0.3, -s * 0.02), neck + QPointF(s * 0.44, s * 0.1),
                 neck + QPointF(s * 0.42, s * 0.75));
    body.closeSubpath();
    QLinearGradient g(neck, neck + QPointF(0, s * 0.6));
    g.setColorAt(0, clothes);
    g.setColorAt(1, clothes.darker(115));
    p.setPen(QPen(QColor(0x2b, 0x1d, 0x2a), s * 0.008));
    p.setBrush(g);
    p.drawPath(body);
    // Neckline.
    p.setBrush(tint(clothes, 0.4));
    // The path stays open on purpose: filling closes it implicitly, while the outline pen strokes
    // only the curved lower edge and draws no line across the throat.
    QPainterPath collar;
    collar.moveTo(neck + QPointF(-s * 0.12, -s * 0.035));
    collar.quadTo(neck + QPointF(0, s * 0.14), neck + QPointF(s * 0.12, -s * 0.035));
    p.drawPath(collar);
    // Drawn last so that the head and neck of the portrait cover the top of the clothes and the
    // collar.
    drawSvg(p, QStringLiteral("portraits/%1.svg").arg(portrait), QRectF(at, QSizeF(s, s)));
}

// Paints a portrait for a square, tall or wide picture. `name` is a file in the portraits folder,
// `colour` chooses the background swatches, and `seed` sets the gradient angle, the sparkle
// positions, the clothes and, in wide pictures, the tool beside the head.
QImage portrait(const QString &name, int w, int h, int colour, int seed)
{
    QImage img = canvas(w, h, Qt::white);
    QPainter p;
    begin(p, img);
    const QColor base = swatch(colour);
    const QRectF r = img.rect();
    gradientBackground(p, r, tint(base, 0.16), tint(swatch(colour + 1), 0.26), 70 + seed * 25);
    const qreal u = qMin(w, h);
    // Head size: fills the width of tall pictures, the height of wide ones.
    const qreal s = w < h ? w * 0.92 : h * 0.8;
    // Wide pictures put the head at 56% of the width, leaving the left side for props. Tall ones
    // push it down so that 1.25 head sizes remain below its top, but not above 10% of the height.
    // For 375 x 500, s is 345 and the top is max(50, 500 - 431.25) = 68.75; for 400 x 400, s is
    // 320 and the top is max(40, 0) = 40. The torso needs 1.67s, so it runs past the bottom edge
    // in each of these shapes.
    const QPointF at(w * (w > h ? 0.56 : 0.5) - s / 2, h < w ? h * 0.04 : qMax(h * 0.1, h - s * 1.25));
    // The middle of the face is taken as 45% down the portrait box; the disc and the dashed ring
    // share this centre.
    const QPointF head = at + QPointF(s * 0.5, s * 0.45);
    softDisc(p, head, s * 0.46, withAlpha(Qt::white, 0.9), withAlpha(Qt::white, 0.45));
    p.setBrush(Qt::NoBrush);
    // softDisc() switches the pen off and leaves a gradient brush behind, so both are set again
    // before the ring.
    p.setPen(QPen(withAlpha(base, 0.25), u * 0.008, Qt::DashLine));
    p.drawEllipse(head, s * 0.54, s * 0.54);
    sparkles(p, r.adjusted(u * 0.05, u * 0.05, -u * 0.05, -u * 0.05), seed, withAlpha(Qt::white, 0.95),
             u * 0.05);
    const QColor clothes[] = {kPurple,
                              kPink,
                              QColor(0x3d, 0x2a, 0x5c),
                              QColor(0xF2, 0x8C, 0x8C),
                              mix(kPink, kPurple, 0.5),
                              QColor(0xF7, 0xF2, 0xFA),
                              QColor(0x2e, 0x8b, 0x8b)};
    // Unlike swatch(), this index is not corrected for negative values, so `seed` must be zero or
    // more. Seed 8 gives entry 1, the pink.
    person(p, name, at, s, clothes[seed % 7]);
    // Props are added only where the picture is clearly wider than tall, such as 500 x 375 or 800
    // x 450. Square and tall pictures have no free space beside the head. Odd seeds get scissors,
    // even ones the hair pick.
    if (w > h * 1.1) {
        emoji(p, e(seed % 2 ? "scissors" : "hair-pick"), QPointF(w * 0.16, h * 0.7), u * 0.26, -18);
        emoji(p, e("sparkles"), QPointF(w * 0.14, h * 0.28), u * 0.16);
    }
    p.end();
    return img;
}

// --- products ----------------------------------------------------------------------------------

// A gradient across a rounded body lit from the side: darker edges, a highlight left of centre.
QLinearGradient sideLit(QPointF left, QPointF right, const QColor &c, int leftDark, qreal highlightAt,
                        int light, int rightDark)
{
    // The darkness and light values are percentages in Qt's sense: darker(125) divides the
    // brightness by 1.25 and lighter(125) multiplies it by 1.25. `highlightAt` is a position from
    // 0 at `left` to 1 at `right`.
    QLinearGradient g(left, right);
    g.setColorAt(0, c.darker(leftDark));
    g.setColorAt(highlightAt, c.lighter(light));
    g.setColorAt(1, c.darker(rightDark));
    return g;
}

// A cream label plate with its text centred, shrunk until it fits.
void labelPlate(QPainter &p, const QRectF &tag, qreal radius, const QString &label, int pixelSize,
                const QColor &ink)
{
    // The plate and the text are filled shapes, so the caller must have switched the pen off;
    // otherwise the letters would be outlined and look heavier. The brush is left at `ink`.
    p.setBrush(QColor(0xFF, 0xFB, 0xF5));
    p.drawRoundedRect(tag, radius, radius);
    // Starts at the wanted size and drops one pixel at a time until the text takes at most 86% of
    // the plate. The lower limit of 8 pixels ends the loop for a label that cannot fit, which then
    // runs wider than that share.
    QFont f = quicksand(pixelSize);
    while (QFontMetricsF(f).horizontalAdvance(label) > tag.width() * 0.86 && f.pixelSize() > 8)
        f.setPixelSize(f.pixelSize() - 1);
    QPainterPath text = textPath(label, f, QPointF(0, 0));
    // The text is built at the origin and moved by the centre of its outline, so it is centred by
    // its visible shape rather than by ascent and descent.
    text.translate(tag.center() - text.boundingRect().center());
    p.setBrush(ink);
    p.drawPath(text);
}

// A glass bottle with a cap and a label, standing on `base` (its bottom centre).
void bottle(QPainter &p, QPointF base, qreal w, qreal h, const QColor &glass, const QColor &cap,
            const QString &label, bool dropper)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The heights add up from the base: body 0.72h, neck 0.12h, then the cap. The plain cap ends
    // 0.16h above the neck, which makes exactly h. The dropper's bulb ends 0.3h above it, so a
    // dropper bottle is 1.14h tall: about 262 pixels for h = 230.
    const qreal neckW = w * 0.36, neckH = h * 0.12, shoulder = w * 0.28;
    const QRectF body(base.x() - w / 2, base.y() - h * 0.72, w, h * 0.72);
    // The outline starts above the lower left corner, goes up over the shoulder and neck, and
    // comes down the right side. The curves use the corners of the body as control points, which
    // rounds the shoulders and the foot without touching those corners.
    QPainterPath glassPath;
    glassPath.moveTo(body.bottomLeft() + QPointF(0, -w * 0.12));
    glassPath.lineTo(body.topLeft() + QPointF(0, shoulder));
    glassPath.quadTo(body.topLeft(), QPointF(base.x() - neckW / 2, body.top() - neckH * 0.1));
    glassPath.lineTo(QPointF(base.x() - neckW / 2, body.top() - neckH));
    glassPath.lineTo(QPointF(base.x() + neckW / 2, body.top() - neckH));
    glassPath.lineTo(QPointF(base.x() + neckW / 2, body.top() - neckH * 0.1));
    glassPath.quadTo(body.topRight(), body.topRight() + QPointF(0, shoulder));
    glassPath.lineTo(body.bottomRight() + QPointF(0, -w * 0.12));
    glassPath.quadTo(body.bottomRight(), body.bottomRight() + QPointF(-w * 0.12, 0));
    glassPath.lineTo(body.bottomLeft() + QPointF(w * 0.12, 0));
    glassPath.quadTo(body.bottomLeft(), body.bottomLeft() + QPointF(0, -w * 0.12));
    p.setBrush(sideLit(body.topLeft(), body.topRight(), glass, 125, 0.35, 125, 140));
    p.drawPath(glassPath);
    // Shine.
    p.setBrush(withAlpha(Qt::white, 0.35));
    // Painted after the glass but before the label, which covers its lower end. For a 100 x 230
    // bottle the shine runs from 25 to 122 pixels below the top of the body and the label starts
    // at 60, so it shows only above the label.
    p.drawRoundedRect(QRectF(body.left() + w * 0.12, body.top() + shoulder * 0.9, w * 0.1, h * 0.42),
                      w * 0.05, w * 0.05);
    // Label.
    labelPlate(p, QRectF(body.left() + w * 0.1, body.top() + h * 0.26, w * 0.8, h * 0.3), w * 0.04, label,
               qRound(w * 0.15), glass.darker(170));
    // Cap, or a dropper with its rubber bulb.
    const qreal capTop = body.top() - neckH;
    // Both kinds of cap reach 0.01h below the top of the neck, so no gap shows between glass and
    // cap. The bulb likewise overlaps its collar by 0.02h.
    if (dropper) {
        p.setBrush(cap);
        p.drawRoundedRect(QRectF(base.x() - neckW * 0.65, capTop - h * 0.1, neckW * 1.3, h * 0.11), w * 0.03,
                          w * 0.03);
        p.setBrush(cap.darker(115));
        p.drawRoundedRect(QRectF(base.x() - neckW * 0.42, capTop - h * 0.3, neckW * 0.84, h * 0.22),
                          neckW * 0.42, neckW * 0.42);
    } else {
        p.setBrush(
            sideLit(QPointF(base.x() - neckW, 0), QPointF(base.x() + neckW, 0), cap, 130, 0.4, 120, 140));
        p.drawRoundedRect(QRectF(base.x() - neckW * 0.62, capTop - h * 0.16, neckW * 1.24, h * 0.17),
                          w * 0.04, w * 0.04);
    }
    p.restore();
}

// A wide cosmetic tub with its lid and a label.
void tub(QPainter &p, QPointF base, qreal w, const QColor &colour, const QColor &lid, const QString &label)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The height follows from the width, so callers size a tub by `w` alone. The lid adds 0.34h: a
    // tub 200 wide has a body of 110 and stands about 147 tall.
    const qreal h = w * 0.55;
    const QRectF body(base.x() - w / 2, base.y() - h, w, h);
    p.setBrush(sideLit(body.topLeft(), body.topRight(), colour, 120, 0.4, 115, 135));
    p.drawRoundedRect(body, w * 0.08, w * 0.08);
    // The lid overhangs the body by 3% of the width on each side and overlaps its top by 0.06h,
    // hiding the rounded upper corners. The label starts 0.28h down, clear of it.
    const QRectF cap(body.left() - w * 0.03, body.top() - h * 0.34, w * 1.06, h * 0.4);
    p.setBrush(sideLit(cap.topLeft(), cap.topRight(), lid, 125, 0.4, 120, 135));
    p.drawRoundedRect(cap, w * 0.06, w * 0.06);
    labelPlate(p, QRectF(body.left() + w * 0.1, body.top() + h * 0.28, w * 0.8, h * 0.46), w * 0.04, label,
               qRound(w * 0.12), colour.darker(180));
    p.restore();
}

// A silk hair wrap: a soft twisted ring of satin.
void silkWrap(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // Fourteen overlapping ellipses, about 25.7 degrees apart, sit on a ring flattened to 55%
        // of its height, as if seen from the side at a slant.
        const qreal a = i * 2 * M_PI / 14;
        const QPointF at = c + QPointF(qCos(a) * r, qSin(a) * r * 0.55);
        QRadialGradient g(at + QPointF(-r * 0.08, -r * 0.1), r * 0.42);
        g.setColorAt(0, colour.lighter(135));
        g.setColorAt(0.6, colour);
        g.setColorAt(1, colour.darker(135));
        p.setBrush(g);
        // Saved and restored per ellipse, so that the moves and turns do not add up from one to
        // the next.
        p.save();
        p.translate(at);
        // Adding 90 degrees sets the long axis across the radius, so that the folds roughly follow
        // the ring.
        p.rotate(qRadiansToDegrees(a) + 90);
        p.drawEllipse(QPointF(0, 0), r * 0.36, r * 0.27);
        p.restore();
    }
    p.restore();
}

// A sprig of lavender.
void lavender(QPainter &p, QPointF base, qreal h, qreal angle)
{
    p.save();
    // Moving to the base first makes the sprig turn around its foot. Positive angles lean it to
    // the right and negative ones to the left, since Qt turns clockwise on screen.
    p.translate(base);
    p.rotate(angle);
    p.setPen(QPen(QColor(0x5a, 0x8a, 0x4a), h * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, -h));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // Nine pairs of flowers climb from 50% to 94% of the stem while their size shrinks from
        // 0.07h to 0.038h. The size formula falls with `i`, so many more pairs would bring it to
        // zero. The right flower of a pair sits a little higher than the left.
        const qreal y = -h * (0.5 + i * 0.055);
        const qreal s = h * (0.07 - i * 0.004);
        p.setBrush(i % 2 ? QColor(0x8e, 0x6b, 0xd6) : QColor(0xa9, 0x8a, 0xe6));
        p.drawEllipse(QPointF(-s * 0.6, y), s, s * 0.8);
        p.drawEllipse(QPointF(s * 0.6, y - s * 0.4), s, s * 0.8);
    }
    p.restore();
}

// Each product on a podium in a room of its colour; the lower band is a strong colour, so the
// white page dots of the details carousel stand out over it.
QImage arrival(int index)
{
    const int w = 600, h = 450;
    const QColor colours[] = {QColor(0x7B, 0x9E, 0xE8), QColor(0xE0, 0x9A, 0x3A), QColor(0xE8, 0x6A, 0x8E),
                              QColor(0xB0, 0x6C, 0xC9), QColor(0xC0, 0x3A, 0x5A), QColor(0xDC, 0x34, 0x9E),
                              QColor(0x8A, 0x6C, 0xD6), QColor(0xD9, 0x8C, 0xB3)};
    // `index` is used unchecked and must be 0 to 7. The colour table and the switch below run in
    // the same order, so a new product needs an entry in both and a longer loop in
    // addCatalogueJobs().
    const QColor base = colours[index];
    QImage img = canvas(w, h, Qt::white);
    QPainter p;
    begin(p, img);
    const qreal horizon = h * 0.64;
    gradientBackground(p, QRectF(0, 0, w, horizon), tint(base, 0.22), tint(base, 0.10), 90);
    QLinearGradient floor(QPointF(0, horizon), QPointF(0, h));
    floor.setColorAt(0, base.darker(105));
    floor.setColorAt(1, base.darker(135));
    p.fillRect(QRectF(0, horizon, w, h - horizon), floor);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.55));
    p.drawEllipse(QPointF(w * 0.5, h * 0.38), h * 0.36, h * 0.36);
    // Podium, in the product's colour.
    const QPointF pod(w * 0.5, horizon + 14);
    shadow(p, pod + QPointF(0, 40), 340, 36, 0.3);
    // The side and the foot share one colour and merge into a drum with a rounded lower edge. The
    // lighter top disc comes last, because it has to cover the straight upper edge of the
    // rectangle.
    p.setBrush(base.darker(118));
    p.drawRect(QRectF(pod.x() - 150, pod.y() - 10, 300, 40));
    p.drawEllipse(QPointF(pod.x(), pod.y() + 30), 150, 24);
    p.setBrush(tint(base, 0.55));
    p.drawEllipse(QPointF(pod.x(), pod.y() - 10), 150, 24);
    // The common ground point for the products, at y = 290, close to the middle of the top disc.
    // bottle(), tub() and lavender() take it as their base, while emoji() and silkWrap() are
    // placed by their centre and need a negative y offset.
    const QPointF stand = pod + QPointF(0, -12);

    switch (index) {
    case 0: // Diamond Facial Kit: a cream jar, a serum and a gem.
        tub(p, stand + QPointF(-55, 0), 130, QColor(0xEE, 0xF2, 0xFF), QColor(0x7B, 0x9E, 0xE8), e("FACIAL"));
        bottle(p, stand + QPointF(60, 0), 70, 170, QColor(0xC9, 0xD6, 0xFA), QColor(0x5A, 0x6F, 0xC0),
               e("KIT"), true);
        emoji(p, e("gem-stone"), stand + QPointF(135, -20), 70, 10);
        break;
    case 1: // Argan Hair Oil: an amber bottle with a drop and a leaf.
        bottle(p, stand, 110, 250, QColor(0xD9, 0x8A, 0x2B), QColor(0x3a, 0x2a, 0x1e), e("ARGAN OIL"), false);
        emoji(p, e("droplet"), stand + QPointF(-120, -60), 70, -10);
        emoji(p, e("herb"), stand + QPointF(120, -40), 90, 12);
        break;
    case 2: // Rose Glow Serum: a pink dropper bottle and roses.
        bottle(p, stand, 100, 230, QColor(0xF2, 0x9A, 0xB5), QColor(0xE8, 0xC0, 0x7A), e("ROSE GLOW"), true);
        emoji(p, e("blossom"), stand + QPointF(-120, -30), 80, -10);
        emoji(p, e("sparkles"), stand + QPointF(115, -150), 60);
        break;
    case 3: // Keratin Mask: a tub of mask and a comb.
        tub(p, stand, 200, QColor(0xF5, 0xEC, 0xFA), QColor(0x8E, 0x4F, 0xB0), e("KERATIN"));
        emoji(p, e("hair-pick"), stand + QPointF(150, -70), 90, 18);
        break;
    case 4: // Matte Lip Set: three lipsticks.
        // The offsets are about half the sizes, which lines up the lower ends: 120 / 2 - 62 = -2
        // and 150 / 2 - 78 = -3.
        emoji(p, e("lipstick"), stand + QPointF(-105, -62), 120);
        emoji(p, e("lipstick"), stand + QPointF(0, -78), 150);
        emoji(p, e("lipstick"), stand + QPointF(105, -62), 120);
        break;
    case 5: // Gel Polish Trio: three bottles of polish.
        bottle(p, stand + QPointF(-85, 0), 62, 130, QColor(0xE2, 0x3B, 0x6E), QColor(0x2b, 0x1d, 0x2a),
               e("GEL"), false);
        bottle(p, stand, 70, 150, QColor(0xB0, 0x4F, 0xD8), QColor(0x2b, 0x1d, 0x2a), e("GEL"), false);
        bottle(p, stand + QPointF(85, 0), 62, 130, QColor(0xF2, 0x8C, 0xB0), QColor(0x2b, 0x1d, 0x2a),
               e("GEL"), false);
        break;
    case 6: // Lavender Body Oil: a lilac bottle with lavender.
        bottle(p, stand, 105, 240, QColor(0xB3, 0x9D, 0xEB), QColor(0xF2, 0xF2, 0xF2), e("LAVENDER"), false);
        // The sprigs come after the bottle, so any part that crosses it is in front. The outer
        // ones lean away from the bottle.
        lavender(p, stand + QPointF(-95, 0), 170, -14);
        lavender(p, stand + QPointF(-75, 0), 150, -4);
        lavender(p, stand + QPointF(95, 0), 160, 12);
        break;
    default: // Silk Hair Wrap.
        silkWrap(p, stand + QPointF(0, -70), 95, QColor(0xE7, 0x8F, 0xBF));
        emoji(p, e("sparkles"), stand + QPointF(130, -150), 60);
        break;
    }
    // The pen has been off since the white disc was drawn, and the product helpers restore the
    // state they found, so only the brush is set here.
    p.setBrush(Qt::white);
    p.drawPath(sparkle(QPointF(w * 0.85, h * 0.14), 16));
    p.drawPath(sparkle(QPointF(w * 0.12, h * 0.2), 10));
    p.end();
    return img;
}

// --- banners -----------------------------------------------------------------------------------

// The carousel covers its slides: a wide desktop slide keeps only a horizontal strip around the
// middle (about 800 x 135 of 800 x 450 at 2000 wide), a narrow phone slide trims the sides.
// Headline, line and subject all sit inside that strip; only decoration reaches outside it.
QImage banner(const QString &title, const QString &line, const char *main, const char *second, int style)
{
    const int w = 800, h = 450;
    const qreal mid = h / 2.0;
    QImage img = canvas(w, h, Qt::white);
    QPainter p;
    begin(p, img);
    const QColor from[] = {
        kPink, kPurple, QColor(0xE8, 0x4A, 0x7A), QColor(0x4b, 0x1f, 0x8a), mix(kPink, kPurple, 0.4), kPink};
    const QColor to[] = {kPurple, kPink, kPurple, kPink, QColor(0x9B, 0x7F, 0xE0), QColor(0xF4, 0x8C, 0x6B)};
    // The two colour tables are parallel and `style` indexes both unchecked, so it must be 0 to 5.
    // The angle grows from 20 to 80 degrees across the six styles.
    gradientBackground(p, img.rect(), from[style], to[style], 20 + style * 12);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.08));
    p.drawEllipse(QPointF(w * 0.1, h * 0.05), 150, 150);
    p.drawEllipse(QPointF(w * 0.45, h * 1.0), 120, 120);
    p.setBrush(withAlpha(Qt::white, 0.12));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j)
            p.drawEllipse(QPointF(100 + i * 18, 40 + j * 18), 3.5, 3.5);

    // Subject on a white disc at the right, centred on the middle line.
    const QPointF c(w * 0.74, mid);
    p.setBrush(withAlpha(Qt::white, 0.22));
    p.drawEllipse(c, 150, 150);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 122, 122);
    emoji(p, e(main), c, 118);
    if (second) {
        const QPointF b = c + QPointF(100, 52);
        p.setBrush(Qt::white);
        shadow(p, b + QPointF(0, 34), 80, 12, 0.25);
        p.drawEllipse(b, 34, 34);
        emoji(p, e(second), b, 46, 10);
    }
    p.setBrush(Qt::white);
    p.drawPath(sparkle(c + QPointF(-150, -120), 14));
    p.drawPath(sparkle(c + QPointF(140, 130), 10));

    // Headline on one line, shrunk to fit; the line under it.
    const qreal left = 90, maxWidth = w * 0.74 - 150 - left - 10;
    QFont big = quicksand(50);
    // The title and the smaller line shrink separately, each with its own lower limit, 24 and 12
    // pixels. A text still too wide at its limit is neither wrapped nor cut and would run into the
    // disc.
    while (QFontMetricsF(big).horizontalAdvance(title) > maxWidth && big.pixelSize() > 24)
        big.setPixelSize(big.pixelSize() - 1);
    p.setBrush(Qt::white);
    // The y value is the baseline, not the top of the letters. The two baselines, at 231 and 269,
    // place the text block around the middle line.
    p.drawPath(textPath(title, big, QPointF(left, mid + 6)));
    QFont small = quicksand(22, false);
    while (QFontMetricsF(small).horizontalAdvance(line) > maxWidth && small.pixelSize() > 12)
        small.setPixelSize(small.pixelSize() - 1);
    p.setBrush(withAlpha(Qt::white, 0.9));
    p.drawPath(textPath(line, small, QPointF(left + 2, mid + 44)));
    p.end();
    return img;
}

} // namespace

// Appends one job per catalogue picture. Nothing is painted here: each job pairs a relative output
// path with a function that paints the picture when it is called. The tables are local and gone by
// then, so the functions capture copies, and the copied name pointers stay valid because they
// point at string literals.
void addCatalogueJobs(QList<Job> &jobs)
{
    const struct {
        const char *slug;
        const char *emoji;
    } categories[] = {
        {"haircut", "scissors"},
        {"hair_color", "paintbrush"},
        {"facial", "lotion-bottle"},
        {"manicure", "nail-polish"},
        {"pedicure", "foot-medium-light"},
        {"makeup", "lipstick"},
        {"massage", "woman-getting-massage-medium-light"},
        {"waxing", "honey-pot"},
        {"bridal", "woman-with-veil-medium-light"},
    };
    int i = 0;
    for (const auto &c : categories) {
        // The position in the table is the swatch number, so reordering the rows recolours the
        // pictures. Rows 7 and 8 wrap round to swatches 0 and 1.
        const int colour = i++;
        const char *name = c.emoji;
        jobs << Job{QStringLiteral("images/category/%1.png").arg(QLatin1String(c.slug)),
                    [name, colour] { return category(name, colour); },
                    {}};
    }

    const struct {
        const char *slug;
        QList<Scene> scenes;
    } services[] = {
        {"haircut",
         {{"scissors", "hair-pick", 0},
          {"woman-getting-haircut-medium-light", "scissors", 1},
          {"hair-pick", "sparkles", 5},
          {"barber-pole", "scissors", 3},
          {"man-getting-haircut-medium", "razor", 2},
          {"person-getting-haircut-light", "mirror", 4}}},
        {"hair_color",
         {{"paintbrush", "test-tube", 1},
          {"woman-red-hair-light", "paintbrush", 0},
          {"test-tube", "droplet", 3},
          {"rainbow", "paintbrush", 5},
          {"woman-blonde-hair-medium-light", "sparkles", 6}}},
        {"facial",
         {{"relieved-face", "cucumber", 2},
          {"lotion-bottle", "herb", 0},
          {"sponge", "soap", 5},
          {"jar", "leafy-green", 1},
          {"cucumber", "droplet", 3}}},
        {"manicure",
         {{"nail-polish", "sparkles", 4},
          {"hand-with-fingers-splayed-light", "nail-polish", 1},
          {"gem-stone", "nail-polish", 0},
          {"nail-polish", "cherry-blossom", 5}}},
        {"pedicure",
         {{"foot-medium-light", "nail-polish", 6},
          {"bathtub", "soap", 3},
          {"footprints", "sparkles", 0},
          {"soap", "sponge", 1}}},
        {"makeup",
         {{"lipstick", "kiss-mark", 0},
          {"kiss-mark", "sparkles", 4},
          {"mirror", "lipstick", 1},
          {"handbag", "lipstick", 5},
          {"mirror", "sparkles", 2}}},
        {"massage",
         {{"woman-getting-massage-medium-light", "candle", 3},
          {"man-getting-massage-light", "herb", 1},
          {"candle", "white-flower", 0},
          {"lotion-bottle", "blossom", 5}}},
        {"waxing",
         {{"honey-pot", "sparkles", 6},
          {"razor", "droplet", 1},
          {"honey-pot", "tulip", 0},
          {"lotion-bottle", "honey-pot", 4}}},
        {"bridal",
         {{"woman-with-veil-medium-light", "bouquet", 0},
          {"ring", "sparkles", 1},
          {"bouquet", "ring", 4},
          {"wedding", "crown", 5}}},
    };
    // Runs on through all categories, from 0 to 40 for the 41 scenes, so adding or removing a
    // scene changes the look of those after it.
    int seed = 0;
    for (const auto &cat : services) {
        for (int n = 0; n < cat.scenes.size(); ++n) {
            const Scene sc = cat.scenes[n];
            // `layout` reads `seed` before the increment in the next declarator. Since `n` and
            // `seed` both grow by one, the sum grows by two within a category, which alternates
            // between two layouts: haircut gets 0, 2, 0, 2 and so on, and facial, starting at seed
            // 11, gets 3, 1, 3, 1, 3.
            const int layout = n + seed, sd = seed++;
            jobs << Job{QStringLiteral("images/service/%1_%2.png").arg(QLatin1String(cat.slug)).arg(n + 1),
                        [sc, layout, sd] { return scene(320, 320, sc, layout, sd); },
                        {}};
        }
    }

    // The number serves as file name, swatch and seed at once. Specialist 8 wraps to swatch 1 and
    // to clothes entry 1.
    for (int k = 1; k <= 8; ++k)
        jobs << Job{QStringLiteral("images/specialist/specialist_%1.jpg").arg(k),
                    [k] { return portrait(QStringLiteral("specialist_%1").arg(k), 400, 400, k, k); },
                    {}};
    jobs << Job{QStringLiteral("user_profile.jpg"),
                [] { return portrait(QStringLiteral("user_profile"), 400, 400, 3, 4); },
                {}};

    // Letters a to h stand for index 0 to 7, the full range that arrival() accepts.
    for (int k = 0; k < 8; ++k)
        jobs << Job{QStringLiteral("images/extra/arrival_%1.jpg").arg(QChar(u'a' + k)),
                    [k] { return arrival(k); },
                    {}};

    const struct {
        const char *title;
        const char *line;
        const char *main;
        const char *second;
    } banners[] = {
        {"20% off colour", "Fresh shades this month", "paintbrush", "test-tube"},
        {"Spa rituals", "Massage, aromas and calm", "woman-getting-massage-medium-light", "candle"},
        {"Bridal looks", "Hair, makeup and nails", "woman-with-veil-medium-light", "ring"},
        {"Nail art week", "Gel, glitter and more", "nail-polish", "sparkles"},
        {"Glow facial", "Deep clean and hydrate", "relieved-face", "cucumber"},
        {"Fresh cuts", "Free wash with every cut", "scissors", "hair-pick"},
    };
    // The count has to match the table above and the colour tables in banner(), since `k` is also
    // passed as the style.
    for (int k = 0; k < 6; ++k) {
        const auto b = banners[k];
        jobs << Job{QStringLiteral("images/banner/banner_%1.jpg").arg(k + 1),
                    [b, k] {
                        return banner(QString::fromLatin1(b.title), QString::fromLatin1(b.line), b.main,
                                      b.second, k);
                    },
                    {}};
    }

    // Gallery: mixed proportions so that a staggered wall looks staggered.
    const QSize sizes[] = {{375, 500}, {500, 500}, {334, 500}, {500, 375}, {480, 480}, {375, 500},
                           {500, 375}, {334, 500}, {375, 500}, {500, 500}, {334, 500}, {500, 375}};
    // One size per style, so the bound must equal the length of `sizes`. The seed is two ahead of
    // the swatch, which pairs clothes and backgrounds differently from the specialists.
    for (int k = 0; k < 12; ++k) {
        const QSize sz = sizes[k];
        jobs << Job{QStringLiteral("images/extra/gallery/style%1.jpg").arg(k + 1),
                    [k, sz] {
                        return portrait(QStringLiteral("style%1").arg(k + 1), sz.width(), sz.height(), k,
                                        k + 2);
                    },
                    {}};
    }

    // The specialist page's picture is the first specialist (the sample it names), as in the lists.
    jobs << Job{QStringLiteral("images/extra/hair_cut_a.jpg"),
                [] { return portrait(QStringLiteral("specialist_1"), 800, 450, 1, 1); },
                {}};
    jobs << Job{QStringLiteral("images/facial/signature.png"),
                [] {
                    // The same emoji pair as the first facial service, but with swatch 0 and the
                    // blob layout, so the two pictures differ.
                    return scene(400, 400, Scene{"relieved-face", "cucumber", 0}, 1, 9);
                },
                {}};
}

} // namespace assetgen
