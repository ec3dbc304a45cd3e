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
    static const QColor list[] = {kPink,        kPurple, QColor(0xF2, 0x8C, 0x8C), mix(kPink, kPurple, 0.5),
                                  QColor(0xE8, 0x4A, 0x7A), QColor(0x9B, 0x7F, 0xE0), QColor(0xF4, 0xA2, 0x6B)};
    return list[((i % 7) + 7) % 7];
}

QString e(const char *name) { return QString::fromLatin1(name); }

void sparkles(QPainter &p, const QRectF &r, int seed, const QColor &colour, qreal size)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const qreal x = r.left() + r.width() * (0.5 + 0.42 * qSin(seed * 2.1 + i * 1.9));
        const qreal y = r.top() + r.height() * (0.5 + 0.42 * qCos(seed * 1.3 + i * 2.7));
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
    softDisc(p, c, 122, tint(base, 0.08), tint(base, 0.34));
    p.setPen(QPen(withAlpha(Qt::white, 0.7), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 108, 108);
    shadow(p, c + QPointF(0, 74), 130, 22, 0.16);
    emoji(p, e(emojiName), c + QPointF(0, -4), 150);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(sparkle(c + QPointF(-74, -62), 12));
    p.drawEllipse(c + QPointF(78, -70), 5, 5);
    p.end();
    return img;
}

// --- services ---------------------------------------------------------------------------------

struct Scene {
    const char *main;
    const char *second;
    int colour;
};

