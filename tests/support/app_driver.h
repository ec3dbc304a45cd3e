#pragma once

#include <QList>
#include <QQmlApplicationEngine>
#include <QSize>
#include <QString>

#include <memory>

class QQuickItem;
class QQuickWindow;

namespace orvane {
class Navigator;
}

// Drives the real app root the way a person does, for the end-to-end journeys: finds shown
// items by object name, scrolls them into view and clicks them, types, and walks the
// start-up road. Failures are reported through QtTest, so call its void steps with
// QVERIFY-style early returns in mind: check QTest::currentTestFailed() where it matters.
class AppDriver {
public:
    AppDriver();
    ~AppDriver();
    AppDriver(const AppDriver &) = delete;
    AppDriver &operator=(const AppDriver &) = delete;

    // Loads the app root, gives its window the size asked for (if any) and waits for it to
    // show. Call once per test function.
    void start(QSize size = {});
    void stop();

    [[nodiscard]] QQmlApplicationEngine *engine() const { return m_engine.get(); }
    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    [[nodiscard]] orvane::Navigator *nav() const { return m_nav; }

    // Shown (visible, not transparent) items of that name, breadth first.
    [[nodiscard]] QList<QQuickItem *> findAll(const char *name, QQuickItem *from = nullptr) const;
    [[nodiscard]] QQuickItem *find(const char *name, QQuickItem *from = nullptr) const;

    // Scrolls the vertical page that holds the item until the item is in view.
    static void bringIntoView(QQuickItem *item);
    void click(QQuickItem *item);
    void click(const char *name, QQuickItem *from = nullptr);
    void type(const char *text);

    // With ORVANE_SHOT_DIR set, saves what the window shows, once its pictures have faded in,
    // as <name>_<layout>.png there.
    void shot(const char *name) const;

    // The top page has arrived and nothing is still leaving.
    [[nodiscard]] bool settled() const;
    // Lets what the last steps let go actually go: deferred deletes, picture decodes and other
    // background work finished, the script heap collected. For counting what is left.
    void drain();

    // Start-up through the splash and the introduction to the login page.
    void reachLogin();
    // reachLogin(), then "Login" to the home shell's dashboard.
    void reachHome();
    // From the home shell: the first past appointment's review page with one picture added
    // through the gallery, whose answer is faked (a test cannot answer a real file dialog:
    // FakePickers must be on). Check QTest::currentTestFailed() after it.
    void reviewWithOnePicture();

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    orvane::Navigator *m_nav = nullptr;
};
