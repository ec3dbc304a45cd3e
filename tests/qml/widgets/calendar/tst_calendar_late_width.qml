import QtQuick
import QtQuick.Layouts
import QtTest
import Orvane

// The calendar as forms place it: inside a scrolling column or a layout whose width arrives
// after the calendar was created.
Item {
    id: root

    width: 450
    height: 600

    Component {
        id: inFlickable

        Flickable {
            id: page

            readonly property TableCalendar calendar: calendar

            width: 0
            height: root.height
            contentHeight: column.height

            Column {
                id: column
                x: 16
                width: page.width - 32

                TableCalendar {
                    id: calendar
                    width: column.width
                    earliestDay: new Date(2026, 8, 14)
                    latestDay: new Date(2027, 2, 14)
                    focusedDay: new Date(2026, 11, 14)
                }
            }
        }
    }

    Component {
        id: inLayout

        ColumnLayout {
            readonly property TableCalendar calendar: calendar

            width: 0

            TableCalendar {
                id: calendar
                Layout.fillWidth: true
                earliestDay: new Date(2026, 8, 14)
                latestDay: new Date(2027, 2, 14)
                focusedDay: new Date(2026, 11, 14)
            }
        }
    }

    Component {
        id: plain

        TableCalendar {
            width: root.width
            earliestDay: new Date(2026, 8, 14)
            latestDay: new Date(2027, 2, 14)
            focusedDay: new Date(2026, 11, 14)
        }
    }

    SignalSpy {
        id: turnedSpy
        signalName: "pageTurned"
    }

    TestCase {
        name: "CalendarLateWidth"
        when: windowShown

        function init() {
            CalendarClock.setNowForTesting(new Date(2026, 11, 14, 10, 0));
        }

        function cleanup() {
            CalendarClock.resetForTesting();
        }

        function dayNumbers(page) {
            const found = [];
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.objectName === "calendarDay")
                        found.push(child.day.getUTCDate());
                    walk(child);
                }
            };
            walk(page);
            return found;
        }

        function test_widthArrivesLate_data() {
            return [
                { tag: "flickable and column", component: inFlickable },
                { tag: "column layout", component: inLayout }
            ];
        }

        function test_widthArrivesLate(data) {
            const holder = createTemporaryObject(data.component, root);
            verify(holder);
            const calendar = holder.calendar;
            turnedSpy.clear();
            turnedSpy.target = calendar;
            const view = findChild(calendar, "calendarPager");
            verify(view.width <= 0, "no width yet: " + view.width);
            waitForRendering(holder);

            holder.width = root.width;
            waitForRendering(holder);
            wait(50);
            // Opens on the week of 13 to 19 December, under a December title.
            compare(view.controller.currentPage, 13);
            compare(view.contentX, 13 * view.width);
            compare(findChild(calendar, "calendarHeaderTitle").text, "Dec 2026");
            const page = view.itemAtIndex(13);
            verify(page, "page 13 built, position " + view.controller.page + ", width " + view.width);
            compare(dayNumbers(page), [13, 14, 15, 16, 17, 18, 19]);
            compare(turnedSpy.count, 0);

            // And it still pages as usual.
            mouseClick(findChild(calendar, "calendarRightChevron"));
            tryCompare(turnedSpy, "count", 1);
            compare(turnedSpy.signalArguments[0][0].getDate(), 21);
            tryCompare(view, "contentX", 14 * view.width);
        }

        // A focused day given again after the calendar moved on brings it back.
        function test_sameFocusedDayBringsTheCalendarBack() {
            const calendar = createTemporaryObject(plain, root);
            waitForRendering(calendar);
            const view = findChild(calendar, "calendarPager");
            mouseClick(findChild(calendar, "calendarRightChevron"));
            tryCompare(view.controller, "currentPage", 14);
            compare(calendar.currentFocusedDay.getDate(), 21);

            calendar.rebuild();
            compare(calendar.currentFocusedDay.getDate(), 14);
            tryCompare(view.controller, "currentPage", 13);
        }

        // A screen left open over midnight: the next redraw moves the today circle.
        function test_todayIsTakenAgainAtEveryRebuild() {
            const calendar = createTemporaryObject(plain, root);
            waitForRendering(calendar);
            const cellOf = d => {
                const cells = [];
                const walk = item => {
                    for (let i = 0; i < item.children.length; ++i) {
                        const child = item.children[i];
                        if (child.objectName === "calendarDay" && child.day.getUTCDate() === d)
                            cells.push(child);
                        walk(child);
                    }
                };
                walk(findChild(calendar, "calendarPager").itemAtIndex(13));
                return findChild(cells[0], "cellCircle");
            };
            const todayColour = Qt.rgba(0xDC / 255, 0x34 / 255, 0x9E / 255, 0xAA / 255);
            tryCompare(cellOf(14), "color", todayColour);

            CalendarClock.setNowForTesting(new Date(2026, 11, 15, 0, 5));
            calendar.rebuild();
            tryCompare(cellOf(15), "color", todayColour);
            tryCompare(cellOf(14).color, "a", 0);
        }

        // A local date-time keeps its local date, also in the first second of a UTC day
        // (run again under America/Sao_Paulo, where 21:00 on the 19th is 00:00 UTC on the 20th).
        function test_localDateTimeKeepsItsDate_data() {
            return [
                { tag: "21:00:00.000", ms: 0 },
                { tag: "21:00:00.500", ms: 500 },
                { tag: "21:00:00.999", ms: 999 }
            ];
        }

        function test_localDateTimeKeepsItsDate(data) {
            const now = new Date(2026, 11, 19, 21, 0, 0, data.ms);
            CalendarClock.setNowForTesting(now);
            const calendar = createTemporaryObject(plain, root, { focusedDay: now });
            waitForRendering(calendar);
            compare(calendar.currentFocusedDay.getDate(), 19);
            compare(calendar.currentFocusedDay.getMonth(), 11);
            // The 19th is a Saturday: the week of 13 to 19 December.
            compare(findChild(calendar, "calendarPager").controller.currentPage, 13);
        }
    }
}
