/*
 * Checks the list of pictures picked for a review, first on ReviewImagesModel alone and then
 * through WriteReviewController, which owns the question asked before a removal. Picks are
 * appended in order, and askToRemove only notes a row; the entry goes when confirmRemoval follows,
 * while keep drops the question. Most checks compare the paths left in the model, read back
 * through its roles as a view would. Where a QAbstractItemModelTester is attached, it watches the
 * model's signals and row counts during the changes.
 */
#include "ui/review/review_images_model.h"
#include "ui/review/write_review_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using orvane::ImageModel;
using orvane::ReviewImagesModel;
using orvane::WriteReviewController;

namespace {

// Reads through index() and data() and not through at(), so a fault in the role lookup also shows
// up in the tests that compare paths.
QStringList paths(const ReviewImagesModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.data(model.index(row), ReviewImagesModel::PathRole).toString());
    return out;
}

} // namespace

class TestReviewImages : public QObject {
    Q_OBJECT
private slots:
    void removal_data();
    void removal();
    void pickedEntry();
    void sameFileTwice();
    void removeAskedEntry_data();
    void removeAskedEntry();
    void emptyPickAddsNothing();
};

void TestReviewImages::removal_data()
{
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QList<int>>("removals");
    QTest::addColumn<QStringList>("left");

    const QStringList three{"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"};
    QTest::newRow("three picks in order") << three << QList<int>{} << three;
    QTest::newRow("the middle goes") << three << QList<int>{1} << QStringList{"/p/a.jpg", "/p/c.jpg"};
    QTest::newRow("the first goes") << three << QList<int>{0} << QStringList{"/p/b.jpg", "/p/c.jpg"};
    QTest::newRow("the last goes") << three << QList<int>{2} << QStringList{"/p/a.jpg", "/p/b.jpg"};
    // Each removal moves the rest up, so row 0 is a, then b, then c; removing 0, 1, 2 instead
    // would miss b and run past the end.
    QTest::newRow("all of them, front first") << three << QList<int>{0, 0, 0} << QStringList{};
    // Three picks fill rows 0 to 2, which makes 3 the first row that does not exist.
    QTest::newRow("past the end changes nothing") << three << QList<int>{3} << three;
    QTest::newRow("negative changes nothing") << three << QList<int>{-1} << three;
    QTest::newRow("from an empty list") << QStringList{} << QList<int>{0} << QStringList{};
    // Removal goes by row and not by path: matching on "/p/a.jpg" would take both entries.
    QTest::newRow("of the same file twice, only one goes")
        << QStringList{"/p/a.jpg", "/p/a.jpg", "/p/b.jpg"} << QList<int>{0}
        << QStringList{"/p/a.jpg", "/p/b.jpg"};
}

void TestReviewImages::removal()
{
    QFETCH(QStringList, picks);
    QFETCH(QList<int>, removals);
    QFETCH(QStringList, left);

    ReviewImagesModel model;
    // Attached before the first append, so that inserts are checked as well as removals. In this
    // mode an inconsistency is reported as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString &path : picks)
        model.appendLocal(path);
    // Created after the picks, so it counts the removals alone.
    QSignalSpy counts(&model, &ReviewImagesModel::countChanged);
    int removed = 0;
    for (int row : removals)
        removed += model.removeAt(row) ? 1 : 0;
    QCOMPARE(paths(model), left);
    QCOMPARE(model.count(), int(left.size()));
    // removeAt must return true just when a row went: for a removal at row 3 of three, removed
    // stays 0 and so does the number of countChanged signals checked next.
    QCOMPARE(removed, int(picks.size() - left.size()));
    QCOMPARE(counts.size(), removed);
}

