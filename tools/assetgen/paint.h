#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

// Drawing helpers shared by every picture the tool writes.
namespace assetgen {

inline const QColor kPink(0xDC, 0x34, 0x9E);
inline const QColor kPurple(0x6C, 0x30, 0xBD);

QColor mix(const QColor &a, const QColor &b, qreal t);
// t = 0 gives white, 1 gives the colour itself.
QColor tint(const QColor &c, qreal t);
QColor withAlpha(QColor c, qreal a);

void setSourceRoot(const QString &toolDir);
QString sourcePath(const QString &relative);

QImage canvas(int w, int h, const QColor &fill = Qt::transparent);
void begin(QPainter &p, QImage &img);

// Draws an SVG from tools/assetgen/sources, centred in `box`, keeping its aspect.
void drawSvg(QPainter &p, const QString &relative, const QRectF &box);
void emoji(QPainter &p, const QString &name, QPointF centre, qreal size, qreal rotation = 0);

void softDisc(QPainter &p, QPointF c, qreal r, const QColor &inner, const QColor &outer);
void glow(QPainter &p, QPointF c, qreal r, const QColor &colour);
void shadow(QPainter &p, QPointF c, qreal w, qreal h, qreal alpha = 0.18);
QPainterPath sparkle(QPointF c, qreal r);
QPainterPath blob(QPointF c, qreal r, int seed, qreal wobble = 0.12);
QPainterPath checkPath(QPointF c, qreal size);
// Appends a smooth curve through `pts` (Catmull-Rom); starts a new subpath when the path is empty.
void smoothThrough(QPainterPath &path, const QVector<QPointF> &pts);
QVector<QPointF> lerp(const QVector<QPointF> &a, const QVector<QPointF> &b, qreal t);

// Scissors at `pivot`, blade length `len`, turned by `angle` degrees, blades open by `open` degrees.
QPainterPath scissorsPiece(qreal len, bool mirrored, qreal open);
void scissors(QPainter &p, QPointF pivot, qreal len, qreal angle, qreal open, const QBrush &a,
              const QBrush &b, const QPen &pen = Qt::NoPen);

// Where to put the pivot so that the scissors' outline is centred on `centre`.
QPointF scissorsPivotFor(QPointF centre, qreal len, qreal angle, qreal open);

QFont quicksand(int pixelSize, bool bold = true);
QPainterPath textPath(const QString &text, const QFont &font, QPointF baseline, qreal letterSpacing = 0);

void gradientBackground(QPainter &p, const QRectF &r, const QColor &a, const QColor &b, qreal angleDeg = 135);

bool savePng(const QImage &img, const QString &path);
bool saveJpg(const QImage &img, const QString &path);

} // namespace assetgen
