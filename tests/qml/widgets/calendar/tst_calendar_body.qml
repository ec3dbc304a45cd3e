import QtQuick
import QtTest
import Orvane

Item {
    id: root

    width: 450
    height: 400

    Component {
        id: bodyComponent

        TableCalendarBase {
            width: root.width
            earliestDay: new Date(Date.UTC(2026, 8, 14))
            latestDay: new Date(Date.UTC(2027, 2, 14))
            focusedDay: new Date(Date.UTC(2026, 11, 14))
            weekdayBuilder: Component {
                Item {
                    required property date day
                    required property real cellWidth
                    required property real cellHeight

                    width: cellWidth
                    height: cellHeight
                }
            }
            dayBuilder: Component {
                Item {
                    required property date day
                    required property date focusedDay
                    required property real cellWidth
                    required property real cellHeight

                    objectName: "bodyDay"
                    width: cellWidth
                    height: cellHeight
                }
            }
        }
    }

    TestCase {
        name: "TableCalendarBase"
        when: windowShown

        function firstDayCell(body) {
            const view = findChild(body, "calendarPager");
            const page = view.itemAtIndex(view.controller.currentPage);
            return findChild(page, "bodyDay");
        }

        // The week shown is built with the body; its neighbours follow over the next frames,
        // ready before a swipe could show them, and a page farther away never is.
        function test_neighbourWeeksFollowTheShownOne() {
            const body = createTemporaryObject(bodyComponent, root);
            const view = findChild(body, "calendarPager");
            const shown = view.controller.currentPage;
            verify(view.itemAtIndex(shown), "the week shown is built at once");
            tryVerify(() => view.itemAtIndex(shown - 1) && view.itemAtIndex(shown + 1), 10000,
                      "the neighbour weeks come ready on their own");
            compare(findChild(view.itemAtIndex(shown + 1), "bodyDay").height, 52);
            verify(!view.itemAtIndex(shown + 2), "a week two away is not built");
        }

        function test_heightFollowsTheBounds() {
            const body = createTemporaryObject(bodyComponent, root);
            waitForRendering(body);
            const box = findChild(body, "calendarBodyBox");
            compare(box.height, 68);
            compare(body.implicitHeight, 68);
            compare(firstDayCell(body).height, 52);

            body.maxHeight = 200;
            // The box grows over 200 ms; the rows take their share of the bound at once.
            verify(box.height < 200);
            tryCompare(box, "height", 200, 10000);
            compare(firstDayCell(body).height, 184);

            body.maxHeight = Infinity;
            tryCompare(box, "height", 68, 10000);
            compare(firstDayCell(body).height, 52);
        }

        function test_resizeKeepsTheWeek() {
            const body = createTemporaryObject(bodyComponent, root);
            waitForRendering(body);
            const view = findChild(body, "calendarPager");
            const turned = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'pageTurned' }", body);
            turned.target = body;
            compare(view.controller.currentPage, 13);

            body.width = 1300;
            waitForRendering(body);
            compare(view.controller.currentPage, 13);
            compare(view.contentX - view.originX, 13 * 1300);
            compare(firstDayCell(body).width, 1300 / 7);
            compare(turned.count, 0);
        }
    }
}