void TestReviewImages::pickedEntry()
{
    ReviewImagesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.appendLocal(QStringLiteral("/home/me/Pictures/hair cut.jpg"));
    const QModelIndex first = model.index(0);
    QCOMPARE(model.data(first, ReviewImagesModel::PathRole).toString(),
             QStringLiteral("/home/me/Pictures/hair cut.jpg"));
    QCOMPARE(model.data(first, ReviewImagesModel::TypeRole).toString(), QStringLiteral("local"));
    // A local pick has the id -1, and the record returned by at() below must agree with the role.
    QCOMPARE(model.data(first, ReviewImagesModel::IdRole).toLongLong(), -1);
    // A file name with a blank or a '#' stays one file when shown.
    QCOMPARE(model.data(first, ReviewImagesModel::SourceRole).toUrl().toLocalFile(),
             QStringLiteral("/home/me/Pictures/hair cut.jpg"));
    // Parsed as URL text, "#1.png" would become a fragment and the local file would be "/tmp/a";
    // the source has to be built from a file path.
    model.appendLocal(QStringLiteral("/tmp/a#1.png"));
    QCOMPARE(model.data(model.index(1), ReviewImagesModel::SourceRole).toUrl().toLocalFile(),
             QStringLiteral("/tmp/a#1.png"));
    const ImageModel record = model.at(0);
    QCOMPARE(record.type, QStringLiteral("local"));
    QCOMPARE(record.id, qint64(-1));
    const QHash<int, QByteArray> roles = model.roleNames();
    // QML delegates bind to these names, so renaming a role breaks them without a compile error.
    QCOMPARE(roles.value(ReviewImagesModel::PathRole), QByteArray("path"));
    QCOMPARE(roles.value(ReviewImagesModel::SourceRole), QByteArray("source"));
}

void TestReviewImages::sameFileTwice()
{
    WriteReviewController controller;
    QAbstractItemModelTester tester(controller.images(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A repeated path is a second entry and is not merged with the first.
    controller.addPicked(QStringLiteral("/p/a.jpg"));
    controller.addPicked(QStringLiteral("/p/a.jpg"));
    QCOMPARE(paths(*controller.images()), (QStringList{"/p/a.jpg", "/p/a.jpg"}));
    QCOMPARE(controller.lastPicked(), QStringLiteral("/p/a.jpg"));
    // Removing the second leaves the first.
    controller.askToRemove(1);
    controller.confirmRemoval();
    QCOMPARE(paths(*controller.images()), QStringList{"/p/a.jpg"});
}

void TestReviewImages::removeAskedEntry_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("left");

    const QStringList three{"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"};
    QTest::newRow("yes to the middle") << 1 << "yes" << QStringList{"/p/a.jpg", "/p/c.jpg"};
    QTest::newRow("no keeps it") << 1 << "no" << three;
    // keep() must forget the row asked about, or the later confirmation would still remove b.
    QTest::newRow("yes after no removes nothing") << 1 << "no-then-yes" << three;
    // Only rows 0 to 2 exist, so asking about 7 leaves nothing for the confirmation to remove.
    QTest::newRow("a badge that is not there") << 7 << "yes" << three;
    // Once a is gone, b sits in row 0. If the first confirmation left the question open, the
    // second would take b too.
    QTest::newRow("a second yes removes nothing more")
        << 0 << "yes-twice" << QStringList{"/p/b.jpg", "/p/c.jpg"};
    // A picture that arrives while the dialog is open does not shift what is removed.
    QTest::newRow("a pick while asking")
        << 2 << "pick-then-yes" << QStringList{"/p/a.jpg", "/p/b.jpg", "/p/d.jpg"};
}

void TestReviewImages::removeAskedEntry()
{
    QFETCH(int, asked);
    QFETCH(QString, answer);
    QFETCH(QStringList, left);

    WriteReviewController controller;
    QAbstractItemModelTester tester(controller.images(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const char *path : {"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"})
        controller.addPicked(QString::fromLatin1(path));
    controller.askToRemove(asked);
    // The answer is a small script of controller calls. One that matches no branch does nothing,
    // so a new kind of answer in the data needs a branch here.
    if (answer == QLatin1String("yes")) {
        controller.confirmRemoval();
    } else if (answer == QLatin1String("no")) {
        controller.keep();
    } else if (answer == QLatin1String("no-then-yes")) {
        controller.keep();
        controller.confirmRemoval();
    } else if (answer == QLatin1String("yes-twice")) {
        controller.confirmRemoval();
        controller.confirmRemoval();
    } else if (answer == QLatin1String("pick-then-yes")) {
        controller.addPicked(QStringLiteral("/p/d.jpg"));
        controller.confirmRemoval();
    }
    QCOMPARE(paths(*controller.images()), left);
}

void TestReviewImages::emptyPickAddsNothing()
{
    WriteReviewController controller;
    // Watching the insert signal also catches a row that was added and taken out again, which the
    // count alone would miss.
    QSignalSpy inserted(controller.images(), &QAbstractItemModel::rowsInserted);
    controller.addPicked(QString());
    QCOMPARE(controller.images()->count(), 0);
    QCOMPARE(inserted.size(), 0);
    // An empty pick is not remembered as the last one either.
    QVERIFY(controller.lastPicked().isEmpty());
}

QTEST_MAIN(TestReviewImages)
#include "tst_review_images.moc"
