// The keyboard alone through the real app root: every modal layer holds the keyboard while it
// is open and gives it back when it closes; Tab reaches the last control of long screens and
// the page follows it; a booking made with Tab, Return and Escape only.
#include "app/app_setup.h"
#include "app_driver.h"
#include "fake_pickers.h"
#include "utils/navigator.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <functional>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

using Match = std::function<bool(QQuickItem *)>;

QQuickItem *focused(const AppDriver &app)
{
    return app.window()->activeFocusItem();
}

bool inside(const QQuickItem *item, const QQuickItem *ancestor)
{
    return item && ancestor && (item == ancestor || ancestor->isAncestorOf(item));
}

// The item or one of its ancestors has that object name.
QQuickItem *named(QQuickItem *item, const char *name)
{
    for (QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->objectName() == QLatin1String(name))
            return p;
    }
    return nullptr;
}

// Items of that name under `root`, by the visual tree.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const char *name)
{
    QList<QQuickItem *> found;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == QLatin1String(name))
            found.append(child);
        found += itemsNamed(child, name);
    }
    return found;
}

// Fully inside every scrolling area that holds it, and inside the window (a touch area may
// overhang its visible part by a few pixels at the window's edge).
bool shownWhole(QQuickItem *item)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!QRectF(0, 0, item->window()->width(), item->window()->height())
             .adjusted(-10, -10, 10, 10)
             .contains(scene))
        return false;
    // Not under what floats over a page: a snack message, the hub's booking button, the bar.
    for (const char *name : {"snackSurface", "bookAppointmentButton", "homeBottomBar"}) {
        for (QQuickItem *cover : itemsNamed(item->window()->contentItem(), name)) {
            const QRectF r = cover->mapRectToScene(QRectF(0, 0, cover->width(), cover->height()));
            if (cover->isVisible() && cover->opacity() > 0 && r.intersects(scene) && !inside(item, cover)) {
                qWarning() << "under" << name << item << r;
                return false;
            }
        }
    }
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        const QRectF r = item->mapRectToItem(p, QRectF(0, 0, item->width(), item->height()));
        if (!QRectF(0, 0, p->width(), p->height()).adjusted(-1, -1, 1, 1).contains(r)) {
            qWarning() << "outside" << p << r;
            return false;
        }
    }
    return true;
}

// Presses Tab until the focused control matches; every control it passes must be shown whole.
QQuickItem *tabTo(AppDriver &app, const Match &match, int limit = 400)
{
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(app.window(), Qt::Key_Tab);
        QTest::qWait(5); // the page follows focus once the event loop turns
        QQuickItem *f = focused(app);
        if (!f)
            continue;
        // A control that comes back as it takes focus (the floating button) may still be growing.
        const QPointer<QQuickItem> held(f);
        if (!QTest::qWaitFor([held] { return held && shownWhole(held); }, 20000) || !held) {
            qWarning() << "focused but not shown whole:" << f << f->objectName();
            return nullptr;
        }
        if (match(f))
            return f;
    }
    return nullptr;
}

QSize windowSize()
{
    const bool desktop = qEnvironmentVariable("ORVANE_LAYOUT") == QLatin1String("desktop");
    return desktop ? QSize(1300, 900) : QSize(450, 900);
}

Match nameIs(const char *name)
{
    return [name](QQuickItem *f) { return named(f, name) != nullptr; };
}

} // namespace

class TestKeyboardJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layers_data();
    void layers();
    void reachByTab_data();
    void reachByTab();
    void scrollKeys();
    void escapeOnTheLastPage();
    void bookButtonByKeyboard();
    void bookingByKeyboard();

private:
    QTemporaryDir m_downloads;
};

void TestKeyboardJourney::initTestCase()
{
    QVERIFY(m_downloads.isValid());
    // The invoice saved on the details page goes here, never into the real Downloads.
    qputenv("ORVANE_DOWNLOADS_DIR", m_downloads.path().toLocal8Bit());
    orvane::initApplication();
    orvane::finishStartup(nullptr);
}

