// Every way text reaches the code entry (keys, paste, an input method's commit) keeps only
// digits, at most six.
#include "app/app_setup.h"
#include "ui/verify/code_entry_controller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// The QML modules are linked in as static plugins. Without these imports the engine could not find
// the Orvane types that the test creates.
Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

class TestCodeEntryInput : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once, before the first row, so the engine is set up by the time a
    // component is made.
    void initTestCase();
    void arrivals_data();
    void arrivals();

private:
    // Shared by all rows, while the window and the entry are made anew for each, so no digits
    // carry over.
    QQmlEngine m_engine;
};

void TestCodeEntryInput::initTestCase()
{
    orvane::setupEngine(m_engine);
}

void TestCodeEntryInput::arrivals_data()
{
    QTest::addColumn<QString>("typedFirst");
    QTest::addColumn<QString>("how"); // "paste" or "commit"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");

    QTest::newRow("paste of a mix") << QString() << "paste"
                                    << "12ab34567"
                                    << "123456";
    // The paste lands behind the typed 12 and makes 123a4b5c6d7. Without letters that is 1234567,
    // cut to 123456.
    QTest::newRow("paste after two digits") << "12"
                                            << "paste"
                                            << "3a4b5c6d7"
                                            << "123456";
    QTest::newRow("paste of letters") << "12"
                                      << "paste"
                                      << "abc"
                                      << "12";
    QTest::newRow("input method digits and a letter") << QString() << "commit"
                                                      << "9x8"
                                                      << "98";
    // Only one place is left, so of the committed 67 the 6 is kept and the 7 dropped.
    QTest::newRow("input method seventh digit") << "12345"
                                                << "commit"
                                                << "67"
                                                << "123456";
    // The empty text means that nothing is committed, and the row tests the key presses alone.
    QTest::newRow("typed letters") << "1q2w"
                                   << "commit" << QString() << "12";
}

void TestCodeEntryInput::arrivals()
{
    QFETCH(QString, typedFirst);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, code);

    // Declared before the entry, so the entry is destroyed first, while its parent item still
    // exists.
    QQuickWindow window;
    window.resize(450, 200);
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport Orvane\nCodeEntry {}", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *entry = qobject_cast<QQuickItem *>(object.get());
    // The entry is an item and not a window of its own, so it needs a parent in the window's scene
    // to be shown and take focus.
    entry->setParentItem(window.contentItem());
    window.show();
    // Focus and key events depend on a window that is really on screen, so the test waits for it
    // before going on.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *input = entry->findChild<QQuickItem *>(QStringLiteral("codeInput"));
    QVERIFY(input);
    // Key events sent to the window go to the item with active focus, here the hidden input and
    // not the entry around it.
    input->forceActiveFocus();
    QVERIFY(input->hasActiveFocus());

    for (const QChar c : typedFirst)
        QTest::keyClick(&window, c.toLatin1());
    if (how == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(text);
        input->forceActiveFocus();
        // Pastes with the platform's own shortcut, so the text takes the same way as a user's
        // paste.
        QTest::keySequence(&window, QKeySequence::Paste);
    } else if (!text.isEmpty()) {
        // An input method delivers its text as a commit event and not as key presses, so the event
        // is sent straight to the input.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(input, &commit);
    }

    auto *controller = entry->property("controller").value<orvane::CodeEntryController *>();
    QVERIFY(controller);
    QCOMPARE(controller->code(), code);
    // The hidden field must hold the same text as the controller. If refused characters stayed in
    // it, they would be part of the next proposed text.
    QCOMPARE(input->property("text").toString(), code);
}

// The clipboard and the window need a GUI application, which the guiless main does not provide.
QTEST_MAIN(TestCodeEntryInput)
#include "tst_code_entry_input.moc"