// Four layouts so that neighbouring services in a list do not look alike.
QImage scene(int w, int h, const Scene &s, int layout, int seed)
{
    QImage img = canvas(w, h, Qt::white);
    QPainter p;
    begin(p, img);
    const QColor base = swatch(s.colour);
    const QRectF r = img.rect();
    const qreal u = qMin(w, h);
    const QPointF c = r.center();
    switch (layout % 4) {
    case 0: {
        gradientBackground(p, r, tint(base, 0.10), tint(base, 0.26), 120);
        softDisc(p, c, u * 0.36, withAlpha(Qt::white, 0.95), withAlpha(Qt::white, 0.55));
        sparkles(p, r.adjusted(u * 0.06, u * 0.06, -u * 0.06, -u * 0.06), seed, base, u * 0.05);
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
            const QPointF b = c + QPointF(u * 0.28, u * 0.27);
            shadow(p, b + QPointF(0, u * 0.14), u * 0.3, u * 0.05);
            p.setPen(QPen(tint(base, 0.3), u * 0.012));
            p.setBrush(Qt::white);
            p.drawEllipse(b, u * 0.15, u * 0.15);
            emoji(p, e(s.second), b, u * 0.2);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(sparkle(c + QPointF(u * 0.34, -u * 0.32), u * 0.05));
        break;
    }
    case 2: {
        p.fillRect(r, tint(base, 0.12));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(withAlpha(tint(base, 0.35), 0.8 - i * 0.15), u * 0.012));
            p.drawEllipse(c + QPointF(u * 0.5, -u * 0.5), u * (0.35 + i * 0.17), u * (0.35 + i * 0.17));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(base, 0.18));
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawEllipse(QPointF(u * (0.07 + j * 0.06), h - u * (0.07 + i * 0.06)), u * 0.012, u * 0.012);
        shadow(p, c + QPointF(0, u * 0.3), u * 0.6, u * 0.1, 0.2);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(0, u * 0.27), u * 0.3, u * 0.07);
        emoji(p, e(s.main), c + QPointF(0, u * 0.015), u * 0.52, 6);
        if (s.second)
            emoji(p, e(s.second), c + QPointF(-u * 0.32, -u * 0.3), u * 0.2, -14);
        break;
    }
    default: {
        const qreal horizon = h * 0.66;
        gradientBackground(p, QRectF(0, 0, w, horizon), tint(base, 0.18), tint(base, 0.08), 90);
        QLinearGradient table(QPointF(0, horizon), QPointF(0, h));
        table.setColorAt(0, tint(swatch(s.colour + 3), 0.30));
        table.setColorAt(1, tint(swatch(s.colour + 3), 0.18));
        p.fillRect(QRectF(0, horizon, w, h - horizon), table);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Qt::white, 0.7));
        p.drawEllipse(QPointF(w * 0.72, h * 0.24), u * 0.16, u * 0.16);
        const QPointF m(w * (s.second ? 0.42 : 0.5), horizon - u * 0.12);
        shadow(p, QPointF(m.x(), horizon + u * 0.06), u * 0.5, u * 0.08, 0.22);
        emoji(p, e(s.main), m, u * 0.48);
        if (s.second) {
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
    const QPointF neck = at + QPointF(s * 0.5, s * 0.92);
    QPainterPath body;
    body.moveTo(neck + QPointF(-s * 0.42, s * 0.75));
    body.cubicTo(neck + QPointF(-s * 0.44, s * 0.1), neck + QPointF(-s * 0.3, -s * 0.02), neck + QPointF(-s * 0.1, -s * 0.04));
    body.lineTo(neck + QPointF(s * 0.1, -s * 0.04));
    body.cubicTo(neck + QPointF(s * 0.3, -s * 0.02), neck + QPointF(s * 0.44, s * 0.1), neck + QPointF(s * 0.42, s * 0.75));
    body.closeSubpath();
    QLinearGradient g(neck, neck + QPointF(0, s * 0.6));
    g.setColorAt(0, clothes);
    g.setColorAt(1, clothes.darker(115));
    p.setPen(QPen(QColor(0x2b, 0x1d, 0x2a), s * 0.008));
    p.setBrush(g);
    p.drawPath(body);
    // Neckline.
    p.setBrush(tint(clothes, 0.4));
    QPainterPath collar;
    collar.moveTo(neck + QPointF(-s * 0.12, -s * 0.035));
    collar.quadTo(neck + QPointF(0, s * 0.14), neck + QPointF(s * 0.12, -s * 0.035));
    p.drawPath(collar);
    drawSvg(p, QStringLiteral("portraits/%1.svg").arg(portrait), QRectF(at, QSizeF(s, s)));
}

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
    const QPointF at(w * (w > h ? 0.56 : 0.5) - s / 2, h < w ? h * 0.04 : qMax(h * 0.1, h - s * 1.25));
    const QPointF head = at + QPointF(s * 0.5, s * 0.45);
    softDisc(p, head, s * 0.46, withAlpha(Qt::white, 0.9), withAlpha(Qt::white, 0.45));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(base, 0.25), u * 0.008, Qt::DashLine));
    p.drawEllipse(head, s * 0.54, s * 0.54);
    sparkles(p, r.adjusted(u * 0.05, u * 0.05, -u * 0.05, -u * 0.05), seed, withAlpha(Qt::white, 0.95), u * 0.05);
    const QColor clothes[] = {kPurple, kPink, QColor(0x3d, 0x2a, 0x5c), QColor(0xF2, 0x8C, 0x8C), mix(kPink, kPurple, 0.5),
                              QColor(0xF7, 0xF2, 0xFA), QColor(0x2e, 0x8b, 0x8b)};
    person(p, name, at, s, clothes[seed % 7]);
    if (w > h * 1.1) {
        emoji(p, e(seed % 2 ? "scissors" : "hair-pick"), QPointF(w * 0.16, h * 0.7), u * 0.26, -18);
        emoji(p, e("sparkles"), QPointF(w * 0.14, h * 0.28), u * 0.16);
    }
    p.end();
    return img;
}

// --- products ----------------------------------------------------------------------------------

void hairDryer(QPainter &p, QPointF c, qreal s)
{
    p.save();
    p.translate(c);
    p.rotate(-8);
    QLinearGradient g(QPointF(0, -s * 0.4), QPointF(0, s * 0.3));
    g.setColorAt(0, tint(kPink, 0.85));
    g.setColorAt(1, kPink.darker(110));
    p.setPen(Qt::NoPen);
    // Handle.
    p.setBrush(kPurple);
    QTransform t;
    t.translate(s * 0.05, s * 0.15);
    t.rotate(14);
    p.drawPath(t.map([&] { QPainterPath h; h.addRoundedRect(QRectF(-s * 0.11, 0, s * 0.22, s * 0.62), s * 0.1, s * 0.1); return h; }()));
    p.setBrush(withAlpha(Qt::white, 0.5));
    p.drawPath(t.map([&] { QPainterPath h; h.addRoundedRect(QRectF(-s * 0.05, s * 0.12, s * 0.1, s * 0.12), s * 0.05, s * 0.05); return h; }()));
    // Barrel and nozzle.
    p.setBrush(QColor(0x4b, 0x1f, 0x8a));
    p.drawRoundedRect(QRectF(-s * 0.9, -s * 0.17, s * 0.3, s * 0.34), s * 0.06, s * 0.06);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(-s * 0.72, -s * 0.26, s * 0.9, s * 0.52), s * 0.26, s * 0.26);
    p.drawEllipse(QPointF(s * 0.16, 0), s * 0.34, s * 0.34);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.16, 0), s * 0.22, s * 0.22);
    p.setBrush(tint(kPurple, 0.35));
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * M_PI / 3;
        p.drawEllipse(QPointF(s * 0.16, 0) + QPointF(qCos(a), qSin(a)) * s * 0.12, s * 0.03, s * 0.03);
    }
    p.drawEllipse(QPointF(s * 0.16, 0), s * 0.04, s * 0.04);
    p.setBrush(withAlpha(Qt::white, 0.45));
    p.drawRoundedRect(QRectF(-s * 0.55, -s * 0.2, s * 0.5, s * 0.07), s * 0.035, s * 0.035);
    p.restore();
}