void TestKeyboardJourney::layers_data()
{
    QTest::addColumn<QString>("layer");
    QTest::newRow("logout dialog") << "logout";
    QTest::newRow("cancel dialog") << "cancel";
    QTest::newRow("remove-picture dialog") << "remove";
    QTest::newRow("card menu") << "menu";
    QTest::newRow("payment sheet") << "payment";
    QTest::newRow("coupon sheet") << "coupon";
    QTest::newRow("picture source sheet") << "source";
    QTest::newRow("file dialog") << "gallery";
    QTest::newRow("file dialog over a typed review") << "reviewGallery";
}

// Opens the layer as a person would, and returns the item it lives in and its opener.
static void openLayer(AppDriver &app, const QString &layer, QQuickItem **scope, QQuickItem **opener)
{
    if (layer == QLatin1String("remove")) {
        // A review with one picture, then its remove badge.
        app.reviewWithOnePicture();
        QVERIFY(!QTest::currentTestFailed());
        *opener = tabTo(app, nameIs("removeBadge"));
        QVERIFY(*opener);
        QTest::keyClick(app.window(), Qt::Key_Return);
        QTRY_VERIFY(app.find("removeImageDialog"));
        *scope = app.find("removeImageDialog");
        return;
    }
    const bool review = layer == QLatin1String("reviewGallery");
    if (layer == QLatin1String("logout") || layer == QLatin1String("source") ||
        layer == QLatin1String("gallery") || review) {
        if (review) {
            // A past appointment's review, with a title typed in.
            app.click(app.find("barItem1"));
            QTRY_VERIFY(app.find("AppointmentScreen"));
            app.click(app.find("cardDate", app.findAll("pastCard").constFirst()));
            QTRY_VERIFY(app.find("AppointmentDetailsScreen") && app.settled());
            QVERIFY(tabTo(app, nameIs("writeReview")));
            QTest::keyClick(app.window(), Qt::Key_Return);
            QTRY_VERIFY(app.find("WriteReviewScreen") && app.settled());
            QVERIFY(tabTo(app, nameIs("titleEntry")));
            app.type("Lovely");
            *opener = tabTo(app, nameIs("addImageTile"));
        } else {
            app.click(app.find("barItem3"));
            QTRY_VERIFY(app.find("SettingsScreen"));
        }
        if (layer == QLatin1String("logout")) {
            *opener = tabTo(app, nameIs("logoutRow"));
            QVERIFY(*opener);
            QTest::keyClick(app.window(), Qt::Key_Return);
            QTRY_VERIFY(app.find("logoutDialog"));
            *scope = app.find("logoutDialog");
            return;
        }
        if (!review) {
            app.click(app.find("profileRow"));
            QTRY_VERIFY(app.find("ProfileScreen") && app.settled());
            *opener = tabTo(app, nameIs("editBadge"));
        }
        QVERIFY(*opener);
        QTest::keyClick(app.window(), Qt::Key_Return);
        QTRY_VERIFY(app.find("PictureSourceSheet") && app.settled());
        *scope = app.find("PictureSourceSheet");
        if (layer == QLatin1String("source"))
            return;
        QVERIFY(tabTo(app, nameIs("galleryTile")));
        QTest::keyClick(app.window(), Qt::Key_Return);
        // Qt's own file dialog, in the window's pop-up layer.
        QTRY_VERIFY(focused(app) && named(focused(app), "PictureSourceSheet") == nullptr &&
                    !named(focused(app), review ? "WriteReviewScreen" : "ProfileScreen"));
        QQuickItem *p = focused(app);
        while (p->parentItem() && !p->parentItem()->inherits("QQuickOverlay"))
            p = p->parentItem();
        *scope = p;
        if (!review)
            *opener = app.find("editBadge");
        return;
    }
    app.click(app.find("barItem1"));
    QTRY_VERIFY(app.find("AppointmentScreen"));
    QQuickItem *card = app.findAll("currentCard").constFirst();
    if (layer == QLatin1String("menu") || layer == QLatin1String("cancel")) {
        *opener = tabTo(app, [card](QQuickItem *f) { return named(f, "menuButton") && inside(f, card); });
        QVERIFY(*opener);
        QTest::keyClick(app.window(), Qt::Key_Return);
        auto *menu = card->property("menu").value<QObject *>();
        QTRY_VERIFY(menu && menu->property("opened").toBool());
        *scope = menu->property("contentItem").value<QQuickItem *>()->parentItem();
        if (layer == QLatin1String("menu"))
            return;
        QTest::keyClick(app.window(), Qt::Key_Down);
        QTest::keyClick(app.window(), Qt::Key_Down);
        QTest::keyClick(app.window(), Qt::Key_Return);
        QTRY_VERIFY(app.find("cancelDialog"));
        *scope = app.find("cancelDialog");
        return;
    }
    // The payment-option sheet, over the payment page, from the dashboard's first specialist.
    app.click(app.find("barItem0"));
    QTRY_VERIFY(app.find("DashboardScreen"));
    QVERIFY(tabTo(app, nameIs("specialistCard")));
    QTest::keyClick(app.window(), Qt::Key_Return);
    QTRY_VERIFY(app.find("SpecialistDetailsScreen") && app.settled());
    app.click("bookAppointment");
    QTRY_VERIFY(app.find("BookAppointmentScreen") && app.settled());
    QQuickItem *form = app.find("BookAppointmentScreen");
    app.click(app.findAll("timeSlot", form).at(4));
    QTRY_VERIFY(app.findAll("bookingSpecialist", form).size() > 1);
    app.click(app.findAll("bookingSpecialist", form).at(1));
    app.click(app.find("formAction", form));
    QTRY_VERIFY(app.find("PaymentScreen") && app.settled());
    const bool coupon = layer == QLatin1String("coupon");
    *opener = tabTo(app, nameIs(coupon ? "promoRow" : "proceedToPay"));
    QVERIFY(*opener);
    QTest::keyClick(app.window(), Qt::Key_Return);
    const char *sheet = coupon ? "CouponCodeScreen" : "SelectPaymentScreen";
    QTRY_VERIFY(app.find(sheet) && app.settled());
    *scope = app.find(sheet);
}

