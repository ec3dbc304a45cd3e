// The code entry's rules: what the hidden entry may hold and how each box looks.
#include "ui/verify/code_entry_controller.h"

#include <QSignalSpy>
#include <QTest>

using orvane::CodeEntryController;

// Covers two static functions, filtered and boxLook, which depend on their arguments alone, and
// accept, which works on the code the controller holds and so is tested as a sequence.
class TestCodeEntry : public QObject {
    Q_OBJECT
private slots:
    void filtered_data();
    void filtered();
    void acceptSequence_data();
    void acceptSequence();
    void boxLook_data();
    void boxLook();
};

void TestCodeEntry::filtered_data()
{
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("digits") << QStringLiteral("123") << QStringLiteral("123");
    QTest::newRow("letters only") << QStringLiteral("abc") << QString();
    // Letters go first and the cut to six comes after: 12ab34567 becomes 1234567 and then 123456.
    // Cutting first would leave only 1234.
    QTest::newRow("pasted mix") << QStringLiteral("12ab34567") << QStringLiteral("123456");
    QTest::newRow("seventh digit") << QStringLiteral("1234567") << QStringLiteral("123456");
    QTest::newRow("blanks and signs") << QStringLiteral(" 1-2 3+") << QStringLiteral("123");
    // Digits of other scripts are not the code's digits.
    QTest::newRow("arabic-indic") << QStringLiteral("\u0661\u0662") << QString();
    // QChar::isDigit() would accept these characters, so the filter has to compare with 0 to 9
    // itself.
    QTest::newRow("full width") << QStringLiteral("\uFF11\uFF12") << QString();
    QTest::newRow("superscript") << QStringLiteral("\u00B2") << QString();
}

void TestCodeEntry::filtered()
{
    QFETCH(QString, proposed);
    QFETCH(QString, kept);
    QCOMPARE(CodeEntryController::filtered(proposed), kept);
}

// Each step proposes a new entry text; the code, the change signals and the completion
// follow it.
void TestCodeEntry::acceptSequence_data()
{
    QTest::addColumn<QStringList>("proposals");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("completions");

    // Completion is reported once, at the step that brings the sixth digit.
    QTest::newRow("typed one by one") << QStringList{"1", "12", "123", "1234", "12345", "123456"}
                                      << QStringList{"1", "12", "123", "1234", "12345", "123456"} << 6 << 1;
    // "1a" filters back to "1", which is the code already held, so only the first step counts as a
    // change.
    QTest::newRow("a letter changes nothing")
        << QStringList{"1", "1a", "1"} << QStringList{"1", "1", "1"} << 1 << 0;
    // The extra digit is cut off and leaves the same six, so neither a change nor a second
    // completion is reported.
    QTest::newRow("seventh digit refused")
        << QStringList{"123456", "1234567"} << QStringList{"123456", "123456"} << 1 << 1;
    QTest::newRow("paste of a mix") << QStringList{"12ab34567"} << QStringList{"123456"} << 1 << 1;
    // Dropping to five digits ends the completed state, so the next sixth digit reports completion
    // again: three changes, two completions.
    QTest::newRow("deleted and typed again completes again")
        << QStringList{"123456", "12345", "123459"} << QStringList{"123456", "12345", "123459"} << 3 << 2;
}

void TestCodeEntry::acceptSequence()
{
    QFETCH(QStringList, proposals);
    QFETCH(QStringList, codes);
    QFETCH(int, changes);
    QFETCH(int, completions);

    CodeEntryController entry;
    QSignalSpy changed(&entry, &CodeEntryController::codeChanged);
    QSignalSpy completed(&entry, &CodeEntryController::completed);
    for (int i = 0; i < proposals.size(); ++i) {
        // accept returns the code as it stands after the step, not the proposed text, and code()
        // must agree with it.
        QCOMPARE(entry.accept(proposals.at(i)), codes.at(i));
        QCOMPARE(entry.code(), codes.at(i));
    }
    QCOMPARE(changed.count(), changes);
    QCOMPARE(completed.count(), completions);
    // Whether the code is complete follows from its present length, not from an earlier
    // completion.
    QCOMPARE(entry.complete(), entry.code().size() == 6);
}

void TestCodeEntry::boxLook_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("looks"); // B blank, N next, F filled, box by box

    // With focus, the box at the index equal to the number of digits is the next one: 0 filled
    // marks box 0, 3 filled marks box 3.
    QTest::newRow("focused, empty") << 0 << true << "NBBBBB";
    QTest::newRow("focused, three digits") << 3 << true << "FFFNBB";
    QTest::newRow("focused, five digits") << 5 << true << "FFFFFN";
    // The next index would be 6, past the last box, so none is marked although the entry has
    // focus.
    QTest::newRow("focused, all six") << 6 << true << "FFFFFF";
    QTest::newRow("unfocused, empty") << 0 << false << "BBBBBB";
    // Without focus no box is marked as next, and the fourth one stays blank.
    QTest::newRow("unfocused, three digits") << 3 << false << "FFFBBB";
    QTest::newRow("unfocused, all six") << 6 << false << "FFFFFF";
}

void TestCodeEntry::boxLook()
{
    QFETCH(int, filled);
    QFETCH(bool, focused);
    QFETCH(QString, looks);
    // Collects one letter per box, so a mismatch shows the whole row of boxes at once.
    QString seen;
    for (int i = 0; i < CodeEntryController::kLength; ++i) {
        switch (CodeEntryController::boxLook(i, filled, focused)) {
        case CodeEntryController::Blank:
            seen += QLatin1Char('B');
            break;
        case CodeEntryController::Next:
            seen += QLatin1Char('N');
            break;
        case CodeEntryController::Filled:
            seen += QLatin1Char('F');
            break;
        }
    }
    QCOMPARE(seen, looks);
}

QTEST_GUILESS_MAIN(TestCodeEntry)
#include "tst_code_entry.moc"
