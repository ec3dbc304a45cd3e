// The screenshot tool run as a program, as scripts and people run it: the layout it claims is
// the layout it draws.
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestScreenshotTool : public QObject {
    Q_OBJECT
private slots:
    void dashboardColumns_data();
    void dashboardColumns();
};

namespace {

bool isPrimary(QRgb c)
{
    // colorPrimary 0xFFDC349E, with room for antialiasing.
    return qAbs(qRed(c) - 0xDC) < 40 && qAbs(qGreen(c) - 0x34) < 40 && qAbs(qBlue(c) - 0x9E) < 40;
}

// The category circles of the grid's first row, counted a few pixels below their top, where
// each circle's border crosses the row once. The grid starts below the banner carousel.
int firstRowCircles(const QImage &image, int fromY)
{
    for (int y = fromY; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width() && !any; ++x)
            any = isPrimary(image.pixel(x, y));
        if (!any)
            continue;
        const int row = y + 3;
        int runs = 0;
        bool inside = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool primary = isPrimary(image.pixel(x, row));
            if (primary && !inside)
                ++runs;
            inside = primary;
        }
        return runs;
    }
    return 0;
}

} // namespace

void TestScreenshotTool::dashboardColumns_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QByteArray>("layoutVariable");
    QTest::addColumn<int>("carouselHeight"); // of a 900-high window
    QTest::addColumn<int>("columns");

    QTest::newRow("--desktop") << QStringList{QStringLiteral("--desktop")} << QByteArray() << 270 << 4;
    QTest::newRow("phone by default") << QStringList{} << QByteArray() << 198 << 3;
    QTest::newRow("ORVANE_LAYOUT=desktop") << QStringList{} << QByteArray("desktop") << 270 << 4;
}

void TestScreenshotTool::dashboardColumns()
{
    QFETCH(QStringList, flags);
    QFETCH(QByteArray, layoutVariable);
    QFETCH(int, carouselHeight);
    QFETCH(int, columns);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("dashboard.png"));
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ORVANE_LAYOUT"));
    if (!layoutVariable.isEmpty())
        env.insert(QStringLiteral("ORVANE_LAYOUT"), QString::fromLatin1(layoutVariable));
    tool.setProcessEnvironment(env);
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(ORVANE_SCREENSHOT_TOOL),
               QStringList{QStringLiteral("--screen"), QStringLiteral("DashboardScreen"),
                           QStringLiteral("--size"), QStringLiteral("1300x900"), QStringLiteral("--wait"),
                           QStringLiteral("4000"), QStringLiteral("--out"), out} +
                   flags);
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    const QImage image(out);
    QCOMPARE(image.size(), QSize(1300, 900));
    QCOMPARE(firstRowCircles(image, 16 + carouselHeight + 8), columns);
}

QTEST_GUILESS_MAIN(TestScreenshotTool)
#include "tst_screenshot_tool.moc"
