// Orvane asset generator: draws every packaged picture under assets/ from the vector sources in
// tools/assetgen/sources (flat emoji and portraits), gradients, shapes and the Quicksand font.
// Usage: orvane_assetgen [repo root] [name filter]
#include "paint.h"
#include "pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Checking aid: renders an SVG with Qt's own renderer, as the app will draw it.
    if (argc == 5 && QByteArray(argv[1]) == "--render-svg") {
        QSvgRenderer svg(QString::fromLocal8Bit(argv[2]));
        QImage out(QByteArray(argv[4]).toInt(),
                   QByteArray(argv[4]).toInt() * svg.viewBoxF().height() / svg.viewBoxF().width(),
                   QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::white);
        QPainter p(&out);
        svg.render(&p);
        p.end();
        return out.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    const QString root =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ORVANE_REPO_ROOT)).absolutePath();
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const char *font : {"Quicksand-Bold.ttf", "Quicksand-Medium.ttf"}) {
        if (QFontDatabase::addApplicationFont(root + QStringLiteral("/assets/fonts/") + QLatin1String(font)) <
            0) {
            std::fprintf(stderr, "cannot load font %s under %s\n", font, qPrintable(root));
            return 1;
        }
    }
    assetgen::setSourceRoot(root + QStringLiteral("/tools/assetgen"));

    int written = 0;
    const bool ok = assetgen::writeAll(root + QStringLiteral("/assets/"), filter, &written);
    std::printf("%d pictures written\n", written);
    return ok ? 0 : 1;
}
