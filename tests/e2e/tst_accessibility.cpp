// What a screen reader hears of the app, walked through Qt's accessibility interfaces (what
// AT-SPI and UI Automation serve) with accessibility switched on as a running screen reader does.
// Every screen, on its own, in the layout of the run: controls, headings and pictures are named,
// decorative pictures are hidden, and every text a person sees can be read.
#include "accessibility_tree.h"
#include "app/app_setup.h"
#include "app_driver.h"
#include "fake_pickers.h"
#include "screen_fixtures.h"
#include "utils/context_x.h"
#include "utils/navigator.h"
#include "utils/platform.h"
#include "widgets/deferred_content.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

namespace {

bool desktop()
{
    return qEnvironmentVariable(orvane::Platform::kLayoutVariable) == QLatin1String("desktop");
}

bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i == ancestor)
            return true;
    }
    return false;
}

// Shown as far as the item tree goes: visible and not faded out.
bool shown(const QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i->opacity() <= 0.01)
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

QList<QQuickItem *> allItems(QQuickItem *root)
{
    QList<QQuickItem *> out{root};
    for (int i = 0; i < out.size(); ++i)
        out.append(out.at(i)->childItems());
    return out;
}

QString where(const QQuickItem *item)
{
    QStringList path;
    for (const QQuickItem *i = item; i && path.size() < 4; i = i->parentItem()) {
        if (!i->objectName().isEmpty())
            path.prepend(i->objectName());
    }
    return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(item->metaObject()->className()),
                                         path.join(QLatin1Char('/')));
}

// What the tree says of the item: the names, descriptions and values of the nodes on it or
// holding it.
QString heardOf(const QList<AccessibleNode> &tree, const QQuickItem *item)
{
    QString heard;
    for (const AccessibleNode &node : tree) {
        if (node.item && isAncestor(node.item, item))
            heard += QLatin1Char('\n') + node.name + QLatin1Char('\n') + node.description +
                     QLatin1Char('\n') + node.value;
    }
    return AccessibleTree::plain(heard);
}

// Hidden on purpose: it, or an item holding it inside the page, has an accessible face that the
// tree leaves out (Accessible.ignored).
bool hiddenOnPurpose(const QList<AccessibleNode> &tree, QQuickItem *item, const QQuickItem *page)
{
    for (QQuickItem *i = item; i && i != page; i = i->parentItem()) {
        if (!QAccessible::queryAccessibleInterface(i))
            continue;
        const bool inTree =
            std::any_of(tree.begin(), tree.end(), [i](const AccessibleNode &node) { return node.item == i; });
        if (!inTree)
            return true;
    }
    return false;
}

// Whether a signal has a receiver (a QML handler counts). QObject keeps the question protected;
// a pointer to it taken through a subclass asks any object without a cast.
struct SignalPeek : QObject {
    static bool connected(const QObject *object, const char *signature)
    {
        const int index = object->metaObject()->indexOfSignal(signature);
        bool (QObject::*isConnected)(const QMetaMethod &) const = &SignalPeek::isSignalConnected;
        return index >= 0 && (object->*isConnected)(object->metaObject()->method(index));
    }
};

// Something a person can press or type into: a control, an entry, a tap area with a handler.
bool takesInput(const QQuickItem *item)
{
    if (!item->isEnabled())
        return false;
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput") ||
        item->inherits("QQuickTextEdit"))
        return true;
    if (item->inherits("QQuickMouseArea"))
        return SignalPeek::connected(item, "clicked(QQuickMouseEvent*)") ||
               SignalPeek::connected(item, "pressed(QQuickMouseEvent*)");
    const QList<QObject *> handlers = item->findChildren<QObject *>(Qt::FindDirectChildrenOnly);
    return std::any_of(handlers.begin(), handlers.end(), [](QObject *h) {
        return h->inherits("QQuickTapHandler") && h->property("enabled").toBool() &&
               SignalPeek::connected(h, "tapped(QEventPoint,Qt::MouseButton)");
    });
}

