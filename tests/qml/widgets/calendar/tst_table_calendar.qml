import QtQuick
import QtTest
import Orvane

Item {
    id: root

    width: 450
    height: 400

    // The calendar as a booking form uses it: the form keeps the selected and focused day.
    Component {
        id: bookingCalendar

        TableCalendar {
            id: calendar

            width: root.width
            earliestDay: new Date(2026, 8, 14)
            latestDay: new Date(2027, 2, 14)
            focusedDay: new Date(2026, 11, 14)
            onDayPicked: (picked, focused) => {
                calendar.selectedDay = picked;
                calendar.focusedDay = focused;
            }
            onPageTurned: focused => calendar.focusedDay = focused
        }
    }

    SignalSpy {
        id: pickedSpy

        signalName: "dayPicked"
    }

    SignalSpy {
        id: turnedSpy

        signalName: "pageTurned"
    }

    TestCase {
        id: tc

        name: "TableCalendar"
        when: windowShown

        function iso(date) {
            return date.toISOString();
        }

        // A cell's own day: a date-only value at 00:00 UTC.
        function utc(y, m, d) {
            return new Date(Date.UTC(y, m - 1, d));
        }

        // A day as screens give it and receive it: local midnight of that date.
        function local(y, m, d) {
            return new Date(y, m - 1, d);
        }

        function make(props) {
            const calendar = createTemporaryObject(bookingCalendar, root, props || {});
            verify(calendar);
            pickedSpy.clear();
            turnedSpy.clear();
            pickedSpy.target = calendar;
            turnedSpy.target = calendar;
            waitForRendering(calendar);
            return calendar;
        }

        function pager(calendar) {
            return findChild(calendar, "calendarPager");
        }

        function title(calendar) {
            return findChild(calendar, "calendarHeaderTitle").text;
        }

        function settle(calendar) {
            const view = pager(calendar);
            tryVerify(() => !view.moving && !view.flicking, 10000);
            tryVerify(() => Math.abs(view.controller.page - Math.round(view.controller.page)) < 1e-6, 10000);
        }

        function findCells(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.objectName === "calendarDay")
                    found.push(child);
                findCells(child, found);
            }
            return found;
        }

        // The cell of a day on the page now shown.
        function cell(calendar, y, m, d) {
            const view = pager(calendar);
            const page = view.itemAtIndex(view.controller.currentPage);
            verify(page, "the current page is built");
            const wanted = iso(utc(y, m, d));
            const cells = findCells(page, []).filter(c => iso(c.day) === wanted);
            compare(cells.length, 1, "one cell for " + wanted);
            return cells[0];
        }

        function circle(cell) {
            return findChild(cell, "cellCircle");
        }

        function cleanup() {
            CalendarClock.resetForTesting();
        }

        function init() {
            CalendarClock.setNowForTesting(new Date(2026, 11, 14, 10, 0));
        }

        function test_opensOnTheFocusedWeek() {
            const calendar = make();
            const view = pager(calendar);
            compare(view.count, 27);
            compare(view.controller.currentPage, 13);
            compare(title(calendar), "Dec 2026");
            compare(findChild(calendar, "calendarBodyBox").height, 68);
            compare(cell(calendar, 2026, 12, 13).height, 52);
            compare(cell(calendar, 2026, 12, 14).Accessible.name, "Monday, December 14, 2026");
            // Today carries the lighter circle; nothing was reported on opening.
            compare(circle(cell(calendar, 2026, 12, 14)).color, Qt.rgba(0xDC / 255, 0x34 / 255, 0x9E / 255, 0xAA / 255));
            compare(turnedSpy.count, 0);
            compare(pickedSpy.count, 0);
        }

        function test_swipeTurnsOneWeek() {
            const calendar = make();
            const view = pager(calendar);
            mouseDrag(view, 400, 40, -300, 0);
            settle(calendar);
            compare(turnedSpy.count, 1);
            compare(iso(turnedSpy.signalArguments[0][0]), iso(local(2026, 12, 21)));
            compare(view.controller.currentPage, 14);

            mouseDrag(view, 50, 40, 300, 0);
            settle(calendar);
            compare(turnedSpy.count, 2);
            compare(iso(turnedSpy.signalArguments[1][0]), iso(local(2026, 12, 14)));
            compare(view.controller.currentPage, 13);
            compare(pickedSpy.count, 0);
        }

        // A drag as a hand makes it: pressed, moved in even steps some milliseconds apart (the
        // speed the pager measures), released at once.
        function drag(view, dx, steps, stepMs) {
            const y = 40;
            const x0 = dx < 0 ? view.width - 20 : 20;
            mousePress(view, x0, y);
            for (let i = 1; i <= steps; ++i)
                mouseMove(view, x0 + dx * i / steps, y, stepMs, Qt.LeftButton);
            mouseRelease(view, x0 + dx, y, Qt.LeftButton, Qt.NoModifier, 1);
        }

        function shownDays(view) {
            return findCells(view.itemAtIndex(view.controller.currentPage), []).map(c => c.day.getUTCDate());
        }

        // Every gesture ends on a whole week, one on from where it began (or where it was), with
        // one report per week turned; twice in a row, as a hand repeats it.
        function test_gestureTurnsOneWeek_data() {
            return [
                { tag: "slow past half, on", dx: -260, steps: 26, stepMs: 60, pages: 1 },
                { tag: "slow past half, back", dx: 260, steps: 26, stepMs: 60, pages: -1 },
                { tag: "slow under half", dx: -150, steps: 15, stepMs: 60, pages: 0 },
                { tag: "short quick, on", dx: -90, steps: 3, stepMs: 16, pages: 1 },
                { tag: "short quick, back", dx: 90, steps: 3, stepMs: 16, pages: -1 },
                { tag: "quick 180, on", dx: -180, steps: 6, stepMs: 16, pages: 1 },
                { tag: "long fast, on", dx: -400, steps: 5, stepMs: 8, pages: 1 },
                { tag: "long fast, back", dx: 400, steps: 5, stepMs: 8, pages: -1 }
            ];
        }

        function test_gestureTurnsOneWeek(data) {
            const calendar = make();
            const view = pager(calendar);
            for (let round = 1; round <= 2; ++round) {
                drag(view, data.dx, data.steps, data.stepMs);
                settle(calendar);
                const page = 13 + round * data.pages;
                compare(view.controller.currentPage, page, "round " + round);
                compare(view.contentX, page * view.width, "on the grid, round " + round);
                compare(turnedSpy.count, round * Math.abs(data.pages), "reports, round " + round);
                const first = local(2026, 12, 13 + 7 * (page - 13));
                compare(shownDays(view)[0], first.getDate());
                if (data.pages !== 0)
                    compare(iso(turnedSpy.signalArguments[round - 1][0]), iso(local(2026, 12, 14 + 7 * (page - 13))));
            }
            compare(pickedSpy.count, 0);
        }

        // A resize keeps the week shown, on the grid, and reports nothing.
        function test_resizeKeepsTheWeek_data() {
            return [
                { tag: "wider", day: local(2026, 12, 14), page: 13, from: 450, to: 900 },
                { tag: "half width on week 15", day: local(2026, 12, 30), page: 15, from: 900, to: 450 },
                { tag: "17% narrower on the last week", day: local(2027, 3, 14), page: 26, from: 450, to: 373 },
                { tag: "gone and back", day: local(2027, 1, 20), page: 18, from: 450, to: 0 }
            ];
        }

        function test_resizeKeepsTheWeek(data) {
            const calendar = make({ focusedDay: data.day, width: data.from });
            const view = pager(calendar);
            settle(calendar);
            compare(view.controller.currentPage, data.page);
            const days = shownDays(view);
            const heading = title(calendar);
            turnedSpy.clear();

            calendar.width = data.to;
            waitForRendering(calendar);
            if (data.to === 0)
                calendar.width = data.from;
            settle(calendar);
            compare(view.controller.currentPage, data.page);
            compare(view.contentX, data.page * view.width);
            compare(shownDays(view), days);
            compare(title(calendar), heading);
            compare(turnedSpy.count, 0);
        }

        function test_chevrons() {
            const calendar = make({ focusedDay: local(2027, 3, 14) });
            const view = pager(calendar);
            compare(view.controller.currentPage, 26);

            mouseClick(findChild(calendar, "calendarRightChevron"));
            settle(calendar);
            compare(view.controller.currentPage, 26);
            compare(turnedSpy.count, 0);

            mouseClick(findChild(calendar, "calendarLeftChevron"));
            // The page slides; it has not arrived yet.
            compare(turnedSpy.count, 0);
            verify(view.contentX > view.width * 25.5);
            tryCompare(turnedSpy, "count", 1);
            settle(calendar);
            compare(view.controller.currentPage, 25);
            compare(iso(turnedSpy.signalArguments[0][0]), iso(local(2027, 3, 7)));
            compare(title(calendar), "Mar 2027");
        }

        // Tab from the right chevron walks the seven days of the week shown, and no more: the
        // half-hidden neighbour weeks take no focus.
        function test_tabWalksTheShownWeekOnly() {
            const calendar = make();
            // The chevron's own button.
            const chevron = findChild(calendar, "calendarRightChevron");
            chevron.children[0].forceActiveFocus(Qt.TabFocusReason);
            verify(chevron.children[0].activeFocus);
            const days = [];
            for (let i = 0; i < 7; ++i) {
                keyClick(Qt.Key_Tab);
                const focused = calendar.Window.window.activeFocusItem;
                compare(focused.objectName, "calendarDay");
                days.push(iso(focused.day));
            }
            compare(days[0], iso(utc(2026, 12, 13)));
            compare(days[6], iso(utc(2026, 12, 19)));
            keyClick(Qt.Key_Tab);
            verify(calendar.Window.window.activeFocusItem.objectName !== "calendarDay");
            compare(pickedSpy.count, 0);
            compare(turnedSpy.count, 0);
        }

        function test_leftChevronOnFirstPage() {
            const calendar = make({ focusedDay: local(2026, 9, 14) });
            const view = pager(calendar);
            compare(view.controller.currentPage, 0);
            mouseClick(findChild(calendar, "calendarLeftChevron"));
            settle(calendar);
            compare(view.controller.currentPage, 0);
            compare(turnedSpy.count, 0);
        }

        function test_tapOnDisabledDayChangesNothing() {
            const calendar = make({ focusedDay: local(2026, 9, 16) });
            const disabled = cell(calendar, 2026, 9, 13);
            mouseClick(disabled);
            compare(pickedSpy.count, 0);
            compare(iso(calendar.currentFocusedDay), iso(local(2026, 9, 16)));
            compare(circle(disabled).color, Qt.rgba(0, 0, 0, 0));

            mouseClick(cell(calendar, 2026, 9, 14));
            compare(pickedSpy.count, 1);
            compare(iso(pickedSpy.signalArguments[0][0]), iso(local(2026, 9, 14)));
            compare(iso(pickedSpy.signalArguments[0][1]), iso(local(2026, 9, 14)));
        }

        function test_pickedDayIsDateOnly() {
            // A screen that passes local date-times with a time of day still gets date-only values.
            const calendar = make({ focusedDay: new Date(2026, 11, 14, 23, 30) });
            mouseClick(cell(calendar, 2026, 12, 17));
            compare(pickedSpy.count, 1);
            compare(iso(pickedSpy.signalArguments[0][0]), iso(local(2026, 12, 17)));
            compare(iso(pickedSpy.signalArguments[0][1]), iso(local(2026, 12, 17)));
        }

        function test_selectionMovesWithAnimation() {
            const calendar = make({ selectedDay: local(2026, 12, 16) });
            const oldCell = cell(calendar, 2026, 12, 16);
            const newCell = cell(calendar, 2026, 12, 17);
            tryCompare(circle(oldCell), "color", Style.colorPrimary);

            mouseClick(newCell);
            compare(pickedSpy.count, 1);
            // The numbers take their colours at once; the circles are still on their way.
            compare(findChild(newCell, "cellNumber").color, Qt.rgba(0xFA / 255, 0xFA / 255, 0xFA / 255, 1));
            compare(findChild(oldCell, "cellNumber").color, Style.colorPrimary);
            verify(circle(newCell).color.a < 1);
            verify(circle(oldCell).color.a > 0);
            tryVerify(() => circle(newCell).color.a > 0 && circle(newCell).color.a < 1, 10000, "fading in");
            tryCompare(circle(newCell), "color", Style.colorPrimary, 10000);
            tryCompare(circle(oldCell).color, "a", 0, 10000);
        }

        function test_titleFollowsFocusAcrossTheYearEnd() {
            const calendar = make({ focusedDay: local(2026, 12, 30) });
            compare(title(calendar), "Dec 2026");
            mouseClick(cell(calendar, 2027, 1, 1));
            compare(title(calendar), "Jan 2027");
            mouseClick(cell(calendar, 2026, 12, 31));
            compare(title(calendar), "Dec 2026");
            // The week stays where it is: both days are on it.
            settle(calendar);
            compare(pager(calendar).controller.currentPage, 15);
            compare(turnedSpy.count, 0);

            // Turning on: the new focused day, 7 January, is in January.
            mouseClick(findChild(calendar, "calendarRightChevron"));
            tryVerify(() => title(calendar) === "Jan 2027", 10000);
            compare(iso(turnedSpy.signalArguments[0][0]), iso(local(2027, 1, 7)));
        }

        function test_newFocusedDayFromTheScreen() {
            const calendar = make();
            calendar.focusedDay = local(2027, 1, 18);
            compare(title(calendar), "Jan 2027");
            // It lands next to the week at once and slides the last page in.
            compare(pager(calendar).controller.currentPage, 17);
            compare(turnedSpy.count, 0);
            tryCompare(pager(calendar).controller, "currentPage", 18);
            settle(calendar);
            // The slide's report carries the day that was set.
            compare(turnedSpy.count, 1);
            compare(iso(turnedSpy.signalArguments[0][0]), iso(local(2027, 1, 18)));
        }

        function test_longPressAndVerticalDragAreInert() {
            const calendar = make();
            const day = cell(calendar, 2026, 12, 17);
            const held = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'pressAndHold' }", tc);
            held.target = day;
            mousePress(day);
            held.wait(2000);
            mouseRelease(day);
            compare(pickedSpy.count, 0);
            compare(circle(day).color, Qt.rgba(0, 0, 0, 0));

            const view = pager(calendar);
            const swipes = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'verticalSwipe' }", tc);
            swipes.target = findChild(calendar, "calendarBody");
            mouseDrag(view, 200, 10, 0, 55);
            mouseDrag(view, 200, 60, 0, -55);
            settle(calendar);
            // The drags were seen, and did nothing.
            compare(swipes.count, 2);
            compare(turnedSpy.count, 0);
            compare(pickedSpy.count, 0);
            compare(view.controller.currentPage, 13);
            compare(title(calendar), "Dec 2026");
        }
    }
}
