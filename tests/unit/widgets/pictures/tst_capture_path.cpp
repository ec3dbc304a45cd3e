/*
 * Checks the path that SystemPicturePicker proposes for a new picture by working on real folders
 * and files. One test removes the folder first and looks at what the call makes and returns. The
 * other turns each proposed path into a file before asking for the next one.
 */
#include "widgets/pictures/system_picture_picker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

using orvane::SystemPicturePicker;

// Where the camera saves: the app's folder in the user's pictures, made when missing, and
// never the name of a file that is already there.
class TestCapturePath : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup() { QDir(SystemPicturePicker::captureFolder()).removeRecursively(); }

    void folderIsMadeWhenMissing()
    {
        const QString folder = SystemPicturePicker::captureFolder();
        // The folder is removed after its name is known, and captureFolder() is not called again,
        // so only newCapturePath() can have made it by the time isDir() is checked.
        QDir(folder).removeRecursively();
        QCOMPARE(QFileInfo(folder).fileName(), QStringLiteral("Orvane"));
        const QString path = SystemPicturePicker::newCapturePath();
        QVERIFY(!path.isEmpty());
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        QVERIFY(path.endsWith(QLatin1String(".jpg")));
        QVERIFY(!QFileInfo::exists(path));
    }

    void existingFilesAreNeverReused()
    {
        QStringList taken;
        for (int i = 0; i < 4; ++i) {
            const QString path = SystemPicturePicker::newCapturePath();
            QVERIFY(!taken.contains(path));
            QVERIFY(!QFileInfo::exists(path));
            // The QFile closes at the end of each round, so the text is on disk before the next
            // path is asked for.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier picture");
            taken << path;
        }
        // Reading back after all four rounds shows that no later call emptied or removed an
        // earlier file.
        for (const QString &path : taken) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("earlier picture"));
        }
    }
};

QTEST_GUILESS_MAIN(TestCapturePath)
#include "tst_capture_path.moc"