// What a person could not hear of the page.
QStringList problems(const QList<AccessibleNode> &tree, QQuickItem *page, bool expectHeading)
{
    QStringList found;
    bool heading = false;
    for (const AccessibleNode &node : tree) {
        if (!node.item || !isAncestor(page, node.item))
            continue;
        if (node.actionable() && node.name.trimmed().isEmpty())
            found << QStringLiteral("control without a name: ") + node.describe();
        if (node.role == QAccessible::Heading) {
            heading = true;
            if (node.name.trimmed().isEmpty())
                found << QStringLiteral("heading without a name: ") + node.describe();
        }
        if (node.role == QAccessible::Graphic && node.name.trimmed().isEmpty())
            found << QStringLiteral("picture without a name: ") + node.describe();
        // The calendar's neighbour weeks, cut away by its pager at rest, are not reported as shown
        // (Qt tells only the window's edge; scrolled lists are left to it).
        for (const QQuickItem *clip = node.item->parentItem(); clip && clip != page;
             clip = clip->parentItem()) {
            if (clip->objectName() == QLatin1String("calendarPager") &&
                !clip->mapRectToScene(clip->boundingRect())
                     .intersects(node.item->mapRectToScene(node.item->boundingRect()))) {
                found << QStringLiteral("hidden week reported shown: ") + node.describe();
                break;
            }
        }
    }
    if (expectHeading && !heading)
        found << QStringLiteral("no heading");
    // The page itself is heard by its title when it takes the keyboard.
    const auto pageNode = std::find_if(tree.begin(), tree.end(),
                                       [page](const AccessibleNode &node) { return node.item == page; });
    if (pageNode == tree.end() || pageNode->name.trimmed().isEmpty())
        found << QStringLiteral("the page has no name");

    for (QQuickItem *item : allItems(page)) {
        if (!shown(item))
            continue;
        if (takesInput(item)) {
            // Heard by name: on itself or on what holds it, or it is a tap area around a named
            // control (a frame that puts the cursor in its entry).
            bool named = false;
            for (const AccessibleNode &node : tree) {
                if (node.item && !node.name.trimmed().isEmpty() &&
                    (isAncestor(node.item, item) || (node.actionable() && isAncestor(item, node.item)))) {
                    named = true;
                    break;
                }
            }
            if (!named && !hiddenOnPurpose(tree, item, page))
                found << QStringLiteral("input without a named control: ") + where(item);
        }
        if (item->inherits("QQuickText")) {
            const QString text = AccessibleTree::plain(item->property("text").toString());
            if (!text.isEmpty() && !hiddenOnPurpose(tree, item, page) &&
                !heardOf(tree, item).contains(text, Qt::CaseInsensitive))
                found << QStringLiteral("text not heard: \"%1\" at %2").arg(text, where(item));
        } else if ((item->inherits("QQuickImage") || item->inherits("orvane::RoundedImage")) &&
                   item->width() >= 40 && item->height() >= 40 &&
                   !item->property("source").toString().isEmpty()) {
            // A picture of meaning is named, on itself or by what holds it; a decorative one
            // is hidden on purpose (an accessible face that is ignored).
            if (!hiddenOnPurpose(tree, item, page) && heardOf(tree, item).isEmpty())
                found << QStringLiteral("picture neither named nor hidden: ") + where(item);
        }
    }
    return found;
}

// The objects a screen reader was told took focus, in order.
QList<QPointer<QObject>> &focusEvents()
{
    static QList<QPointer<QObject>> events;
    return events;
}

void recordFocus(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        focusEvents().append(event->object());
}

AccessibleNode nodeOf(QQuickWindow *window, const QQuickItem *item)
{
    const QList<AccessibleNode> tree = AccessibleTree::walk(window);
    for (const AccessibleNode &node : tree) {
        if (node.item == item)
            return node;
    }
    return {};
}

QList<AccessibleNode> nodesNamed(QQuickWindow *window, const char *objectName)
{
    QList<AccessibleNode> found;
    for (const AccessibleNode &node : AccessibleTree::walk(window)) {
        if (node.item && node.item->objectName() == QLatin1String(objectName))
            found << node;
    }
    return found;
}

