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
        name: "Verify"

        property Item page
        property CodeEntryController code
        property Item input

        function init() {
            t.page = t.openAbove("VerifyOtpScreen", RouteKind.SlideRight);
            t.code = t.page.code;
            t.input = findChild(t.page, "codeInput");
        }

        function box(i: int): Item {
            return findChild(t.page, "codeBox" + i);
        }

        function test_texts() {
            compare(findChild(t.page, "accountTitle").text, "Verify Account");
            compare(findChild(t.page, "verifyExplanation").text, "Enter your 6-digit code which is sent to your email");
            compare(findChild(t.page, "verifyButton").text, "Verify");
            compare(findChild(t.page, "resendLink").text, " Resend OTP");
        }

        function test_boxGeometry() {
            const entry = findChild(t.page, "codeEntry");
            compare(entry.width, 370);
            compare(entry.height, 64);
            compare(t.input.width, 354);
            compare(t.input.height, 64);
            // Centred on the page.
            compare(entry.mapToItem(t.page, 0, 0).x, (t.page.width - 370) / 2);
            for (let i = 0; i < 6; ++i) {
                compare(t.box(i).width, 55);
                compare(t.box(i).height, 64);
                compare(t.box(i).radius, 12);
                compare(t.box(i).border.width, 2);
                if (i > 0)
                    compare(t.box(i).x - (t.box(i - 1).x + 55), 8);
            }
        }

        function test_focusedOnArrival() {
            verify(t.input.activeFocus);
        }

        function test_typedDigitsOnly() {
            keyClick(Qt.Key_1);
            keyClick(Qt.Key_A);
            keyClick("b");
            keyClick(Qt.Key_2);
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Minus);
            compare(t.code.code, "12");
            compare(findChild(t.box(0), "codeDigit").text, "1");
            compare(findChild(t.box(1), "codeDigit").text, "2");
            compare(findChild(t.box(2), "codeDigit").text, "");
        }

        function test_insertedMixKeepsSixDigits() {
            t.input.insert(0, "12ab34567");
            compare(t.code.code, "123456");
            compare(t.input.text, "123456");
        }

        function test_seventhDigitRefused() {
            for (const key of [Qt.Key_9, Qt.Key_8, Qt.Key_7, Qt.Key_6, Qt.Key_5, Qt.Key_4])
                keyClick(key);
            compare(t.code.code, "987654");
            // The sixth digit gave the focus away; a tap on the boxes brings it back.
            verify(!t.input.activeFocus);
            mouseClick(findChild(t.page, "codeBoxes"));
            verify(t.input.activeFocus);
            keyClick(Qt.Key_3);
            compare(t.code.code, "987654");
            compare(t.input.text, "987654");
        }

        // Whatever moves the caret or selects, digits only go on at the end: a full code keeps
        // its six, a short one grows at its end.
        function test_caretAndSelectionKeys_data() {
            const full = "912345";
            return [
                { tag: "Home on a full code", typed: full, keys: [[Qt.Key_Home, Qt.NoModifier]], code: full },
                { tag: "Ctrl+A on a full code", typed: full, keys: [[Qt.Key_A, Qt.ControlModifier]], code: full },
                { tag: "Left Left on a full code", typed: full,
                  keys: [[Qt.Key_Left, Qt.NoModifier], [Qt.Key_Left, Qt.NoModifier]], code: full },
                { tag: "Shift+Home on a full code", typed: full, keys: [[Qt.Key_Home, Qt.ShiftModifier]], code: full },
                { tag: "Home on a short code", typed: "123", keys: [[Qt.Key_Home, Qt.NoModifier]], code: "1237" },
                { tag: "Ctrl+A on a short code", typed: "123", keys: [[Qt.Key_A, Qt.ControlModifier]], code: "1237" },
                { tag: "Shift+Left on a short code", typed: "123", keys: [[Qt.Key_Left, Qt.ShiftModifier]], code: "1237" },
            ];
        }

        function test_caretAndSelectionKeys(data) {
            t.input.insert(0, data.typed);
            t.input.forceActiveFocus();
            for (const k of data.keys)
                keyClick(k[0], k[1]);
            compare(t.input.selectedText, "");
            compare(t.input.cursorPosition, t.input.length);
            keyClick(Qt.Key_7);
            compare(t.code.code, data.code);
            compare(t.input.text, data.code);
        }

        function test_colours_data() {
            const P = "p", W = "w";
            return [
                { tag: "focused, empty", digits: "", focused: true, looks: "pwwwww" },
                { tag: "focused, two digits", digits: "12", focused: true, looks: "pppwww" },
                { tag: "focused, five digits", digits: "12345", focused: true, looks: "pppppp" },
                { tag: "unfocused, empty", digits: "", focused: false, looks: "wwwwww" },
                { tag: "unfocused, two digits", digits: "12", focused: false, looks: "ppwwww" },
                { tag: "all six, focus given up", digits: "123456", focused: false, looks: "pppppp" },
            ];
        }

        function test_colours(data) {
            t.input.insert(0, data.digits);
            if (!data.focused)
                t.input.focus = false;
            compare(t.input.activeFocus, data.focused);
            for (let i = 0; i < 6; ++i) {
                const b = t.box(i);
                if (data.looks[i] === "p") {
                    compare(Qt.colorEqual(b.color, Style.colorPrimary), true, "fill of box " + i);
                    compare(Qt.colorEqual(b.border.color, Style.colorPrimary), true, "frame of box " + i);
                } else {
                    compare(Qt.colorEqual(b.color, Style.white), true, "fill of box " + i);
                    compare(Qt.colorEqual(b.border.color, Style.colorAccent), true, "frame of box " + i);
                }
            }
        }

        function test_newDigitScalesIn() {
            keyClick(Qt.Key_4);
            const digit = findChild(t.box(0), "codeDigit");
            verify(digit.scale < 1);
            tryCompare(digit, "scale", 1, 10000);
            // An older digit does not scale again.
            keyClick(Qt.Key_2);
            compare(digit.scale, 1);
        }

        function test_verifyWithEmptyCodeShowsSuccess() {
            mouseClick(findChild(t.page, "verifyButton"));
            t.settle();
            compare(t.topPage().objectName, "VerifyScreen");
            compare(t.topKind(), RouteKind.SlideRight);
        }

        function test_returnInEntryVerifies() {
            keyClick(Qt.Key_5);
            keyClick(Qt.Key_Return);
            t.settle();
            compare(t.topPage().objectName, "VerifyScreen");
        }

        function test_resendDoesNothing() {
            keyClick(Qt.Key_5);
            mouseClick(findChild(t.page, "resendButton"));
            wait(50);
            compare(t.nav.count, 2);
            compare(t.code.code, "5");
        }

        // The arrow grows for 2 s and then vanishes at once: it never fades out gradually.
        function test_pulseIsSawTooth() {
            const button = findChild(t.page, "verifyButton");
            let previous = button.arrowOpacity;
            let drops = 0;
            let peak = 0;
            for (let i = 0; i < 60; ++i) {
                wait(40);
                const now = button.arrowOpacity;
                peak = Math.max(peak, now);
                if (now < previous - 0.001) {
                    // A fall is a reset from near the top to near nothing.
                    verify(previous > 0.5 && now < 0.2, "fell from " + previous + " to " + now);
                    ++drops;
                }
                previous = now;
            }
            verify(peak > 0.6);
            verify(drops >= 1);
        }

        function test_tabOrder() {
            t.checkTabOrder(t.page, ["toolbarBackTap", "codeInput", "verifyButton", "resendButton"]);
        }

        function test_escapeGoesBack() {
            verify(t.input.activeFocus);
            keyClick(Qt.Key_Escape);
            t.settle();
            compare(t.nav.count, 1);
            compare(t.topPage().objectName, "below");
        }

        // The success page and its jump.

        function test_successCard() {
            t.nav.push(t.nav.componentFor("VerifyScreen"), {}, RouteKind.FadeThrough);
            const success = t.topPage();
            compare(findChild(success, "verifiedTitle").text, "Verified");
            compare(findChild(success, "verifiedTitle").font.pixelSize, 30);
            compare(findChild(success, "verifiedMessage").text, "Your account verify successfully!");
            compare(findChild(success, "verifiedMessage").font.pixelSize, 20);
            const card = findChild(success, "verifiedCard");
            compare(card.height, 265);
            compare(card.width, success.width - 64);
            // The check mark fades in along ease-in: slow at first, whole by the end.
            const check = findChild(success, "checkMark");
            verify(check.opacity < 0.2);
            tryVerify(() => success.progress >= 0.5, 10000);
            verify(check.opacity < 0.5);
            tryCompare(check, "opacity", 1, 10000);
        }

        function test_jumpsToHomeOnceAfterTwoSeconds() {
            keyClick(Qt.Key_7);
            const started = Date.now();
            mouseClick(findChild(t.page, "verifyButton"));
            tryVerify(() => findChild(t.root, "HomeScreen") !== null, 20000);
            // Measured from before the tap, so a busy machine can only make it longer.
            const elapsed = Date.now() - started;
            verify(elapsed >= 1900, "after " + elapsed + " ms");
            t.settle();
            compare(t.nav.count, 1);
            compare(t.topPage().objectName, "HomeScreen");
            compare(findChild(t.root, "VerifyOtpScreen"), null);
            compare(findChild(t.root, "below"), null);
            const home = t.topPage();
            wait(2500);
            compare(t.nav.count, 1);
            compare(t.topPage(), home);
            // Back on the home shell leaves the app.
            verify(!t.nav.back());
        }

        function test_earlyBackCancelsTheJump_data() {
            // Milliseconds from "Verify" to the back tap.
            return [{ tag: "back at once", after: 400 }, { tag: "back just before the jump", after: 1700 }];
        }

        function test_earlyBackCancelsTheJump(data) {
            keyClick(Qt.Key_7);
            const started = Date.now();
            mouseClick(findChild(t.page, "verifyButton"));
            t.settle();
            const success = t.topPage();
            compare(success.objectName, "VerifyScreen");
            wait(Math.max(0, data.after - (Date.now() - started)));
            // A busy machine can hold the test past the jump; the row then proves nothing.
            if (Date.now() - started >= 1900)
                skip("the machine was too busy to tap back before the jump");
            mouseClick(findChild(success, "toolbarBackTap"));
            wait(3000);
            compare(findChild(t.root, "HomeScreen"), null);
            compare(t.nav.count, 2);
            compare(t.topPage(), t.page);
            // The code typed before is still there, and the entry has the keyboard again.
            compare(t.code.code, "7");
            verify(t.input.activeFocus);
        }
    }
}