void TestKeyboardJourney::layers()
{
    QFETCH(QString, layer);
    AppDriver app;
    app.start(windowSize());
    orvane::FakePickers::instance()->setEnabled(layer == QLatin1String("remove"));
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());
    QQuickItem *scope = nullptr;
    QQuickItem *opener = nullptr;
    openLayer(app, layer, &scope, &opener);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(scope && opener);
    const int depth = app.nav()->depth();
    QSignalSpy exits(app.nav(), &orvane::Navigator::exitRequested);

    // Focus is in the layer, and Tab and Shift+Tab keep it there.
    QTRY_VERIFY(inside(focused(app), scope));
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(app.window(), Qt::Key_Tab);
        QVERIFY2(inside(focused(app), scope), qPrintable(QString::number(i)));
    }
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(app.window(), Qt::Key_Backtab);
        QVERIFY2(inside(focused(app), scope), qPrintable(QString::number(i)));
    }
    // The wheel turns nothing under it.
    if (QQuickItem *under = app.find("appointmentPage")) {
        const qreal y = under->property("contentY").toReal();
        QPoint at(200, 600);
        QWheelEvent wheel(at, app.window()->mapToGlobal(at), {}, {0, -360}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(app.window(), &wheel);
        QCOMPARE(under->property("contentY").toReal(), y);
    }

    // Escape closes the layer only, and focus goes back to its opener.
    // A sheet's page goes with its route.
    const QPointer<QQuickItem> shown(scope);
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!shown || !shown->isVisible());
    QTRY_VERIFY(app.settled());
    const bool sheet = layer == QLatin1String("payment") || layer == QLatin1String("coupon") ||
                       layer == QLatin1String("source");
    QCOMPARE(app.nav()->depth(), sheet ? depth - 1 : depth);
    QCOMPARE(exits.size(), 0);
    QTRY_COMPARE(focused(app), opener);
    if (layer == QLatin1String("gallery"))
        QVERIFY(app.find("ProfileScreen"));
    if (layer == QLatin1String("menu")) {
        // Open again: a press on another card's "Reschedule" only closes it.
        QTest::keyClick(app.window(), Qt::Key_Return);
        auto *menu = named(opener, "currentCard")->property("menu").value<QObject *>();
        QTRY_VERIFY(menu->property("opened").toBool());
        QQuickItem *other = app.findAll("rescheduleChip").at(1);
        const QPoint at = other->mapToScene(QPointF(other->width() / 2, other->height() / 2)).toPoint();
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!menu->property("opened").toBool());
        QTest::qWait(400); // a push would have begun by now
        QCOMPARE(app.nav()->depth(), depth);
        QVERIFY(!app.find("RescheduleAppointmentScreen"));
    }
    if (layer == QLatin1String("remove"))
        QCOMPARE(app.findAll("reviewImageTile").size(), 1);
    if (layer == QLatin1String("reviewGallery")) {
        // The page stays, with what was typed.
        QQuickItem *title = app.find("titleEntry", app.find("WriteReviewScreen"));
        QVERIFY(title);
        auto *area = title->findChild<QQuickItem *>(QStringLiteral("entryLine"));
        QVERIFY(area);
        QCOMPARE(area->property("text").toString(), QStringLiteral("Lovely"));
    }
}