// The item that has the keyboard.
QQuickItem *focusedItem(AppDriver &app)
{
    return app.window()->activeFocusItem();
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void screens_data();
    void screens();
    void dialogs_data();
    void dialogs();
    void passwordEntriesAreNamed();
    void switchAndTabsTellTheirState();
    void paymentChoicesAreOneRadioGroup();
    void focusFollowsPushAndBack();

private:
    QQmlApplicationEngine *m_engine = nullptr;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_stage = nullptr;
    orvane::Navigator *m_navigator = nullptr;
};

void TestAccessibility::initTestCase()
{
    orvane::initApplication();
    orvane::finishStartup(nullptr);
    AccessibleTree::activate();
    QVERIFY(QAccessible::isActive());

    const QSize size = desktop() ? QSize(1300, 900) : QSize(450, 900);
    m_engine = new QQmlApplicationEngine(this);
    orvane::setupEngine(*m_engine);
    m_engine->loadData(QStringLiteral("import QtQuick\nimport Orvane\n"
                                      "Window { width: %1; height: %2; visible: true; color: 'white'\n"
                                      "  Item { objectName: 'stage'; anchors.fill: parent\n"
                                      "    property alias navigator: nav\n"
                                      "    Navigator { id: nav; screenModule: \"Orvane\" } } }")
                           .arg(size.width())
                           .arg(size.height())
                           .toUtf8());
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_stage = m_window->findChild<QQuickItem *>(QStringLiteral("stage"));
    m_navigator = m_stage->property("navigator").value<orvane::Navigator *>();
    if (auto *context =
            m_engine->singletonInstance<orvane::ContextX *>(qmlTypeId("Orvane.Shared", 1, 0, "ContextX")))
        context->setSize(size.width(), size.height());
}

void TestAccessibility::cleanupTestCase()
{
    delete m_engine;
    m_engine = nullptr;
}

void TestAccessibility::screens_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("heading");
    // Texts a person must hear on some screens, in reading order.
    QTest::addColumn<QStringList>("heard");
    const QHash<QString, QStringList> heard{
        {QStringLiteral("AppointmentSuccessScreen"),
         {QStringLiteral("Appointment Booked"), QStringLiteral("Our specialists will provide you service"),
          QStringLiteral("Your service id is H568695")}},
        {QStringLiteral("AppointmentDetailsScreen"),
         {QStringLiteral("Appointment Id"), QStringLiteral("859685"),
          QStringLiteral("Appointment Date & Time"), QStringLiteral("13 Mar 1996, 10:30 PM"),
          QStringLiteral("Price Details"), QStringLiteral("$ 50")}},
        {QStringLiteral("VerifyScreen"),
         {QStringLiteral("Verified"), QStringLiteral("Your account verify successfully!")}},
    };
    // Pages without a title of their own: the splash, the introduction's slides, the camera,
    // the full-screen video and gallery, and the home shell's tabs (the shell's bar has it).
    const QStringList untitled{
        QStringLiteral("SplashScreen"),        QStringLiteral("IntroScreen"),
        QStringLiteral("CameraCaptureScreen"), QStringLiteral("HighlightVideoPlayerScreen"),
        QStringLiteral("StyleGalleryScreen"),  QStringLiteral("NotificationScreen"),
        QStringLiteral("SettingsScreen")};
    for (const QString &screen :
         QStringLiteral(ORVANE_SCREEN_TYPES).split(QLatin1Char(','), Qt::SkipEmptyParts))
        QTest::newRow(qPrintable(screen)) << screen << !untitled.contains(screen) << heard.value(screen);
}

