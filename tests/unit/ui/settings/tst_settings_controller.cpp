// The settings tab's switch: its position and the message each flip asks for.
#include "ui/settings/settings_controller.h"

#include <QSignalSpy>
#include <QTest>

using orvane::SettingsController;

// Drives the controller through its setter alone and watches both of its signals, the one for the
// position and the one for the message.
class TestSettingsController : public QObject {
    Q_OBJECT
private slots:
    void startsOff();
    void flips_data();
    void flips();
};

void TestSettingsController::startsOff()
{
    const SettingsController settings;
    QVERIFY(!settings.notificationsOn());
}

void TestSettingsController::flips_data()
{
    // The messages column also fixes how often the position may change, because each real change
    // asks for exactly one message.
    QTest::addColumn<QList<bool>>("positions");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("finallyOn");

    QTest::newRow("on") << QList<bool>{true} << QStringList{"Notification On"} << true;
    QTest::newRow("on, off") << QList<bool>{true, false} << QStringList{"Notification On", "Notification Off"}
                             << false;
    // The switch starts off, so setting it to off is no flip and must stay silent.
    QTest::newRow("off while off says nothing") << QList<bool>{false} << QStringList{} << false;
    QTest::newRow("on twice says it once")
        << QList<bool>{true, true} << QStringList{"Notification On"} << true;
    QTest::newRow("each flip its own message")
        << QList<bool>{true, false, true}
        << QStringList{"Notification On", "Notification Off", "Notification On"} << true;
}

void TestSettingsController::flips()
{
    QFETCH(QList<bool>, positions);
    QFETCH(QStringList, messages);
    QFETCH(bool, finallyOn);

    SettingsController settings;
    // Both spies are connected before the first flip, otherwise its signals would be missed.
    QSignalSpy moved(&settings, &SettingsController::notificationsOnChanged);
    QSignalSpy said(&settings, &SettingsController::messageRequested);
    for (const bool on : positions)
        settings.setNotificationsOn(on);
    QStringList seen;
    // Each recorded emission is a list of its arguments, and the message text is the first one.
    for (const QList<QVariant> &args : said)
        seen << args.constFirst().toString();
    QCOMPARE(seen, messages);
    // Catches a change signal sent for a position that was already set, even when the messages are
    // right.
    QCOMPARE(moved.count(), messages.size());
    QCOMPARE(settings.notificationsOn(), finallyOn);
}

QTEST_GUILESS_MAIN(TestSettingsController)
#include "tst_settings_controller.moc"