void TestKeyboardJourney::reachByTab_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("count");
    // The window of the layout under test (ORVANE_LAYOUT): a phone, or a desktop window.
    const QSize phone = windowSize();
    QTest::newRow("hub: past cards") << "hub" << QSize(phone.width(), 600) << "pastCard" << 3;
    QTest::newRow("current list: every card") << "current" << phone << "currentCard" << 15;
    QTest::newRow("past list: every card") << "past" << phone << "pastCard" << 3;
    // Below the fold, with a snack message up at the bottom.
    QTest::newRow("details: Book Again") << "details" << QSize(phone.width(), 520) << "bookAgain" << 1;
    QTest::newRow("profile: Save") << "profile" << phone << "saveButton" << 1;
    QTest::newRow("register at 1280 x 800: Login")
        << "register" << QSize(1280, 800) << "loginLinkButton" << 1;
    QTest::newRow("choose service: every tile") << "choose" << phone << "choiceTile" << -1;
    QTest::newRow("service details: gallery tiles") << "service" << phone << "galleryTile" << 20;
    QTest::newRow("service details: the highlight carousel")
        << "service" << phone << "highlightCarousel" << 1;
    QTest::newRow("service details: Book Appointment") << "service" << phone << "bookAppointment" << 1;
    QTest::newRow("style wall: every tile") << "styles" << phone << "styleTile" << 23;
    QTest::newRow("highlights: every entry") << "highlights" << phone << "highlightEntry" << 16;
}

// Walks a road of the app to the page it ends on.
static QQuickItem *walkTo(AppDriver &app, const QString &road)
{
    if (road == QLatin1String("register")) {
        app.reachLogin();
        app.click(app.find("registerLink"));
        if (!QTest::qWaitFor([&] { return app.find("RegisterScreen") && app.settled(); }, 20000))
            return nullptr;
        return app.find("RegisterScreen");
    }
    app.reachHome();
    if (QTest::currentTestFailed())
        return nullptr;
    if (road == QLatin1String("profile")) {
        app.click(app.find("barItem3"));
        if (!QTest::qWaitFor([&] { return app.find("SettingsScreen"); }, 20000))
            return nullptr;
        app.click(app.find("profileRow"));
        if (!QTest::qWaitFor([&] { return app.find("ProfileScreen") && app.settled(); }, 20000))
            return nullptr;
        return app.find("ProfileScreen");
    }
    if (road == QLatin1String("service") || road == QLatin1String("styles") ||
        road == QLatin1String("highlights")) {
        QQuickItem *haircut = nullptr;
        for (QQuickItem *tile : app.findAll("categoryTile")) {
            if (tile->property("title").toString() == QLatin1String("Haircut"))
                haircut = tile;
        }
        if (!haircut)
            return nullptr;
        app.click(haircut);
        if (!QTest::qWaitFor([&] { return app.find("ServiceListScreen") && app.settled(); }, 20000))
            return nullptr;
        app.click(app.findAll("serviceTile", app.find("ServiceListScreen")).at(1));
        if (!QTest::qWaitFor([&] { return app.find("ServiceDetailsScreen") && app.settled(); }, 20000))
            return nullptr;
        QQuickItem *details = app.find("ServiceDetailsScreen");
        if (road == QLatin1String("service"))
            return details;
        const bool styles = road == QLatin1String("styles");
        app.click(app.find("viewAllButton", app.find(styles ? "stylesHeader" : "highlightsHeader", details)));
        const char *screen = styles ? "StyleListScreen" : "HighLightsListScreen";
        if (!QTest::qWaitFor([&] { return app.find(screen) && app.settled(); }, 20000))
            return nullptr;
        return app.find(screen);
    }
    app.click(app.find("barItem1"));
    if (!QTest::qWaitFor([&] { return app.find("AppointmentScreen"); }, 20000))
        return nullptr;
    QQuickItem *hub = app.find("AppointmentScreen");
    if (road == QLatin1String("hub"))
        return hub;
    if (road == QLatin1String("details")) {
        app.click(app.find("cardDate", app.findAll("pastCard", hub).constFirst()));
        if (!QTest::qWaitFor([&] { return app.find("AppointmentDetailsScreen") && app.settled(); }, 20000))
            return nullptr;
        // "Download Invoice" from the keyboard: its snack message stays up at the bottom.
        QQuickItem *details = app.find("AppointmentDetailsScreen");
        if (!tabTo(app, nameIs("downloadInvoice")))
            return nullptr;
        QTest::keyClick(app.window(), Qt::Key_Return);
        if (!QTest::qWaitFor(
                [&] {
                    QQuickItem *snack = app.find("snackSurface", details);
                    return snack && snack->y() == 0;
                },
                20000))
            return nullptr;
        return details;
    }
    if (road == QLatin1String("choose")) {
        app.click(app.find("bookAppointmentButton", hub));
        if (!QTest::qWaitFor([&] { return app.find("SelectServiceScreen") && app.settled(); }, 20000))
            return nullptr;
        return app.find("SelectServiceScreen");
    }
    const bool current = road == QLatin1String("current");
    app.click(app.find("viewAll", app.find(current ? "currentHeader" : "pastHeader", hub)));
    const char *screen = current ? "CurrentAppointmentScreen" : "PastAppointmentScreen";
    if (!QTest::qWaitFor([&] { return app.find(screen) && app.settled(); }, 20000))
        return nullptr;
    return app.find(screen);
}