QImage arrival(int index)
{
    struct Product { const char *main; const char *second; const char *third; int colour; };
    static const Product products[] = {
        {"lotion-bottle", "droplet", "herb", 0},     {"test-tube", "herb", "droplet", 1},
        {"nail-polish", "gem-stone", "nail-polish", 4}, {nullptr, "sparkles", nullptr, 3},
        {"hair-pick", "scissors", nullptr, 5},       {"soap", "sponge", "white-flower", 2},
        {"lipstick", "mirror", "kiss-mark", 0},     {"jar", "leafy-green", "honey-pot", 6},
    };
    const Product &pr = products[index];
    const int w = 600, h = 450;
    QImage img = canvas(w, h, Qt::white);
    QPainter p;
    begin(p, img);
    const QColor base = swatch(pr.colour);
    const qreal horizon = h * 0.68;
    gradientBackground(p, QRectF(0, 0, w, horizon), tint(base, 0.22), tint(base, 0.10), 90);
    p.fillRect(QRectF(0, horizon, w, h - horizon), tint(base, 0.30));
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.55));
    p.drawEllipse(QPointF(w * 0.5, h * 0.42), h * 0.42, h * 0.42);
    // Podium.
    const QPointF pod(w * 0.5, horizon + 10);
    shadow(p, pod + QPointF(0, 44), 340, 40, 0.22);
    p.setBrush(tint(base, 0.12));
    p.drawRect(QRectF(pod.x() - 150, pod.y() - 10, 300, 50));
    p.drawEllipse(QPointF(pod.x(), pod.y() + 40), 150, 26);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(pod.x(), pod.y() - 10), 150, 26);
    if (pr.main) {
        emoji(p, e(pr.main), pod + QPointF(-20, -120), 230);
        if (index == 2)
            emoji(p, e("nail-polish"), pod + QPointF(90, -70), 130, 12);
    } else {
        hairDryer(p, pod + QPointF(0, -140), 170);
    }
    if (pr.second)
        emoji(p, e(pr.second), pod + QPointF(-175, -40), 110, -10);
    if (pr.third && index != 2)
        emoji(p, e(pr.third), pod + QPointF(190, -30), 90, 8);
    p.setBrush(Qt::white);
    p.drawPath(sparkle(QPointF(w * 0.85, h * 0.14), 16));
    p.drawPath(sparkle(QPointF(w * 0.12, h * 0.2), 10));
    p.end();
    return img;
}

// --- banners -----------------------------------------------------------------------------------

