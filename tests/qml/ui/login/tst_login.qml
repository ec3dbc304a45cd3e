import QtQuick
import QtTest
import Orvane

Item {
    id: stage
    width: 450
    height: 900

    TestCase {
        id: testCase
        name: "Login"
        when: windowShown
        width: 450
        height: 900

        Component { id: rootComponent; AppRoot { width: 450; height: 900; pushInitialRoute: false } }
        Component { id: introComponent; AppPage { objectName: "below" } }
        Component { id: loginComponent; LoginScreen {} }

        property AppRoot root
        property LoginScreen login

        function init() {
            root = createTemporaryObject(rootComponent, stage);
            root.navigator.push(introComponent, {}, RouteKind.FadeThrough);
            root.navigator.push(loginComponent, {}, RouteKind.FadeThrough);
            login = findChild(root, "LoginScreen");
            tryVerify(() => root.navigator.phaseOf(root.navigator.topRouteId) === Navigator.Active);
        }

        function test_texts() {
            compare(findChild(login, "accountTitle").text, "Login");
            verify(findChild(login, "accountTitle").font.underline);
            compare(findChild(login, "hint_Email").text, "Enter email address");
            compare(findChild(login, "hint_Password").text, "Enter password");
            compare(findChild(login, "forgotPassword").text, "Forgot password?");
            compare(findChild(login, "registerLink").text, " Register");
            compare(findChild(login, "loginButton").text, "Login");
        }

        function test_passwordHiddenAndEyeInert() {
            const password = findChild(login, "entry_Password");
            compare(password.echoMode, TextInput.Password);
            mouseClick(password.parent, password.parent.width - 28, password.parent.height / 2);
            compare(password.echoMode, TextInput.Password);
        }

        function test_loginWithEmptyEntriesMakesHomeTheOnlyPage() {
            mouseClick(findChild(login, "loginButton"));
            tryVerify(() => findChild(root, "HomeScreen") !== null);
            tryCompare(root.navigator, "count", 1);
            compare(findChild(root, "LoginScreen"), null);
            compare(findChild(root, "below"), null);
            verify(!root.navigator.back());
        }

        // Tab walks the page in reading order, Shift+Tab walks back.
        function test_tabOrder() {
            const order = ["toolbarBackTap", "entry_Email", "entry_Password", "forgotPasswordButton",
                           "loginButton", "registerButton"];
            findChild(login, order[0]).forceActiveFocus(Qt.TabFocusReason);
            for (let i = 1; i < order.length; ++i) {
                keyClick(Qt.Key_Tab);
                compare(login.Window.activeFocusItem.objectName, order[i]);
            }
            keyClick(Qt.Key_Backtab);
            compare(login.Window.activeFocusItem.objectName, order[order.length - 2]);
            // The focused control shows it.
            verify(findChild(findChild(login, "loginButton"), "focusRing").visible);
        }

        function test_links_data() {
            return [
                { tag: "forgot password", link: "forgotPasswordButton", page: "ForgotPasswordScreen" },
                { tag: "register", link: "registerButton", page: "RegisterScreen" },
            ];
        }

        // Each link opens its page above, and back shows the login page as it was.
        function test_links(data) {
            const email = findChild(login, "entry_Email");
            email.forceActiveFocus();
            keyClick("a");
            mouseClick(findChild(login, data.link));
            tryVerify(() => findChild(root, data.page) !== null);
            tryCompare(root.navigator, "count", 3);
            tryVerify(() => root.navigator.phaseOf(root.navigator.topRouteId) === Navigator.Active);
            keyClick(Qt.Key_Escape);
            tryCompare(root.navigator, "count", 2);
            compare(findChild(root, "LoginScreen"), login);
            compare(email.text, "a");
        }

        function test_returnInPasswordLogsIn() {
            findChild(login, "entry_Password").forceActiveFocus();
            keyClick("x");
            keyClick(Qt.Key_Return);
            tryVerify(() => findChild(root, "HomeScreen") !== null);
            tryCompare(root.navigator, "count", 1);
        }

        function test_entryReachedByTabShowsRing() {
            const password = findChild(login, "entry_Password");
            const ring = findChild(password.parent, "focusRing");
            password.forceActiveFocus(Qt.MouseFocusReason);
            verify(!ring.visible);
            findChild(login, "entry_Email").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Tab);
            verify(password.activeFocus);
            verify(ring.visible);
        }

        function test_backButtonReturnsBelow() {
            mouseClick(findChild(login, "toolbarBackTap"));
            tryCompare(root.navigator, "count", 1);
            verify(findChild(root, "below"));
        }
}
}