void TestKeyboardJourney::reachByTab()
{
    QFETCH(QString, road);
    QFETCH(QSize, size);
    QFETCH(QString, target);
    QFETCH(int, count);
    AppDriver app;
    app.start(size);
    QVERIFY(!QTest::currentTestFailed());
    QQuickItem *page = walkTo(app, road);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(page);

    // Tab through every one of them (each shown whole as it takes focus) until focus goes on
    // past the last; then Shift+Tab comes back to the last one.
    const QByteArray name = target.toLatin1();
    QVERIFY2(tabTo(app, nameIs(name.constData())), "the first one");
    int reached = 1;
    QQuickItem *current = named(focused(app), name.constData());
    for (int i = 0; i < 600; ++i) {
        QQuickItem *f = tabTo(
            app, [](QQuickItem *) { return true; }, 1);
        QVERIFY2(f, "a control was not shown whole");
        QQuickItem *hit = named(f, name.constData());
        if (!hit)
            break;
        if (hit != current)
            ++reached;
        current = hit;
    }
    if (count > 0)
        QCOMPARE(reached, count);
    else
        QVERIFY(reached > 1);
    QTest::keyClick(app.window(), Qt::Key_Backtab);
    QTest::qWait(5);
    QVERIFY(named(focused(app), name.constData()));
    QVERIFY(shownWhole(focused(app)));
}

// With no entry focused, the page keys scroll the page; in an entry they stay the entry's.
void TestKeyboardJourney::scrollKeys()
{
    AppDriver app;
    app.start(QSize(450, 900));
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());
    app.click(app.find("barItem1"));
    QTRY_VERIFY(app.find("AppointmentScreen"));
    QQuickItem *page = app.find("appointmentPage");
    QVERIFY(page);
    const qreal end =
        page->property("contentHeight").toReal() + page->property("bottomMargin").toReal() - page->height();
    QVERIFY(end > 100);
    const auto key = [&](Qt::Key k) {
        QTest::keyClick(app.window(), k);
        return page->property("contentY").toReal();
    };
    QCOMPARE(key(Qt::Key_End), end);
    QCOMPARE(key(Qt::Key_Home), 0.0);
    const qreal line = key(Qt::Key_Down);
    QVERIFY(line > 0);
    key(Qt::Key_Home);
    const qreal down = key(Qt::Key_PageDown);
    QVERIFY(down > line);
    QVERIFY(key(Qt::Key_PageUp) < down);

    // An entry keeps Home and End for its caret.
    app.click(app.find("barItem3"));
    QTRY_VERIFY(app.find("SettingsScreen"));
    app.click(app.find("profileRow"));
    QTRY_VERIFY(app.find("ProfileScreen") && app.settled());
    QQuickItem *entry = tabTo(app, [](QQuickItem *f) { return f->inherits("QQuickTextInput"); });
    QVERIFY(entry);
    app.type("ab");
    QQuickItem *profile = app.find("ProfileScreen");
    auto *scroller = profile->property("flickable").value<QQuickItem *>();
    QVERIFY(scroller);
    const qreal y = scroller->property("contentY").toReal();
    QTest::keyClick(app.window(), Qt::Key_Home);
    QCOMPARE(entry->property("cursorPosition").toInt(), 0);
    QTest::keyClick(app.window(), Qt::Key_End);
    QCOMPARE(entry->property("cursorPosition").toInt(), 2);
    QCOMPARE(scroller->property("contentY").toReal(), y);
}