QImage banner(const QString &title, const QString &line, const char *main, const char *second, int style)
{
    const int w = 800, h = 450;
    QImage img = canvas(w, h, Qt::white);
    QPainter p;
    begin(p, img);
    const QColor from[] = {kPink, kPurple, QColor(0xE8, 0x4A, 0x7A), QColor(0x4b, 0x1f, 0x8a), mix(kPink, kPurple, 0.4), kPink};
    const QColor to[] = {kPurple, kPink, kPurple, kPink, QColor(0x9B, 0x7F, 0xE0), QColor(0xF4, 0x8C, 0x6B)};
    gradientBackground(p, img.rect(), from[style], to[style], 20 + style * 12);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.08));
    p.drawEllipse(QPointF(w * 0.78, h * 0.5), 260, 260);
    p.drawEllipse(QPointF(w * 0.08, h * 1.02), 140, 140);
    p.setBrush(withAlpha(Qt::white, 0.12));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j)
            p.drawEllipse(QPointF(40 + i * 18, 40 + j * 18), 3.5, 3.5);

    // Illustration on a white disc at the right.
    const QPointF c(w * 0.76, h * 0.52);
    p.setBrush(withAlpha(Qt::white, 0.25));
    p.drawEllipse(c, 168, 168);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 145, 145);
    emoji(p, e(main), c + QPointF(-6, 4), 190);
    if (second) {
        p.setBrush(Qt::white);
        const QPointF b = c + QPointF(120, -110);
        shadow(p, b + QPointF(0, 50), 110, 18, 0.25);
        p.drawEllipse(b, 52, 52);
        emoji(p, e(second), b, 68, 10);
    }
    p.setBrush(Qt::white);
    p.drawPath(sparkle(c + QPointF(-160, -130), 16));
    p.drawPath(sparkle(c + QPointF(150, 140), 11));

    // Headline, wrapped to two lines at most, then the line and a pill.
    QFont big = quicksand(60);
    const qreal maxWidth = w * 0.5;
    QStringList words = title.split(QLatin1Char(' '));
    QStringList lines{QString()};
    for (const QString &word : words) {
        const QString next = lines.last().isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        if (QFontMetricsF(big).horizontalAdvance(next) > maxWidth && !lines.last().isEmpty())
            lines << word;
        else
            lines.last() = next;
    }
    qreal y = lines.size() > 1 ? 150 : 190;
    p.setBrush(Qt::white);
    for (const QString &l : lines) {
        p.drawPath(textPath(l, big, QPointF(48, y)));
        y += 68;
    }
    p.setBrush(withAlpha(Qt::white, 0.88));
    p.drawPath(textPath(line, quicksand(24, false), QPointF(50, y - 20)));
    const QRectF pill(48, y + 16, 190, 56);
    shadow(p, pill.center() + QPointF(0, 30), 200, 20, 0.25);
    p.setBrush(Qt::white);
    p.drawRoundedRect(pill, 28, 28);
    QPainterPath cta = textPath(QStringLiteral("Book now"), quicksand(24), QPointF(0, 0));
    cta.translate(pill.center() - cta.boundingRect().center());
    p.setBrush(from[style]);
    p.drawPath(cta);
    p.end();
    return img;
}

} // namespace

