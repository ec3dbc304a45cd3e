import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: window
    width: 1300
    height: 900

    readonly property string review: "The Exclusive Unisex Salon in your town acquainted with world-class tools and professionals for stunning looks and absolute luxury."

    Component {
        id: readMoreComponent
        ReadMoreText {
            content: window.review
            textStyle: Style.mediumTextStyle
            textColor: Style.colorAccent
            colorClickableText: Style.colorPrimary
        }
    }

    PageHarness {
        name: "ReadMoreText"
        when: windowShown

        function make(width, properties) {
            const props = Object.assign({ width: width }, properties || {});
            const text = createTemporaryObject(readMoreComponent, window, props);
            waitForRendering(text);
            return text;
        }

        // What Qt Quick draws agrees with the cut measured in C++: the text and its link
        // fill exactly the trim lines at every width.
        function test_renderedLines_data() {
            return [160, 200, 240, 300, 343, 380, 418].map(w => ({ tag: w + " wide", width: w }));
        }

        function test_renderedLines(data) {
            const text = make(data.width);
            verify(text.trimmed);
            compare(renderedLines(text), 2);
            verify(text.shownText.endsWith(" Read More"));
            verify(linkPoint(text) !== null);
            // The link sits at the end of the second line.
            const p = linkPoint(text);
            verify(p.y > text.height / 2);
        }

        // The link is a control of its own: Tab reaches it while there is one, Space and Return
        // flip it.
        function test_keyboard() {
            const text = make(240);
            verify(text.activeFocusOnTab);
            text.forceActiveFocus(Qt.TabFocusReason);
            verify(findChild(text, "readMoreFocusRing").visible);
            keyClick(Qt.Key_Space);
            verify(!text.collapsed);
            keyClick(Qt.Key_Return);
            verify(text.collapsed);
            verify(!make(1200).activeFocusOnTab);
        }

        function test_fitsWithoutLink() {
            const text = make(1200);
            verify(!text.trimmed);
            compare(text.shownText, window.review);
            compare(renderedLines(text), 1);
            compare(linkPoint(text), null);
        }

        function test_linkOnItsOwnLine() {
            const text = make(70);
            verify(text.trimmed);
            verify(text.shownText.indexOf("\u2028 Read More") > 0);
            const p = linkPoint(text);
            verify(p !== null);
            verify(p.y > text.height / 3);
        }

        // Only the link toggles, with a pointing hand over it; the state survives relayouts.
        function test_onlyTheLinkToggles() {
            const text = make(300);
            mouseClick(text, 5, 5);
            verify(text.collapsed);
            const p = linkPoint(text);
            mouseMove(text, p.x, p.y);
            tryCompare(text, "hoveredLink", "readmore:toggle");
            mouseClick(text, p.x, p.y);
            verify(!text.collapsed);
            compare(text.shownText, window.review + " Read Less");
            verify(renderedLines(text) > 2);
            text.width = 260;
            waitForRendering(text);
            verify(!text.collapsed);
            const q = linkPoint(text);
            mouseClick(text, q.x, q.y);
            verify(text.collapsed);
            compare(renderedLines(text), 2);
        }

        function test_lengthMode() {
            const longText = "x".repeat(241);
            const text = make(400, { content: longText, trimMode: TrimMode.Length });
            compare(text.shownText, "x".repeat(240) + " Read More");
            text.content = "x".repeat(240);
            compare(text.shownText, "x".repeat(240));
            verify(!text.trimmed);
        }
    }
}