// Escape on a page alone on the stack (the introduction, every tab of the home shell, with a
// snack message showing too) leaves the app running; the phone's back key still leaves it.
void TestKeyboardJourney::escapeOnTheLastPage()
{
    AppDriver app;
    app.start(windowSize());
    QSignalSpy exits(app.nav(), &orvane::Navigator::exitRequested);
    QSignalSpy quits(app.engine(), &QQmlEngine::quit);
    QTRY_VERIFY_WITH_TIMEOUT(app.find("IntroScreen") && app.nav()->count() == 1 && app.settled(), 20000);
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QCOMPARE(exits.size(), 0);
    QVERIFY(app.find("IntroScreen"));

    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());
    for (const char *tab : {"barItem0", "barItem1", "barItem2", "barItem3"}) {
        app.click(app.find(tab));
        QTRY_VERIFY(app.settled());
        QTest::keyClick(app.window(), Qt::Key_Escape);
        QVERIFY2(exits.isEmpty(), tab);
        QCOMPARE(app.nav()->depth(), 1);
    }
    app.click(app.find("barItem1"));
    QTRY_VERIFY(app.find("AppointmentScreen"));
    app.click(app.find("downloadButton", app.findAll("pastCard").constFirst()));
    QQuickItem *snack = app.find("snackSurface");
    QTRY_VERIFY(snack && snack->property("y").toReal() == 0);
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QCOMPARE(exits.size(), 0);
    QVERIFY(app.find("AppointmentScreen"));

    QTest::keyClick(app.window(), Qt::Key_Back);
    QCOMPARE(exits.size(), 1);
    QTRY_COMPARE(quits.size(), 1);
}