void TestAccessibility::screens()
{
    QFETCH(QString, screen);
    QFETCH(bool, heading);
    QFETCH(QStringList, heard);
    if (screen == QLatin1String("HighlightVideoPlayerScreen"))
        QSKIP("the web player needs a display with OpenGL; its test runs under Xvfb");

    QQmlComponent component(m_engine);
    component.setData(QStringLiteral("import QtQuick\nimport Orvane\n%1 {}").arg(screen).toUtf8(),
                      QUrl(QStringLiteral("qrc:/a11y/%1.qml").arg(screen)));
    QVERIFY2(!component.isError(), qPrintable(component.errorString()));
    QVariantMap props = screenProperties(screen, m_stage);
    props.insert(QStringLiteral("navigator"), QVariant::fromValue(m_navigator));
    props.insert(QStringLiteral("width"), m_stage->width());
    props.insert(QStringLiteral("height"), m_stage->height());
    QQuickItem *page = qobject_cast<QQuickItem *>(component.createWithInitialProperties(props));
    QVERIFY2(page, qPrintable(component.errorString()));
    page->setParentItem(m_stage);
    // The page goes as the app lets pages go, from the event loop.
    auto release = qScopeGuard([page] {
        page->setParentItem(nullptr);
        page->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });

    // Settled: what loads after the first frame is in, and the tree holds still.
    QTRY_COMPARE(orvane::DeferredContent::pending(), 0);
    QString last;
    QList<AccessibleNode> tree;
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(100);
        tree = AccessibleTree::walk(m_window);
        const QString now = AccessibleTree::dump(tree);
        if (now == last)
            break;
        last = now;
    }
    QStringList found = problems(tree, page, heading);
    QString spoken;
    for (const AccessibleNode &node : tree)
        spoken += node.name + QLatin1Char('\n') + node.description + QLatin1Char('\n');
    qsizetype at = 0;
    for (const QString &phrase : heard) {
        const qsizetype next = spoken.indexOf(phrase, at);
        if (next < 0)
            found << QStringLiteral("not heard in order: \"%1\"").arg(phrase);
        else
            at = next + phrase.size();
    }
    if (!found.isEmpty() || qEnvironmentVariableIsSet("A11Y_DUMP"))
        qWarning().noquote() << "What the tree holds:\n" << last;
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestAccessibility::dialogs_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("logout") << "logoutDialog";
    QTest::newRow("cancel appointment") << "cancelDialog";
    QTest::newRow("remove picture") << "removeImageDialog";
}

// Each question is heard as a dialog: its title as name, its message as description, its two
// answers inside it, and the keyboard (so the screen reader) in it.
void TestAccessibility::dialogs()
{
    QFETCH(QString, dialog);
    AppDriver app;
    app.start();
    // The gallery's answer is faked: a test cannot answer a real file dialog.
    orvane::FakePickers::instance()->setEnabled(dialog == QLatin1String("removeImageDialog"));
    QVERIFY(!QTest::currentTestFailed());
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());

    if (dialog == QLatin1String("logoutDialog")) {
        app.click(app.find("barItem3"));
        QTRY_VERIFY(app.find("SettingsScreen"));
        app.click("logoutRow");
    } else if (dialog == QLatin1String("cancelDialog")) {
        app.click(app.find("barItem1"));
        QTRY_VERIFY(app.find("AppointmentScreen"));
        QQuickItem *card = app.findAll("currentCard").constFirst();
        app.click(app.find("menuButton", card));
        QTRY_VERIFY(card->property("menu").value<QObject *>()->property("opened").toBool());
        QTRY_VERIFY(app.find("menuCancel"));
        app.click("menuCancel");
    } else {
        app.reviewWithOnePicture();
        QVERIFY(!QTest::currentTestFailed());
        app.click("removeBadge");
    }
    QTRY_VERIFY(app.find(qPrintable(dialog)));
    QQuickItem *item = app.find(qPrintable(dialog));
    const AccessibleNode node = nodeOf(app.window(), item);
    QCOMPARE(node.role, QAccessible::Dialog);
    QCOMPARE(node.name, item->property("title").toString());
    QCOMPARE(node.description, item->property("message").toString());
    QVERIFY(!node.name.isEmpty() && !node.description.isEmpty());
    const QList<AccessibleNode> inside = AccessibleTree::under(AccessibleTree::walk(app.window()), item);
    QStringList answers;
    for (const AccessibleNode &n : inside) {
        if (n.role == QAccessible::Button)
            answers << n.name;
    }
    QCOMPARE(answers, (QStringList{item->property("negativeText").toString(),
                                   item->property("positiveText").toString()}));
    QTRY_VERIFY(focusedItem(app) && isAncestor(item, focusedItem(app)));
}

