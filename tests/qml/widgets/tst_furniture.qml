import QtQuick
import QtTest
import Orvane

// Shared screen furniture: star rating, pulsing button, chip, back button, bottom bar, drag
// scrolling, picture frame.
Item {
    id: stage
    width: 450
    height: 900

    TestCase {
        id: testCase
        name: "Furniture"
        when: windowShown
        width: 450
        height: 900

        Component { id: stars; StarRating { starSize: 20 } }
        Component { id: pulsing; PulsingButton { width: 400; text: "Login" } }
        Component { id: chip; CircularTextBorder { width: 80; text: "Reschedule appointment now" } }
        Component { id: rootComponent; AppRoot { width: 450; height: 900; pushInitialRoute: false } }
        Component {
            id: pageWithBack
            AppPage {
                ToolbarBack { objectName: "back"; page: parent }
            }
        }
        Component {
            id: bar
            AnimatedBottomBar {
                width: 450
                items: [
                    BarItem { label: "Home"; icon: "home"; color: Style.colorPrimary },
                    BarItem { label: "Appointment"; icon: "calendar_today"; color: Style.colorPrimary },
                    BarItem { label: "Notification"; icon: "message"; color: Style.colorPrimary },
                    BarItem { label: "Settings"; icon: "settings"; color: Style.colorPrimary }
                ]
            }
        }
        Component {
            id: list
            ListView {
                width: 200; height: 200
                boundsBehavior: Flickable.StopAtBounds
                model: 50
                delegate: Rectangle { width: 200; height: 40; color: index % 2 ? "pink" : "white" }
            }
        }
        Component { id: spyComponent; SignalSpy {} }
        Component { id: frameComponent; PictureFrame { width: 140; height: 100; description: "" } }

        function test_starRatingFillsFraction_data() {
            return [{ tag: "4.0", rating: 4.0 }, { tag: "4.5", rating: 4.5 }, { tag: "0", rating: 0 }, { tag: "above 5", rating: 7 }];
        }

        function test_starRatingFillsFraction(data) {
            const item = createTemporaryObject(stars, stage, { rating: data.rating });
            compare(item.width, 100);
            compare(findChild(item, "starFill").width, 20 * Math.min(5, data.rating));
        }

        function test_pulseStartsTransparentAndPeaksAtTwoSeconds() {
            const button = createTemporaryObject(pulsing, stage);
            compare(button.arrowOpacity, 0);
            tryVerify(() => button.arrowOpacity > 0.6, 10000, "nearly fully visible around 2 s");
            tryVerify(() => button.arrowOpacity < 0.05, 10000, "transparent again near 4 s");
        }

        function test_pulseClick() {
            const button = createTemporaryObject(pulsing, stage);
            const spy = createTemporaryObject(spyComponent, stage, { target: button, signalName: "clicked" });
            mouseClick(button);
            compare(spy.count, 1);
        }

        function test_chipElidesOneLine() {
            const item = createTemporaryObject(chip, stage);
            const label = findChild(item, "chipLabel");
            verify(label.truncated);
            compare(label.lineCount, 1);
        }

        function backButtons(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i];
                if (c.objectName === "back")
                    found.push(c);
                backButtons(c, found);
            }
            return found;
        }

        function test_toolbarBackPopsItsOwnPageOnly() {
            const root = createTemporaryObject(rootComponent, stage);
            const nav = root.navigator;
            const first = nav.push(pageWithBack, {}, RouteKind.FadeThrough);
            const second = nav.push(pageWithBack, {}, RouteKind.SlideRight);
            tryVerify(() => nav.phaseOf(second) === Navigator.Active);
            const buttons = backButtons(root, []);
            compare(buttons.length, 2);
            const top = buttons.find(b => b.page.routeId === second);
            mouseClick(top, 36, 36);
            compare(nav.depth, 1);
            tryCompare(nav, "count", 1);
            compare(nav.routeIds()[0], first);
        }

        function test_bottomBarSelection() {
            const item = createTemporaryObject(bar, stage);
            const spy = createTemporaryObject(spyComponent, stage, { target: item, signalName: "itemTapped" });
            const labelOf = i => findChild(findChild(item, "barItem" + i), "barLabel");
            compare(item.selectedIndex, 0);
            compare(labelOf(0).text, "Home");
            compare(labelOf(1).text, "");
            const third = findChild(item, "barItem2");
            const shrinking = findChild(item, "barItem0");
            const wideBefore = shrinking.width;
            const narrowBefore = third.width;
            mouseClick(third);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], 2);
            compare(labelOf(2).text, "Notification");
            // Pills resize over the animation, not at once.
            verify(third.width < narrowBefore + 20);
            tryVerify(() => third.width > narrowBefore + 50, 10000);
            tryCompare(shrinking, "width", narrowBefore, 10000);
            // Tapping the selected item calls back again with the same position.
            mouseClick(third);
            compare(spy.count, 2);
            compare(spy.signalArguments[1][0], 2);
            compare(item.selectedIndex, 2);
        }

        // The touch splash of a bar item is colorPrimary at alpha 128 while pressed: on the white
        // bar, beside the icon of an unselected item, the pixel is that colour blended over white.
        function test_bottomBarTouchSplash() {
            const item = createTemporaryObject(bar, stage);
            const cell = findChild(item, "barItem1");
            // Items move along the row as the selected pill grows, so the point is mapped anew.
            const at = () => {
                const p = cell.mapToItem(stage, 4, cell.height / 2);
                return grabImage(stage).pixel(Math.round(p.x), Math.round(p.y));
            };
            const near = (c, r, g, b) => Math.abs(c.r * 255 - r) <= 3 && Math.abs(c.g * 255 - g) <= 3
                                         && Math.abs(c.b * 255 - b) <= 3;
            verify(near(at(), 255, 255, 255));
            const primary = Style.colorPrimary;
            const over = (alpha, c) => {
                const blend = v => 255 * (1 - alpha / 255) + 255 * v * alpha / 255;
                return near(c, blend(primary.r), blend(primary.g), blend(primary.b));
            };
            mousePress(cell, 4, cell.height / 2);
            tryVerify(() => over(128, at()), 10000, "splash at alpha 128");
            // Released, the splash goes and the selected item's pill (alpha 38) stays.
            mouseRelease(cell, 4, cell.height / 2);
            tryVerify(() => over(38, at()), 10000, "pill at alpha 38");
        }

        function test_listDragsByMouseAndStopsHard() {
            const view = createTemporaryObject(list, stage);
            mouseDrag(view, 100, 150, 0, -100);
            tryVerify(() => !view.moving);
            verify(view.contentY > 50);
            mouseDrag(view, 100, 20, 0, 170);
            mouseDrag(view, 100, 20, 0, 170);
            tryVerify(() => !view.moving);
            compare(view.contentY, 0);
        }

        // The picture sits inside the frame's ring (or where asked), rounded or oval with it;
        // a frame given nothing to show draws the ring alone.
        function test_pictureFrame_data() {
            return [
                { tag: "pink frame", props: { source: "qrc:/assets/placeholder.png" },
                  radius: 12, border: 5, picture: Qt.rect(5, 5, 130, 90), pictureRadius: 8, oval: false, shown: true },
                { tag: "round", props: { source: "qrc:/assets/placeholder.png", oval: true },
                  radius: 50, border: 5, picture: Qt.rect(5, 5, 130, 90), pictureRadius: 8, oval: true, shown: true },
                { tag: "thin, inset further", props: { source: "qrc:/assets/placeholder.png", frameWidth: 3, pictureInset: 24 },
                  radius: 12, border: 3, picture: Qt.rect(24, 24, 92, 52), pictureRadius: 8, oval: false, shown: true },
                { tag: "placeholder only", props: {},
                  radius: 12, border: 5, picture: Qt.rect(5, 5, 130, 90), pictureRadius: 8, oval: false, shown: true },
                { tag: "frame alone", props: { hasPicture: false },
                  radius: 12, border: 5, picture: Qt.rect(5, 5, 130, 90), pictureRadius: 8, oval: false, shown: false },
            ];
        }

        function test_pictureFrame(data) {
            const frame = createTemporaryObject(frameComponent, stage, data.props);
            compare(frame.radius, data.radius);
            compare(frame.border.width, data.border);
            compare(frame.border.color, Style.colorPrimary);
            const picture = frame.picture;
            compare(Qt.rect(picture.x, picture.y, picture.width, picture.height), data.picture);
            compare(picture.radius, data.pictureRadius);
            compare(picture.oval, data.oval);
            compare(picture.visible, data.shown);
            if (data.props.source !== undefined)
                tryCompare(picture, "ready", true);
        }
}
}