// On the appointment tab, "Book Appointment" hidden by a scroll down stays in the Tab order and
// shows when Tab or Shift+Tab reaches it; a scroll up by keys brings it back too.
void TestKeyboardJourney::bookButtonByKeyboard()
{
    AppDriver app;
    app.start(windowSize());
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());
    app.click(app.find("barItem1"));
    QTRY_VERIFY(app.find("AppointmentScreen") && app.settled());
    QQuickItem *page = app.find("appointmentPage");
    QQuickItem *button = app.find("bookAppointmentButton");
    QVERIFY(page && button);
    ulong stamp = 1000;
    // The wheel over the page, as a person scrolls it. Each case starts at the top, since a
    // wheel at the end of the page moves nothing and so hides nothing.
    const auto wheel = [&](int dy) {
        const QPoint at(page->mapToScene(QPointF(page->width() / 2, page->height() / 2)).toPoint());
        QWheelEvent event(at, app.window()->mapToGlobal(at), {}, {0, dy}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Each wheel step has its own time, as a real one does: the page drops a repeated one.
        stamp += 1000;
        event.setTimestamp(stamp);
        QCoreApplication::sendEvent(app.window(), &event);
        QTRY_VERIFY_WITH_TIMEOUT(!page->property("moving").toBool(), 20000);
    };
    const auto wheelDownFromTop = [&] {
        wheel(720);
        QTRY_COMPARE_WITH_TIMEOUT(page->property("contentY").toReal(), 0.0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(button->opacity(), 1.0, 20000);
        wheel(-120);
        QVERIFY(page->property("contentY").toReal() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(button->opacity(), 0.0, 20000);
    };
    const QList<QQuickItem *> icons = itemsNamed(page, "downloadButton");
    QVERIFY(!icons.isEmpty());

    // Tab from the last download icon, then Shift+Tab from the bottom bar.
    wheelDownFromTop();
    QVERIFY(!QTest::currentTestFailed());
    icons.constLast()->forceActiveFocus(Qt::OtherFocusReason);
    QTest::keyClick(app.window(), Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(focused(app), button, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(button->opacity(), 1.0, 20000);
    wheelDownFromTop();
    QVERIFY(!QTest::currentTestFailed());
    app.find("barItem0")->forceActiveFocus(Qt::OtherFocusReason);
    QTest::keyClick(app.window(), Qt::Key_Backtab);
    QTRY_COMPARE_WITH_TIMEOUT(focused(app), button, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(button->opacity(), 1.0, 20000);

    // Scroll keys up the page bring it back. Focus comes to the last icon first, and the page
    // shows it, before the wheel hides the button.
    for (Qt::Key up : {Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Home}) {
        QQuickItem *icon = icons.constLast();
        button->forceActiveFocus(Qt::OtherFocusReason);
        icon->forceActiveFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(icon->mapToItem(page, QPointF(0, icon->height())).y() <= page->height(),
                                 20000);
        wheelDownFromTop();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(focused(app), icon);
        const qreal before = page->property("contentY").toReal();
        QTest::keyClick(app.window(), up);
        QVERIFY2(page->property("contentY").toReal() < before, qPrintable(QString::number(up)));
        QTRY_COMPARE_WITH_TIMEOUT(button->opacity(), 1.0, 20000);
    }
}

void TestKeyboardJourney::bookingByKeyboard()
{
    AppDriver app;
    app.start(windowSize());
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());
    const auto press = [&](const Match &match, const char *what) {
        QVERIFY2(tabTo(app, match), what);
        QTest::keyClick(app.window(), Qt::Key_Return);
    };

    press(nameIs("specialistCard"), "a specialist");
    QTRY_VERIFY(app.find("SpecialistDetailsScreen") && app.settled());
    press(nameIs("bookAppointment"), "Book Appointment");
    QTRY_VERIFY(app.find("BookAppointmentScreen") && app.settled());
    QQuickItem *form = app.find("BookAppointmentScreen");
    QObject *state = form->property("controller").value<QObject *>();
    QObject *formState = state->property("form").value<QObject *>();
    // A day after today on the week shown (the calendar opens on today).
    press(
        [](QQuickItem *f) {
            QQuickItem *day = named(f, "calendarDay");
            return day && day->property("day").toDate() > QDate::currentDate();
        },
        "a day");
    QTRY_VERIFY(formState->property("selectedDay").toDateTime().date() > QDate::currentDate());
    // The week pager settles on its page before Tab walks on.
    QQuickItem *pager = app.find("calendarPager", form);
    QVERIFY(pager);
    QTRY_VERIFY(std::fmod(pager->property("contentX").toReal(), pager->width()) < 0.5);
    press(nameIs("timeSlot"), "a slot");
    QTRY_VERIFY(formState->property("selectedSlot").toInt() >= 0);
    press(nameIs("bookingSpecialist"), "a specialist");
    QTRY_VERIFY(app.find("checkBadge", form));
    press(nameIs("formAction"), "Book Now");
    QTRY_VERIFY(app.find("PaymentScreen") && app.settled());
    press(nameIs("proceedToPay"), "Proceed to Pay");
    QTRY_VERIFY(app.find("SelectPaymentScreen") && app.settled());
    QQuickItem *sheet = app.find("SelectPaymentScreen");
    // "Stripe", then "Pay".
    QVERIFY(tabTo(app, [](QQuickItem *f) {
        QQuickItem *option = named(f, "paymentOption");
        auto *label = option ? option->findChild<QQuickItem *>(QStringLiteral("optionLabel")) : nullptr;
        return label && label->property("text").toString().contains(QLatin1String("Stripe"));
    }));
    QTest::keyClick(app.window(), Qt::Key_Space);
    press(nameIs("payButton"), "Pay");
    QTRY_VERIFY(app.find("AppointmentSuccessScreen") && app.settled());
    // Escape: back to the sheet, whose "Pay" has the keyboard again.
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("AppointmentSuccessScreen") && app.settled());
    QCOMPARE(app.find("SelectPaymentScreen"), sheet);
    QTRY_VERIFY(named(focused(app), "payButton"));
}

QTEST_MAIN(TestKeyboardJourney)
#include "tst_keyboard_journey.moc"