// The password entries say what they are for, and that they are password entries; what is
// typed is not their name.
void TestAccessibility::passwordEntriesAreNamed()
{
    AppDriver app;
    app.start();
    QVERIFY(!QTest::currentTestFailed());
    app.reachLogin();
    QVERIFY(!QTest::currentTestFailed());
    auto check = [&app](const char *name, const QString &label) {
        QQuickItem *entry = app.find(name);
        QVERIFY2(entry, name);
        const AccessibleNode node = nodeOf(app.window(), entry);
        QCOMPARE(node.role, QAccessible::EditableText);
        QCOMPARE(node.name, label);
        QVERIFY(node.state.passwordEdit);
    };
    check("entry_Password", QStringLiteral("Password"));
    app.click("entry_Password");
    app.type("secret");
    check("entry_Password", QStringLiteral("Password"));
    app.click("registerButton");
    QTRY_VERIFY(app.find("RegisterScreen") && app.settled());
    QQuickItem *page = app.find("RegisterScreen");
    int passwords = 0;
    for (const AccessibleNode &node : AccessibleTree::under(AccessibleTree::walk(app.window()), page)) {
        if (node.role == QAccessible::EditableText && node.state.passwordEdit) {
            ++passwords;
            QVERIFY2(node.name.contains(QStringLiteral("Password")), qPrintable(node.describe()));
        }
    }
    QVERIFY(passwords >= 1);
}

// The notifications switch is a check box that is heard on and off, and the tabs are page tabs
// with the shown one checked.
void TestAccessibility::switchAndTabsTellTheirState()
{
    AppDriver app;
    app.start();
    QVERIFY(!QTest::currentTestFailed());
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());

    // The tabs: page tabs, the shown one checked.
    QList<AccessibleNode> tabs;
    for (const AccessibleNode &node : AccessibleTree::walk(app.window())) {
        if (node.role == QAccessible::PageTab)
            tabs << node;
    }
    QCOMPARE(tabs.size(), 4);
    QVERIFY(tabs.at(0).state.checked && !tabs.at(3).state.checked);

    app.click(app.find("barItem3"));
    QTRY_VERIFY(app.find("SettingsScreen") && app.settled());
    QQuickItem *toggle = app.find("notificationsSwitch");
    AccessibleNode node = nodeOf(app.window(), toggle);
    QCOMPARE(node.role, QAccessible::CheckBox);
    QCOMPARE(node.name, QStringLiteral("Notifications"));
    QVERIFY(node.state.checkable);
    const bool was = node.state.checked;
    QCOMPARE(was, toggle->property("on").toBool());
    app.click(toggle);
    QTRY_COMPARE(nodeOf(app.window(), toggle).state.checked, !was);
    app.click(toggle);
    QTRY_COMPARE(nodeOf(app.window(), toggle).state.checked, was);
    QVERIFY(nodeOf(app.window(), toggle).state.checkable);
    for (const AccessibleNode &tab : AccessibleTree::walk(app.window())) {
        if (tab.role == QAccessible::PageTab)
            QCOMPARE(tab.state.checked, tab.name == QLatin1String("Settings"));
    }
}

