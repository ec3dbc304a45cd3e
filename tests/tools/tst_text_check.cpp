// The pseudo-locale check of the screen walk (bench/screens/text_check.h), on small scenes.
#include "text_check.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

// Each data row pairs a QML fragment with the finding it should give. findings() puts the fragment
// into a 300 by 200 root item and runs the check over that same rectangle.
class TestTextCheck : public QObject {
    Q_OBJECT
private slots:
    void findings_data()
    {
        QTest::addColumn<QString>("scene");   // items of a 300 × 200 screen
        QTest::addColumn<QString>("finding"); // the start of the one finding, empty for none

        QTest::newRow("translated") << "Text { x: 10; text: '[Bööké]' }" << QString();
        QTest::newRow("not translated") << "Text { x: 10; text: 'Book' }"
                                        << "not translated: \"Book\"";
        QTest::newRow("translated with a number") << "Text { text: '[%1 révîéwš]'.arg(12) }" << QString();
        // 'Hair Color' is the one data string findings() hands to the check, so it may stand
        // untranslated.
        QTest::newRow("catalogue data") << "Text { text: 'Hair Color' }" << QString();
        QTest::newRow("data and numbers") << "Text { text: 'Hair Color · 3 · $ 40' }" << QString();
        // A single word beyond the known data is enough, and the finding quotes the whole text
        // rather than the leftover word.
        QTest::newRow("data and an untranslated word") << "Text { text: 'Hair Color only' }"
                                                       << "not translated: \"Hair Color only\"";
        QTest::newRow("a code") << "Text { text: 'SAL70' }" << QString();
        QTest::newRow("a date") << "Text { text: 'Mon, Dec 18 2026, 9:30 PM' }" << QString();
        QTest::newRow("hidden") << "Text { visible: false; text: 'Book' }" << QString();
        // The Text is visible in itself; only its parent's opacity hides it, so the ancestors have
        // to count.
        QTest::newRow("transparent parent") << "Item { opacity: 0; Text { text: 'Book' } }" << QString();
        // This text is untranslated as well, but findings() accepts exactly one finding, and it
        // must be the one about leaving the screen.
        QTest::newRow("off the screen") << "Text { x: 400; text: 'Book' }"
                                        << "leaves the screen: \"Book\"";
        // Starting at 250 leaves 50 of the 300 pixels, less than this text needs.
        QTest::newRow("past the right edge") << "Text { x: 250; text: '[Åppöîñtméñt Détåîlš]' }"
                                             << "leaves the screen";
        // The doubled backslash leaves the line breaks for QML to read: three lines start at 190,
        // with 10 pixels left above the bottom edge.
        QTest::newRow("past the bottom edge") << "Text { y: 190; text: '[å]\\n[b]\\n[ç]' }"
                                              << "leaves the screen";
        QTest::newRow("right-aligned in its box")
            << "Text { width: 300; horizontalAlignment: Text.AlignRight; text: '[Åppöîñtméñt]' }"
            << QString();
        QTest::newRow("elided in its box")
            << "Text { x: 200; width: 100; elide: Text.ElideRight; text: '[Åppöîñtméñt Détåîlš]' }"
            << QString();
        QTest::newRow("clipped by its parent")
            << "Item { width: 300; height: 50; clip: true; Text { x: 250; text: '[Åppöîñtméñt Détåîlš]' } }"
            << QString();
        // The content is 900 wide in a 300 wide view, so the rest of the text can be scrolled to.
        QTest::newRow("in a row that scrolls sideways")
            << "Flickable { width: 300; height: 50; contentWidth: 900\n"
               "  Text { x: 250; text: '[Åppöîñtméñt Détåîlš]' } }"
            << QString();
        // Lying at y 600 is fine within 900 of content height, but this page has no wider content,
        // so running past the right edge is still reported.
        QTest::newRow("in a page that scrolls down, sideways out")
            << "Flickable { width: 300; height: 200; contentHeight: 900\n"
               "  Text { x: 250; y: 600; text: '[Åppöîñtméñt Détåîlš]' } }"
            << "leaves the screen";
        QTest::newRow("a field's text") << "TextInput { width: 100; text: 'jane' }"
                                        << "not translated: \"jane\"";
    }

    void findings()
    {
        QFETCH(QString, scene);
        QFETCH(QString, finding);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\nItem { width: 300; height: 200\n%1\n}").arg(scene).toUtf8(),
            QUrl(QStringLiteral("qrc:/scene.qml")));
        // Declared after the engine, so the scene is destroyed before the engine it was made by.
        std::unique_ptr<QObject> object(component.create());
        auto *root = qobject_cast<QQuickItem *>(object.get());
        QVERIFY2(root, qPrintable(component.errorString()));

        const TextCheck check({QStringLiteral("Hair Color")});
        int shown = 0;
        const QStringList findings = check.check(root, QRectF(0, 0, 300, 200), &shown);
        if (finding.isEmpty()) {
            QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
        } else {
            // A failed QCOMPARE returns from the test, so constFirst() is not reached with an
            // empty list.
            QCOMPARE(findings.size(), 1);
            QVERIFY2(findings.constFirst().startsWith(finding), qPrintable(findings.constFirst()));
        }
    }
};

QTEST_MAIN(TestTextCheck)
#include "tst_text_check.moc"
