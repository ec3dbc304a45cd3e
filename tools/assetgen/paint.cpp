/*
 * Supplies the colour, shape, text and file helpers from which the pictures are composed. A
 * drawing usually starts with canvas() and begin(), layers backgrounds, shadows and SVGs through
 * one painter, and ends in savePng() or saveJpg(). The SVG helpers share one stored folder, so
 * setSourceRoot() has to run before anything is drawn from a file. Some helpers restore the
 * painter state and others, such as softDisc() and glow(), leave their pen and brush set, so
 * callers set their own before the next shape.
 */
#include "paint.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QtMath>
#include <cstdio>

namespace assetgen {

namespace {
// Ends with a slash once set, so relative names are simply appended. It is plain shared state
// without a lock.
QString g_sourceRoot;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// `t` is the share of the colour, not of white: 0.1 gives a pale wash and 1 the colour itself.
QColor tint(const QColor &c, qreal t)
{
    return mix(Qt::white, c, t);
}

QColor withAlpha(QColor c, qreal a)
{
    c.setAlphaF(a);
    return c;
}

void setSourceRoot(const QString &toolDir)
{
    g_sourceRoot = toolDir + QStringLiteral("/sources/");
}
QString sourcePath(const QString &relative)
{
    return g_sourceRoot + relative;
}

QImage canvas(int w, int h, const QColor &fill)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

void begin(QPainter &p, QImage &img)
{
    p.begin(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

void drawSvg(QPainter &p, const QString &relative, const QRectF &box)
{
    QSvgRenderer r(sourcePath(relative));
    // A missing or broken source stops the whole program with status 1, so no picture is saved
    // with a hole in it.
    if (!r.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(relative));
        std::exit(1);
    }
    const QSizeF s = r.viewBoxF().size();
    // The smaller ratio keeps the proportions, and the result is centred. A 100 x 50 drawing in a
    // 200 x 200 box gets k = min(2, 4) = 2 and is drawn 200 x 100 with 50 free above and below.
    const qreal k = qMin(box.width() / s.width(), box.height() / s.height());
    const QSizeF d = s * k;
    r.render(&p, QRectF(box.center() - QPointF(d.width() / 2, d.height() / 2), d));
}

void emoji(QPainter &p, const QString &name, QPointF centre, qreal size, qreal rotation)
{
    p.save();
    // Moving before turning makes the picture rotate around its own centre.
    p.translate(centre);
    p.rotate(rotation);
    drawSvg(p, QStringLiteral("emoji/%1.svg").arg(name), QRectF(-size / 2, -size / 2, size, size));
    p.restore();
}

void softDisc(QPainter &p, QPointF c, qreal r, const QColor &inner, const QColor &outer)
{
    // The gradient's centre is shifted up and left, so the disc looks lit from there; its radius
    // is larger than `r` so that the fade still reaches across the far side.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.35), r * 1.35);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void glow(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    QRadialGradient g(c, r);
    g.setColorAt(0, colour);
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void shadow(QPainter &p, QPointF c, qreal w, qreal h, qreal alpha)
{
    p.save();
    p.translate(c);
    // Squashes a circular gradient into an ellipse: w = 340 and h = 36 turn radius 170 into a half
    // height of 18. `w` must not be zero.
    p.scale(1, h / w);
    QRadialGradient g(QPointF(0, 0), w / 2);
    g.setColorAt(0, withAlpha(QColor(0x4a, 0x1c, 0x6a), alpha));
    g.setColorAt(1, withAlpha(QColor(0x4a, 0x1c, 0x6a), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), w / 2, w / 2);
    p.restore();
}

QPainterPath sparkle(QPointF c, qreal r)
{
    QPainterPath s;
    s.moveTo(c + QPointF(0, -r));
    // Each side bends towards the centre, which is its control point, and this gives the four thin
    // points.
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    s.closeSubpath();
    return s;
}

QPainterPath blob(QPointF c, qreal r, int seed, qreal wobble)
{
    // Smooth closed curve through 8 points whose radii wobble by a fixed pattern.
    const int n = 8;
    QVector<QPointF> pts;
    for (int i = 0; i < n; ++i) {
        const qreal a = 2 * M_PI * i / n;
        const qreal k = 1 + wobble * qSin(seed * 1.7 + i * 2.3) * qCos(seed * 0.9 + i * 1.1);
        pts << c + QPointF(qCos(a), qSin(a)) * r * k;
    }
    QPainterPath path;
    auto mid = [](QPointF a, QPointF b) { return (a + b) / 2; };
    // The curve starts and ends halfway between neighbouring points and uses the points themselves
    // as controls, so the pieces join without corners.
    path.moveTo(mid(pts[n - 1], pts[0]));
    for (int i = 0; i < n; ++i)
        path.quadTo(pts[i], mid(pts[i], pts[(i + 1) % n]));
    path.closeSubpath();
    return path;
}

QPainterPath checkPath(QPointF c, qreal size)
{
    QPainterPath path;
    path.moveTo(c + QPointF(-0.42, 0.02) * size);
    path.lineTo(c + QPointF(-0.12, 0.32) * size);
    path.lineTo(c + QPointF(0.45, -0.3) * size);
    return path;
}

void smoothThrough(QPainterPath &path, const QVector<QPointF> &pts)
{
    // Adds a curve that passes through all the points. An empty list leaves the path alone; a path
    // that already has content is first joined to pts[0] by a straight line.
    if (pts.isEmpty())
        return;
    if (path.elementCount() == 0)
        path.moveTo(pts[0]);
    else
        path.lineTo(pts[0]);
    for (int i = 0; i + 1 < pts.size(); ++i) {
        // The neighbours give the direction at each point, as in a Catmull-Rom spline. At both
        // ends the missing neighbour is replaced by the end point itself.
        const QPointF p0 = pts[qMax(0, i - 1)], p1 = pts[i], p2 = pts[i + 1],
                      p3 = pts[qMin(int(pts.size()) - 1, i + 2)];
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
}

QVector<QPointF> lerp(const QVector<QPointF> &a, const QVector<QPointF> &b, qreal t)
{
    QVector<QPointF> out;
    // Stops at the shorter list, so extra points in the longer one are dropped.
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        out << a[i] + (b[i] - a[i]) * t;
    return out;
}

QPainterPath scissorsPiece(qreal len, bool mirrored, qreal open)
{
    // One blade with its handle, pivot at the origin, blade pointing up before turning. Built at full
    // size so that the boolean operations keep the rings round.
    QTransform k;
    k.scale(len, len);
    QPainterPath blade;
    blade.moveTo(-0.085, 0.06);
    blade.cubicTo(-0.11, -0.35, -0.07, -0.78, 0.0, -1.0);
    blade.cubicTo(0.04, -0.72, 0.07, -0.32, 0.07, 0.06);
    blade.closeSubpath();
    blade = k.map(blade);

    const QPointF ring = QPointF(-0.08, 0.64) * len;
    QPainterPath shank;
    shank.moveTo(0, 0);
    shank.lineTo(ring + QPointF(0.02, -0.17) * len);
    QPainterPathStroker st;
    st.setWidth(0.11 * len);
    st.setCapStyle(Qt::RoundCap);
    QPainterPath handle = st.createStroke(shank);

    QPainterPath outer, inner;
    outer.addEllipse(ring, 0.2 * len, 0.19 * len);
    inner.addEllipse(ring + QPointF(0.0, 0.005) * len, 0.125 * len, 0.115 * len);
    // The hole is cut last so that it also removes any part of the shank or blade reaching into
    // the ring.
    QPainterPath piece = blade.united(handle).united(outer).subtracted(inner);

    QTransform t;
    // Qt applies the later call to the points first, so the piece is mirrored and then turned. The
    // two halves turn in opposite directions by half of `open` each.
    t.rotate(mirrored ? -open / 2 : open / 2);
    if (mirrored)
        t.scale(-1, 1);
    return t.map(piece);
}

void scissors(QPainter &p, QPointF pivot, qreal len, qreal angle, qreal open, const QBrush &a,
              const QBrush &b, const QPen &pen)
{
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    p.setPen(pen);
    p.setBrush(b);
    p.drawPath(scissorsPiece(len, true, open));
    p.setBrush(a);
    p.drawPath(scissorsPiece(len, false, open));
    // Without an outline a pivot in the blade's colour would vanish, so it is white then.
    p.setBrush(pen.style() == Qt::NoPen ? QBrush(Qt::white) : a);
    p.drawEllipse(QPointF(0, 0), len * 0.035, len * 0.035);
    p.restore();
}

QPointF scissorsPivotFor(QPointF centre, qreal len, qreal angle, qreal open)
{
    // Measures the scissors with the pivot at the origin and shifts by the centre of their box.
    // Pass the same length, angle and opening to scissors(), or the result is off centre.
    QTransform t;
    t.rotate(angle);
    const QRectF b =
        t.map(scissorsPiece(len, true, open).united(scissorsPiece(len, false, open))).boundingRect();
    return centre - b.center();
}

QFont quicksand(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Quicksand"));
    f.setPixelSize(pixelSize);
    f.setWeight(bold ? QFont::Bold : QFont::Medium);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath textPath(const QString &text, const QFont &font, QPointF baseline, qreal letterSpacing)
{
    QFont f = font;
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    QPainterPath path;
    path.addText(baseline, f, text);
    return path;
}

void gradientBackground(QPainter &p, const QRectF &r, const QColor &a, const QColor &b, qreal angleDeg)
{
    const qreal rad = qDegreesToRadians(angleDeg);
    // Angle 0 runs from left to right and 90 from top to bottom. Beyond the two end points the end
    // colours simply continue.
    const QPointF d(qCos(rad) * r.width() / 2, qSin(rad) * r.height() / 2);
    QLinearGradient g(r.center() - d, r.center() + d);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(r, g);
}

static bool ensureDir(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

bool savePng(const QImage &img, const QString &path)
{
    // The result is not checked; if the folder could not be made, the write below fails and
    // reports it.
    ensureDir(path);
    QImageWriter w(path, "png");
    w.setQuality(0); // smallest file: PNG quality is its compression level inverted
    const bool ok =
        w.write(img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32));
    if (!ok)
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(w.errorString()));
    return ok;
}

bool saveJpg(const QImage &img, const QString &path)
{
    ensureDir(path);
    // JPEG has no transparency, so the image is first painted over white, which decides how
    // see-through areas look.
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, img);
    p.end();
    QImageWriter w(path, "jpg");
    w.setQuality(85);
    w.setOptimizedWrite(true);
    w.setProgressiveScanWrite(true);
    const bool ok = w.write(flat);
    if (!ok)
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(w.errorString()));
    return ok;
}

} // namespace assetgen