void addCatalogueJobs(QList<Job> &jobs)
{
    const struct { const char *slug; const char *emoji; } categories[] = {
        {"haircut", "scissors"},     {"hair_color", "paintbrush"},  {"facial", "lotion-bottle"},
        {"manicure", "nail-polish"}, {"pedicure", "foot-medium-light"}, {"makeup", "lipstick"},
        {"massage", "woman-getting-massage-medium-light"}, {"waxing", "honey-pot"},
        {"bridal", "woman-with-veil-medium-light"},
    };
    int i = 0;
    for (const auto &c : categories) {
        const int colour = i++;
        const char *name = c.emoji;
        jobs << Job{QStringLiteral("images/category/%1.png").arg(QLatin1String(c.slug)),
                    [name, colour] { return category(name, colour); }, {}};
    }

    const struct { const char *slug; QList<Scene> scenes; } services[] = {
        {"haircut", {{"scissors", "hair-pick", 0}, {"woman-getting-haircut-medium-light", "scissors", 1},
                     {"hair-pick", "sparkles", 5}, {"barber-pole", "scissors", 3},
                     {"man-getting-haircut-medium", "razor", 2}, {"person-getting-haircut-light", "mirror", 4}}},
        {"hair_color", {{"paintbrush", "test-tube", 1}, {"woman-red-hair-light", "paintbrush", 0},
                        {"test-tube", "droplet", 3}, {"rainbow", "paintbrush", 5},
                        {"woman-blonde-hair-medium-light", "sparkles", 6}}},
        {"facial", {{"relieved-face", "cucumber", 2}, {"lotion-bottle", "herb", 0}, {"sponge", "soap", 5},
                    {"jar", "leafy-green", 1}, {"cucumber", "droplet", 3}}},
        {"manicure", {{"nail-polish", "sparkles", 4}, {"hand-with-fingers-splayed-light", "nail-polish", 1},
                      {"gem-stone", "nail-polish", 0}, {"nail-polish", "cherry-blossom", 5}}},
        {"pedicure", {{"foot-medium-light", "nail-polish", 6}, {"bathtub", "soap", 3},
                      {"footprints", "sparkles", 0}, {"soap", "sponge", 1}}},
        {"makeup", {{"lipstick", "kiss-mark", 0}, {"kiss-mark", "sparkles", 4}, {"mirror", "lipstick", 1},
                    {"handbag", "lipstick", 5}, {"mirror", "sparkles", 2}}},
        {"massage", {{"woman-getting-massage-medium-light", "candle", 3}, {"man-getting-massage-light", "herb", 1},
                     {"candle", "white-flower", 0}, {"lotion-bottle", "blossom", 5}}},
        {"waxing", {{"honey-pot", "sparkles", 6}, {"razor", "droplet", 1}, {"honey-pot", "tulip", 0},
                    {"lotion-bottle", "honey-pot", 4}}},
        {"bridal", {{"woman-with-veil-medium-light", "bouquet", 0}, {"ring", "sparkles", 1},
                    {"bouquet", "ring", 4}, {"wedding", "crown", 5}}},
    };
    int seed = 0;
    for (const auto &cat : services) {
        for (int n = 0; n < cat.scenes.size(); ++n) {
            const Scene sc = cat.scenes[n];
            const int layout = n + seed, sd = seed++;
            jobs << Job{QStringLiteral("images/service/%1_%2.png").arg(QLatin1String(cat.slug)).arg(n + 1),
                        [sc, layout, sd] { return scene(320, 320, sc, layout, sd); }, {}};
        }
    }

    for (int k = 1; k <= 8; ++k)
        jobs << Job{QStringLiteral("images/specialist/specialist_%1.jpg").arg(k),
                    [k] { return portrait(QStringLiteral("specialist_%1").arg(k), 400, 400, k, k); }, {}};
    jobs << Job{QStringLiteral("user_profile.jpg"),
                [] { return portrait(QStringLiteral("user_profile"), 400, 400, 3, 4); }, {}};

    for (int k = 0; k < 8; ++k)
        jobs << Job{QStringLiteral("images/extra/arrival_%1.jpg").arg(QChar(u'a' + k)), [k] { return arrival(k); }, {}};

    const struct { const char *title; const char *line; const char *main; const char *second; } banners[] = {
        {"20% off hair colour", "Fresh shades this month", "paintbrush", "test-tube"},
        {"New spa rituals", "Massage, aromas and calm", "woman-getting-massage-medium-light", "candle"},
        {"Bridal packages", "Hair, makeup and nails", "woman-with-veil-medium-light", "ring"},
        {"Nail art week", "Gel, glitter and more", "nail-polish", "sparkles"},
        {"Glow facial", "Deep clean and hydrate", "relieved-face", "cucumber"},
        {"Fresh cuts", "Free wash with every cut", "scissors", "hair-pick"},
    };
    for (int k = 0; k < 6; ++k) {
        const auto b = banners[k];
        jobs << Job{QStringLiteral("images/banner/banner_%1.jpg").arg(k + 1),
                    [b, k] {
                        return banner(QString::fromLatin1(b.title), QString::fromLatin1(b.line), b.main, b.second, k);
                    },
                    {}};
    }

    // Gallery: mixed proportions so that a staggered wall looks staggered.
    const QSize sizes[] = {{375, 500}, {500, 500}, {334, 500}, {500, 375}, {480, 480}, {375, 500},
                           {500, 375}, {334, 500}, {375, 500}, {500, 500}, {334, 500}, {500, 375}};
    for (int k = 0; k < 12; ++k) {
        const QSize sz = sizes[k];
        jobs << Job{QStringLiteral("images/extra/gallery/style%1.jpg").arg(k + 1),
                    [k, sz] { return portrait(QStringLiteral("style%1").arg(k + 1), sz.width(), sz.height(), k, k + 2); },
                    {}};
    }

    jobs << Job{QStringLiteral("images/extra/hair_cut_a.jpg"),
                [] { return portrait(QStringLiteral("hair_cut"), 800, 450, 0, 3); }, {}};
    jobs << Job{QStringLiteral("images/facial/signature.png"),
                [] { return scene(400, 400, Scene{"relieved-face", "cucumber", 0}, 1, 9); }, {}};
}

} // namespace assetgen