// The payment options are radio buttons in one named group, none checked at first, and a tap
// moves the check. From a specialist of the first dashboard, as a person books.
void TestAccessibility::paymentChoicesAreOneRadioGroup()
{
    AppDriver app;
    app.start();
    QVERIFY(!QTest::currentTestFailed());
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY(app.find("specialistCard"));
    app.click("specialistCard");
    QTRY_VERIFY(app.find("SpecialistDetailsScreen") && app.settled());
    app.click("bookAppointment");
    QTRY_VERIFY(app.find("BookAppointmentScreen") && app.settled());
    QQuickItem *form = app.find("BookAppointmentScreen");
    QQuickItem *day = nullptr;
    for (QQuickItem *d : app.findAll("calendarDay", form)) {
        if (d->isEnabled() && d->property("day").toDate() > QDate::currentDate() &&
            d->property("day").toDate().dayOfWeek() != 7) {
            day = d;
            break;
        }
    }
    if (day) {
        app.click(day);
        app.click(app.findAll("timeSlot", form).at(2));
    }
    app.click(app.find("formAction", form));
    if (!app.find("PaymentScreen"))
        QSKIP("no open day left in the shown week to book");
    QTRY_VERIFY(app.find("PaymentScreen") && app.settled());
    app.click("proceedToPay");
    QTRY_VERIFY(app.find("SelectPaymentScreen") && app.settled());
    QQuickItem *group = app.find("paymentOptions");
    const AccessibleNode groupNode = nodeOf(app.window(), group);
    QCOMPARE(groupNode.role, QAccessible::Grouping);
    QCOMPARE(groupNode.name, QStringLiteral("Choose Payment Option"));
    auto radios = [&app, group] {
        QList<AccessibleNode> found;
        for (const AccessibleNode &n : AccessibleTree::under(AccessibleTree::walk(app.window()), group)) {
            if (n.role == QAccessible::RadioButton)
                found << n;
        }
        return found;
    };
    QCOMPARE(radios().size(), 3);
    auto checkedNames = [&radios] {
        QStringList names;
        for (const AccessibleNode &n : radios()) {
            if (n.state.checked)
                names << n.name;
        }
        return names;
    };
    QVERIFY(checkedNames().isEmpty()); // nothing is chosen yet
    app.click(app.findAll("paymentOption").at(1));
    QTRY_COMPARE(checkedNames(), QStringList{QStringLiteral("Razorpay")});
    app.click(app.findAll("paymentOption").at(2));
    QTRY_COMPARE(checkedNames(), QStringList{QStringLiteral("Cash On Salon (COS)")});
}

// After a push the keyboard, so a screen reader, is on the new page; after back it returns to
// the control that opened it.
void TestAccessibility::focusFollowsPushAndBack()
{
    AppDriver app;
    app.start();
    QVERIFY(!QTest::currentTestFailed());
    app.reachHome();
    QVERIFY(!QTest::currentTestFailed());
    QQuickItem *home = app.find("HomeScreen");
    QAccessible::installUpdateHandler(recordFocus);
    auto cleanup = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });
    focusEvents().clear();

    // By mouse: the new page takes the keyboard.
    app.click("specialistCard");
    QTRY_VERIFY(app.find("SpecialistDetailsScreen") && app.settled());
    QQuickItem *details = app.find("SpecialistDetailsScreen");
    QTRY_VERIFY2(focusedItem(app) && isAncestor(details, focusedItem(app)),
                 qPrintable(focusedItem(app) ? where(focusedItem(app)) : QStringLiteral("nothing")));
    // What the screen reader was last told took focus is on the new page and has a name.
    auto lastFocusHeard = [&app]() -> QString {
        QObject *last = focusEvents().isEmpty() ? nullptr : focusEvents().constLast().data();
        auto *item = qobject_cast<QQuickItem *>(last);
        if (!item)
            return {};
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        return iface ? iface->text(QAccessible::Name) : QString();
    };
    QTRY_VERIFY(!focusEvents().isEmpty() &&
                isAncestor(details, qobject_cast<QQuickItem *>(focusEvents().constLast().data())));
    QCOMPARE(lastFocusHeard(), QStringLiteral("Nils Varrow"));
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("SpecialistDetailsScreen") && app.settled());
    QTRY_VERIFY(focusedItem(app) && isAncestor(home, focusedItem(app)));

    // By keyboard: Tab to a card, Return; back returns to that card.
    QQuickItem *card = nullptr;
    for (int i = 0; i < 60 && !card; ++i) {
        QTest::keyClick(app.window(), Qt::Key_Tab);
        QQuickItem *f = focusedItem(app);
        for (QQuickItem *p = f; p; p = p->parentItem()) {
            if (p->objectName() == QLatin1String("specialistCard")) {
                card = f;
                break;
            }
        }
    }
    QVERIFY(card);
    QTest::keyClick(app.window(), Qt::Key_Return);
    QTRY_VERIFY(app.find("SpecialistDetailsScreen") && app.settled());
    details = app.find("SpecialistDetailsScreen");
    QTRY_VERIFY(focusedItem(app) && isAncestor(details, focusedItem(app)));
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.find("SpecialistDetailsScreen") && app.settled());
    QTRY_COMPARE(focusedItem(app), card);
    QTRY_COMPARE(qobject_cast<QQuickItem *>(focusEvents().constLast().data()), card);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
