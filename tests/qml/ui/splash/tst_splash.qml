import QtQuick
import QtTest
import Orvane

Item {
    id: stage
    width: 450
    height: 900

    TestCase {
        id: testCase
        name: "Splash"
        when: windowShown
        width: 450
        height: 900

        Component { id: rootComponent; AppRoot { width: 450; height: 900 } }
        Component { id: splashComponent; SplashScreen {} }
        Component { id: otherPage; AppPage { objectName: "other" } }

        function test_showsLogoAndSpinnerThenIntroductionAfterThreeSeconds() {
            // Measured from before the splash exists, so a busy machine can only make it longer.
            const started = Date.now();
            const root = createTemporaryObject(rootComponent, stage);
            const splash = findChild(root, "SplashScreen");
            verify(findChild(splash, "splashLogo"));
            compare(findChild(splash, "splashLogo").height, 150);
            compare(findChild(splash, "splashLogo").y, 180);
            const timer = findChild(splash, "splashTimer");
            compare(timer.interval, 3000);
            verify(!timer.repeat);
            tryVerify(() => findChild(root, "IntroScreen") !== null, 20000);
            verify(Date.now() - started >= 2800);
            // The introduction slides in from the left edge.
            const host = findChild(root, "IntroScreen").parent;
            tryVerify(() => host.x < 0 || root.navigator.count === 1, 10000);
            // Then the splash screen is gone from the stack: back leaves the app.
            tryCompare(root.navigator, "count", 1);
            compare(findChild(root, "SplashScreen"), null);
            const spy = createTemporaryObject(spyComponent, stage, { target: root.navigator, signalName: "exitRequested" });
            verify(!root.navigator.back());
            compare(spy.count, 1);
        }

        Component { id: spyComponent; SignalSpy {} }

        function test_nothingHappensWhenSplashIsNoLongerShown() {
            const root = createTemporaryObject(rootComponent, stage, { pushInitialRoute: false });
            const nav = root.navigator;
            nav.push(splashComponent, {}, RouteKind.FadeThrough);
            const over = nav.push(otherPage, {}, RouteKind.FadeThrough);
            tryVerify(() => nav.phaseOf(over) === Navigator.Active);
            const timer = findChild(findChild(root, "SplashScreen"), "splashTimer");
            timer.triggered();
            compare(nav.count, 2);
            compare(findChild(root, "IntroScreen"), null);
        }
}
}
