import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: stage
    width: 450
    height: 900

    PageHarness {
        id: t
        name: "AccountPages"

        function hints(page: Item): list<string> {
            const names = [];
            for (const label of ["Name", "Email", "Password", "Mobile No.", "New Password", "Confirm Password"]) {
                const hint = findChild(page, "hint_" + label);
                if (hint)
                    names.push(hint.text);
            }
            return names;
        }

        function test_texts_data() {
            return [
                { tag: "register", screen: "RegisterScreen", title: "Register",
                  hints: ["Enter name", "Enter email address", "Enter password", "Enter mobile No."],
                  hidden: ["Password"], button: "registerButton", label: "Register" },
                { tag: "forgot password", screen: "ForgotPasswordScreen", title: "Forgot Password",
                  hints: ["Enter email address"], hidden: [], button: "sendButton", label: "Send" },
                { tag: "change password", screen: "ChangePasswordScreen", title: "Change Password",
                  hints: ["Enter New Password", "Enter Confirm Password"],
                  hidden: ["New Password", "Confirm Password"], button: "changePasswordButton",
                  label: "Change Password" },
            ];
        }

        function test_texts(data) {
            const page = t.openAbove(data.screen, RouteKind.SlideRight);
            compare(findChild(page, "accountTitle").text, data.title);
            verify(findChild(page, "accountTitle").font.underline);
            compare(t.hints(page), data.hints);
            compare(findChild(page, data.button).text, data.label);
            for (const label of ["Name", "Email", "Mobile No."]) {
                const entry = findChild(page, "entry_" + label);
                if (entry)
                    compare(entry.echoMode, TextInput.Normal);
            }
            // Hidden entries stay hidden when their eye is tapped.
            for (const label of data.hidden) {
                const entry = findChild(page, "entry_" + label);
                compare(entry.echoMode, TextInput.Password);
                mouseClick(entry.parent, entry.parent.width - 28, entry.parent.height / 2);
                compare(entry.echoMode, TextInput.Password);
            }
        }

        function test_explanations() {
            let page = t.openAbove("ForgotPasswordScreen", RouteKind.SlideRight);
            compare(findChild(page, "forgotExplanation").text,
                    "Enter your email. So, we can help you to recover your password");
            page = t.openAbove("ChangePasswordScreen", RouteKind.SlideRight);
            compare(findChild(page, "changePasswordExplanation").text, "Enter your new password and confirm it");
        }

        // The space under the title differs from page to page.
        function test_spaceBelowTitle_data() {
            return [
                { tag: "forgot password", screen: "ForgotPasswordScreen", next: "forgotExplanation", space: 0 },
                { tag: "change password", screen: "ChangePasswordScreen", next: "changePasswordExplanation", space: 16 },
                { tag: "code", screen: "VerifyOtpScreen", next: "verifyExplanation", space: 32 },
            ];
        }

        function test_spaceBelowTitle(data) {
            const page = t.openAbove(data.screen, RouteKind.SlideRight);
            const title = findChild(page, "accountTitle");
            const titleBottom = title.mapToItem(page, 0, title.height).y;
            compare(findChild(page, data.next).mapToItem(page, 0, 0).y - titleBottom, data.space);
        }

        // On the recovery page the entry box is inset 16 all round, and the button keeps its
        // own margin of 16 and 16 more above it.
        function test_forgotPasswordInsets() {
            const page = t.openAbove("ForgotPasswordScreen", RouteKind.SlideRight);
            const box = findChild(page, "entry_Email").parent;
            const boxTop = box.mapToItem(page, 0, 0);
            compare(boxTop.x, 16);
            compare(box.width, page.width - 32);
            const send = findChild(page, "sendButton");
            const sendTop = send.mapToItem(page, 0, 0);
            compare(sendTop.y - (boxTop.y + box.height), 16 + 16 + 16);
            compare(sendTop.x, 16);
            compare(send.width, page.width - 32);
        }

        function test_actionsThatDoNothing_data() {
            return [
                { tag: "send", screen: "ForgotPasswordScreen", button: "sendButton", typed: "Email" },
                { tag: "change password, empty", screen: "ChangePasswordScreen", button: "changePasswordButton", typed: "" },
                { tag: "change password, typed", screen: "ChangePasswordScreen", button: "changePasswordButton", typed: "New Password" },
            ];
        }

        function test_actionsThatDoNothing(data) {
            const page = t.openAbove(data.screen, RouteKind.SlideRight);
            if (data.typed.length > 0) {
                findChild(page, "entry_" + data.typed).forceActiveFocus();
                keyClick("x");
            }
            mouseClick(findChild(page, data.button));
            keyClick(Qt.Key_Return);
            wait(400);
            compare(t.nav.count, 2);
            compare(t.topPage(), page);
            compare(page.snackBar === undefined || page.snackBar === null, true);
        }

        function test_acceptanceStaysTicked() {
            const page = t.openAbove("RegisterScreen", RouteKind.SlideRight);
            const row = findChild(page, "acceptanceRow");
            const box = findChild(page, "acceptanceBox");
            compare(findChild(page, "acceptanceText").text, "I accept app privacy & policy rules.");
            verify(findChild(page, "acceptanceText").font.underline);
            verify(box.checked);
            mouseClick(box);
            verify(box.checked);
            mouseClick(row, row.width - 20, row.height / 2);
            verify(box.checked);
            row.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            verify(box.checked);
            verify(row.Accessible.checked);
        }

        function test_registerWithEmptyEntriesGoesOn() {
            const page = t.openAbove("RegisterScreen", RouteKind.SlideRight);
            mouseClick(findChild(page, "registerButton"));
            t.settle();
            compare(t.topPage().objectName, "VerifyOtpScreen");
            compare(t.topKind(), RouteKind.SlideRight);
            compare(t.nav.count, 3);
        }

        function test_returnInMobileRegisters() {
            const page = t.openAbove("RegisterScreen", RouteKind.SlideRight);
            findChild(page, "entry_Mobile No.").forceActiveFocus();
            keyClick("5");
            keyClick(Qt.Key_Return);
            t.settle();
            compare(t.topPage().objectName, "VerifyOtpScreen");
        }

        // Login, Register, Login, Register: four pages above the one below, popped one by one.
        function test_loginAndRegisterStack() {
            const login = t.openAbove("LoginScreen", RouteKind.SlideRight);
            mouseClick(findChild(login, "registerButton"));
            t.settle();
            const register = t.topPage();
            compare(register.objectName, "RegisterScreen");
            compare(t.topKind(), RouteKind.SlideRight);
            mouseClick(findChild(register, "loginLinkButton"));
            t.settle();
            compare(t.topPage().objectName, "LoginScreen");
            verify(t.topPage() !== login);
            compare(t.topKind(), RouteKind.SlideLeft);
            mouseClick(findChild(t.topPage(), "registerButton"));
            t.settle();
            compare(t.topPage().objectName, "RegisterScreen");
            compare(t.nav.count, 5);
            const names = ["RegisterScreen", "LoginScreen", "RegisterScreen", "LoginScreen", "below"];
            for (let i = 1; i < names.length; ++i) {
                keyClick(Qt.Key_Escape);
                t.settle();
                compare(t.nav.count, 5 - i);
                compare(t.topPage().objectName, names[i]);
            }
            compare(t.topPage(), findChild(t.root, "below"));
        }

        function test_registerTabOrder() {
            const page = t.openAbove("RegisterScreen", RouteKind.SlideRight);
            t.checkTabOrder(page, ["toolbarBackTap", "entry_Name", "entry_Email", "entry_Password",
                                   "entry_Mobile No.", "acceptanceRow", "registerButton", "loginLinkButton"]);
            // The entry reached by Tab shows the ring.
            findChild(page, "entry_Email").forceActiveFocus(Qt.TabFocusReason);
            verify(findChild(findChild(page, "entry_Email").parent, "focusRing").visible);
        }

        function test_otherTabOrders_data() {
            return [
                { tag: "forgot password", screen: "ForgotPasswordScreen",
                  order: ["toolbarBackTap", "entry_Email", "sendButton"] },
                { tag: "change password", screen: "ChangePasswordScreen",
                  order: ["toolbarBackTap", "entry_New Password", "entry_Confirm Password", "changePasswordButton"] },
            ];
        }

        function test_otherTabOrders(data) {
            const page = t.openAbove(data.screen, RouteKind.SlideRight);
            t.checkTabOrder(page, data.order);
        }

        function test_escapeInEntryGoesBack_data() {
            return [
                { tag: "register", screen: "RegisterScreen", entry: "entry_Name" },
                { tag: "forgot password", screen: "ForgotPasswordScreen", entry: "entry_Email" },
                { tag: "change password", screen: "ChangePasswordScreen", entry: "entry_Confirm Password" },
            ];
        }

        function test_escapeInEntryGoesBack(data) {
            const page = t.openAbove(data.screen, RouteKind.SlideRight);
            findChild(page, data.entry).forceActiveFocus();
            keyClick("a");
            keyClick(Qt.Key_Escape);
            t.settle();
            compare(t.nav.count, 1);
            compare(t.topPage().objectName, "below");
        }
    }
}
