import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: window
    width: 1300
    height: 900

    Component { id: bookPage; BookAppointmentScreen {} }
    Component { id: reschedulePage; RescheduleAppointmentScreen {} }
    Component { id: paymentPage; PaymentScreen {} }

    PageHarness {
        id: tc
        name: "BookingScreens"
        when: windowShown

        function init() {
            Catalogue.documentPath = "";
            useDesktop(false);
            CalendarClock.setNowForTesting(new Date(2026, 11, 14, 10, 0));
        }

        function cleanup() {
            CalendarClock.resetForTesting();
        }

        function texts(parent, objectName) {
            return visibleNamed(parent, objectName).map(t => t.text);
        }

        function allTexts(parent) {
            const found = [];
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.visible && child.text !== undefined && typeof child.text === "string")
                        found.push(child.text);
                    walk(child);
                }
            };
            walk(parent);
            return found;
        }

        function tap(item) {
            verify(item, "item to tap");
            // Scroll its page so that it is on screen first.
            for (let p = item.parent; p; p = p.parent) {
                if (p.contentY !== undefined && p.flickableDirection !== Flickable.HorizontalFlick) {
                    const at = item.mapToItem(p.contentItem, 0, item.height / 2);
                    p.contentY = Math.max(0, Math.min(at.y - p.height / 2, p.contentHeight - p.height));
                    break;
                }
            }
            mouseClick(item);
        }

        function openForm(width) {
            Catalogue.documentPath = fixture("three_arrivals");
            const opened = open(bookPage, {}, "BookAppointmentScreen", width);
            tryVerify(() => opened.page.controller.loaded, 10000);
            waitForRendering(opened.page);
            return opened;
        }

        function topPage(harness, objectName) {
            return pageNamed(harness, objectName);
        }

        function settled(harness) {
            const nav = harness.navigator;
            tryVerify(() => nav.phaseOf(nav.topRouteId) === Navigator.Active, 10000);
        }

        function test_bookingFormTexts() {
            const form = openForm().page;
            compare(findChild(form, "appBarTitle").text, "Book Appointment");
            const all = allTexts(form);
            for (const heading of ["Select The Date", "Select Available Slot", "Choose Hair Specialist", "Comment",
                                   "Enter Your Comment Here"])
                verify(all.indexOf(heading) >= 0, heading);
            compare(texts(form, "slotLabel"), Array(9).fill("09:30 PM"));
            compare(findChild(form, "formAction").text, "Book Now");
            compare(findChild(form, "specialistStrip").count, 3);
            compare(findChild(form, "specialistStrip").height, 226);
            compare(texts(form, "specialistName").slice(0, 3), ["Ava Whole", "Bo Half", "Cy Real"]);
            // Nothing is chosen on opening: no selected day, slot or specialist.
            compare(form.controller.form.selectedSlot, -1);
            compare(form.controller.selectedSpecialist, -1);
            verify(isNaN(form.controller.form.selectedDay.getTime()));
            compare(visibleNamed(form, "checkBadge").length, 0);
            compare(findChild(form, "calendarHeaderTitle").text, "Dec 2026");
        }

        function test_slotGrid_data() {
            return [
                { tag: "phone", desktop: false, width: 450, columns: 3 },
                { tag: "desktop", desktop: true, width: 1300, columns: 8 }
            ];
        }

        function test_slotGrid(data) {
            useDesktop(data.desktop);
            const form = openForm(data.width).page;
            const slots = visibleNamed(form, "timeSlot");
            compare(slots.length, 9);
            compare(slots[0].width, 2 * slots[0].height);
            compare(slots[1].y, slots[0].y);
            compare(slots[data.columns].y, slots[0].y + slots[0].height);
            compare(findChild(form, "specialistStrip").height, data.desktop ? 250 : 226);
            tap(slots[4]);
            compare(form.controller.form.selectedSlot, 4);
            const labels = visibleNamed(form, "slotLabel");
            for (let i = 0; i < 9; ++i)
                compare(labels[i].color, i === 4 ? Style.white : Style.colorPrimary, "slot " + i);
        }

        function test_specialistBadge() {
            const form = openForm().page;
            const cards = visibleNamed(form, "bookingSpecialist");
            tap(cards[1]);
            compare(form.controller.selectedSpecialist, 1);
            const badges = visibleNamed(form, "checkBadge");
            compare(badges.length, 1);
            verify(cards[1].contains(cards[1].mapFromItem(badges[0], 1, 1)));
            tap(cards[1]);
            compare(form.controller.selectedSpecialist, 1);
        }

        function test_pickingADayKeepsItsWeek() {
            const form = openForm().page;
            const calendar = findChild(form, "bookingCalendar");
            const pager = findChild(calendar, "calendarPager");
            const cells = visibleNamed(pager.itemAtIndex(13), "calendarDay");
            tap(cells[3]); // Wednesday 16 December
            compare(form.controller.form.selectedDay.getDate(), 16);
            tryCompare(findChild(cells[3], "cellCircle"), "color", Style.colorPrimary);
            compare(pager.controller.currentPage, 13);

            // Turned to another week (focus 16 + 7), a slot tap keeps the calendar on that week.
            mouseClick(findChild(calendar, "calendarRightChevron"));
            tryCompare(pager.controller, "currentPage", 14);
            tryCompare(pager, "contentX", 14 * pager.width);
            tap(visibleNamed(form, "timeSlot")[2]);
            wait(350);
            compare(pager.controller.currentPage, 14);
            compare(form.controller.form.focusedDay.getDate(), 23);
        }

        function test_bookNowWithNothingChosen() {
            const opened = openForm();
            tap(findChild(opened.page, "formAction"));
            const payment = topPage(opened.harness, "PaymentScreen");
            verify(payment);
            settled(opened.harness);
            compare(opened.harness.navigator.depth, 2);
            // Back shows the form as it was.
            opened.harness.navigator.back();
            tryVerify(() => opened.harness.navigator.depth === 1 && findChild(opened.harness, "PaymentScreen") === null);
            verify(opened.page.visible);
        }

        function test_tabWalksTheForm() {
            const form = openForm().page;
            findChild(form, "bookingCalendar").forceActiveFocus();
            const reached = {};
            for (let i = 0; i < 80 && !reached.formAction; ++i) {
                keyClick(Qt.Key_Tab);
                const item = window.Window.activeFocusItem;
                for (let p = item; p; p = p.parent) {
                    const name = p.objectName;
                    if (["calendarDay", "timeSlot", "bookingSpecialist", "commentField", "formAction"].indexOf(name) < 0)
                        continue;
                    if (!reached[name]) {
                        reached[name] = p;
                        // Space presses the focused control, and a ring shows where focus is.
                        if (name === "timeSlot") {
                            keyClick(Qt.Key_Space);
                            compare(form.controller.form.selectedSlot, p.index);
                            verify(findChild(p, "focusRing").visible);
                        } else if (name === "bookingSpecialist") {
                            keyClick(Qt.Key_Return);
                            compare(form.controller.selectedSpecialist, p.index);
                        }
                    }
                    break;
                }
            }
            for (const name of ["calendarDay", "timeSlot", "bookingSpecialist", "commentField", "formAction"])
                verify(reached[name], name + " reached by Tab");
        }

        // The comment box keeps its pink frame while typing, grows to five whole lines and
        // then scrolls by whole lines, the line typed last at its bottom.
        function test_commentBox() {
            const page = openForm().page;
            const field = findChild(page, "commentField");
            const box = field.parent.parent.parent;
            const scroller = field.parent.parent;
            tap(field);
            verify(field.activeFocus);
            compare(box.border.color, Style.colorPrimary);
            const line = field.contentHeight / field.lineCount;
            const empty = box.height;
            for (let n = 1; n <= 7; ++n) {
                if (n > 1)
                    keyClick(Qt.Key_Return);
                keyClick(Qt.Key_A + n - 1);
                compare(field.lineCount, n);
                fuzzyCompare(scroller.height, Math.min(n, 5) * line, 0.5);
                fuzzyCompare(box.height, empty + (Math.min(n, 5) - 1) * line, 0.5);
                // Whole lines: the top edge of the view falls on a line boundary.
                const rest = scroller.contentY % line;
                verify(rest < 0.5 || line - rest < 0.5, `line ${n}: scrolled ${scroller.contentY} by lines of ${line}`);
                fuzzyCompare(scroller.contentY, Math.max(0, n - 5) * line, 0.5);
            }
            compare(box.border.color, Style.colorPrimary);
        }

        function test_paymentSummary() {
            const opened = open(paymentPage, {}, "PaymentScreen");
            const page = opened.page;
            compare(findChild(page, "appBarTitle").text, "Payment");
            const all = allTexts(page);
            for (const t of ["Appointment Details", "Hair Color", "Lorem ipsum is just dummy text.", "$ 50",
                             "Appointment Date & Time", "13 Mar 1996, 10:30 PM", "Apply Promo Code",
                             "Payment Details"])
                verify(all.indexOf(t) >= 0, t);
            const rows = ["totalRow", "discountRow", "totalPayRow"].map(n => findChild(page, n));
            compare(rows.map(r => r.label), ["Total", "Discount", "Total Pay"]);
            compare(rows.map(r => r.amount), ["$ 50", "$ 20", "$ 30"]);
            compare(findChild(page, "proceedToPay").text, "Proceed to Pay");
            compare(findChild(page, "couponPicture").status, Image.Ready);
            compare(findChild(page, "promoRow").height, 60);
            // The promo arrow pulses: its opacity changes over time, up to 0.8.
            const arrow = findChild(page, "promoArrow");
            const first = arrow.opacity;
            tryVerify(() => Math.abs(arrow.opacity - first) > 0.05, 10000);
            verify(arrow.opacity <= 0.8);
        }

        function test_sheetsOpenOverTheSummary_data() {
            return [
                { tag: "promo code", opener: "promoRow", sheet: "CouponCodeScreen", band: "Apply Promo Code" },
                { tag: "payment option", opener: "proceedToPay", sheet: "SelectPaymentScreen", band: "Choose Payment Option" }
            ];
        }

        function test_sheetsOpenOverTheSummary(data) {
            const opened = open(paymentPage, {}, "PaymentScreen");
            tap(findChild(opened.page, data.opener));
            const sheet = pageNamed(opened.harness, data.sheet);
            settled(opened.harness);
            compare(findChild(sheet, "sheetTitle").text, data.band);
            compare(findChild(sheet, "sheetBand").height, 60);
            // The page below stays visible under the barrier, and the sheet sits at the bottom.
            verify(opened.page.visible);
            compare(sheet.y + sheet.height, opened.harness.height);
            verify(sheet.height <= opened.harness.height * 9 / 16 + 0.5);
            // A tap on the barrier closes it and leaves the summary as it was.
            mouseClick(opened.harness, 10, 10);
            tryVerify(() => findChild(opened.harness, data.sheet) === null, 10000);
            compare(opened.harness.navigator.depth, 1);
        }

        function test_swipeDownClosesASheet() {
            const opened = open(paymentPage, {}, "PaymentScreen");
            tap(findChild(opened.page, "proceedToPay"));
            const sheet = pageNamed(opened.harness, "SelectPaymentScreen");
            settled(opened.harness);
            // A short, slow drag lets it spring back.
            const band = findChild(sheet, "sheetBand");
            mouseDrag(band, 20, 30, 0, 40, Qt.LeftButton, Qt.NoModifier, 300);
            wait(100);
            verify(findChild(opened.harness, "SelectPaymentScreen") !== null);
            mouseDrag(band, 20, 30, 0, sheet.height * 0.7, Qt.LeftButton, Qt.NoModifier, 40);
            tryVerify(() => findChild(opened.harness, "SelectPaymentScreen") === null, 10000);
        }

        function test_payLeadsByOption_data() {
            return [
                { tag: "nothing chosen", taps: [], screen: "AppointmentSuccessScreen" },
                { tag: "Stripe", taps: [0], screen: "AppointmentSuccessScreen" },
                { tag: "Razorpay", taps: [1], screen: "AppointmentSuccessScreen" },
                { tag: "Cash On Salon (COS)", taps: [2], screen: "AppointmentFailureScreen" },
                { tag: "switched before paying", taps: [2, 0, 2, 1], screen: "AppointmentSuccessScreen" }
            ];
        }

        function test_payLeadsByOption(data) {
            const opened = open(paymentPage, {}, "PaymentScreen");
            tap(findChild(opened.page, "proceedToPay"));
            let sheet = pageNamed(opened.harness, "SelectPaymentScreen");
            settled(opened.harness);
            compare(texts(sheet, "optionLabel"), ["Stripe", "Razorpay", "Cash On Salon (COS)"]);
            const options = visibleNamed(sheet, "paymentOption");
            for (const i of data.taps)
                tap(options[i]);
            const on = options.map(o => o.on);
            compare(on.filter(x => x).length, data.taps.length > 0 ? 1 : 0);
            compare(findChild(sheet, "payButton").width, 250);
            tap(findChild(sheet, "payButton"));
            const result = pageNamed(opened.harness, data.screen);
            settled(opened.harness);
            verify(result);
            // The result covers the sheet and the summary; back shows the sheet as it was.
            verify(!sheet.visible || !sheet.parent.visible);
            opened.harness.navigator.back();
            tryVerify(() => findChild(opened.harness, data.screen) === null, 10000);
            compare(visibleNamed(sheet, "paymentOption").map(o => o.on), on);

            // Closed and opened again, nothing is chosen.
            opened.harness.navigator.back();
            tryVerify(() => findChild(opened.harness, "SelectPaymentScreen") === null, 10000);
            tap(findChild(opened.page, "proceedToPay"));
            sheet = pageNamed(opened.harness, "SelectPaymentScreen");
            compare(sheet.controller.selectedOption, -1);
            compare(visibleNamed(sheet, "paymentOption").filter(o => o.on).length, 0);
        }

        function test_couponCloses_data() {
            return [
                { tag: "Apply, empty", typed: "", via: "applyCoupon" },
                { tag: "Apply, SAL70", typed: "SAL70", via: "applyCoupon" },
                { tag: "Apply, other text", typed: "NOPE", via: "applyCoupon" },
                { tag: "a code chip", typed: "", via: "couponChip" }
            ];
        }

        function test_couponCloses(data) {
            const opened = open(paymentPage, {}, "PaymentScreen");
            tap(findChild(opened.page, "promoRow"));
            const sheet = pageNamed(opened.harness, "CouponCodeScreen");
            settled(opened.harness);
            compare(findChild(sheet, "couponHint").text, "Enter Coupon Code");
            const field = findChild(sheet, "couponField");
            field.forceActiveFocus();
            for (const ch of data.typed)
                keyClick(ch);
            compare(field.text, data.typed);
            tap(visibleNamed(sheet, data.via)[0]);
            tryVerify(() => findChild(opened.harness, "CouponCodeScreen") === null, 10000);
            // Nothing on the summary changed.
            compare(findChild(opened.page, "totalPayRow").amount, "$ 30");
            compare(findChild(opened.page, "discountRow").amount, "$ 20");
        }

        function test_offersExpandOnTheirOwn() {
            // Narrow enough that the offer text needs more than two lines.
            const opened = open(paymentPage, {}, "PaymentScreen", 260);
            tap(findChild(opened.page, "promoRow"));
            const sheet = pageNamed(opened.harness, "CouponCodeScreen");
            settled(opened.harness);
            const all = allTexts(sheet);
            verify(all.indexOf("Apply Coupon") >= 0);
            verify(all.indexOf("Available Coupon's") >= 0);
            const offers = visibleNamed(sheet, "couponOffer");
            compare(offers.length, 3);
            const textsOf = visibleNamed(sheet, "offerText");
            verify(textsOf.every(t => t.collapsed && t.trimmed));
            verify(textsOf[0].shownText.endsWith(" Read More"));
            textsOf[1].toggle();
            compare(textsOf.map(t => t.collapsed), [true, false, true]);
            verify(textsOf[1].shownText.endsWith(" Read Less"));
            compare(visibleNamed(sheet, "couponChip").length, 3);
        }

        function test_results_data() {
            return [
                { tag: "success", screen: "AppointmentSuccessScreen", title: "Appointment Booked \nSuccessfully!",
                  first: "Our specialists will provide you service. Please be available on time.",
                  second: "Your service id is H568695", picture: "qrc:/assets/success.png" },
                { tag: "failure", screen: "AppointmentFailureScreen", title: "Appointment Booking \nFailed!",
                  first: "Your appointment isn't book due to some reason. ",
                  second: "Please connect with our support team for more information. ", picture: "qrc:/assets/failure.png" }
            ];
        }

        function test_results(data) {
            const harness = createTemporaryObject(harnessComponent, window, { width: 450 });
            harness.navigator.push(harness.navigator.componentFor(data.screen), {}, RouteKind.FadeThrough);
            const page = pageNamed(harness, data.screen);
            waitForRendering(page);
            compare(findChild(page, "appBarTitle").text, "Appointment Booking");
            const title = findChild(page, "resultTitle");
            compare(title.text, data.title);
            compare(title.lineCount, 2);
            compare(title.font.pixelSize, 24);
            compare(findChild(page, "firstMessage").text, data.first);
            const second = findChild(page, "secondMessage");
            compare(second.text.replace(/<[^>]*>/g, ""), data.second);
            compare(findChild(page, "resultPicture").source, data.picture);
            compare(findChild(page, "resultPicture").status, Image.Ready);
            compare(findChild(page, "resultPicture").width, 200);
            // The column is centred in the body.
            const body = findChild(page, "resultBody");
            const column = findChild(page, "resultPicture").parent;
            verify(Math.abs(column.y + column.height / 2 - body.height / 2) < 1);
        }

        function test_confettiRunsWhileShown() {
            const harness = createTemporaryObject(harnessComponent, window, { width: 450 });
            harness.navigator.push(harness.navigator.componentFor("AppointmentSuccessScreen"), {}, RouteKind.FadeThrough);
            const page = pageNamed(harness, "AppointmentSuccessScreen");
            const confetti = page.confetti;
            tryVerify(() => confetti.particleCount > 0, 10000);
            verify(confetti.active);
            // Covered by another page: it stops; back again: it goes on.
            harness.navigator.push(paymentPage, {}, RouteKind.SlideRight);
            settled(harness);
            tryVerify(() => !confetti.active, 10000);
            const count = confetti.particleCount;
            wait(200);
            compare(confetti.particleCount, count);
            harness.navigator.back();
            tryVerify(() => confetti.active, 10000);
            const steps = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'stepped' }", confetti);
            steps.target = confetti;
            tryVerify(() => steps.count > 3, 10000);
        }

        function test_confettiIsDrawn() {
            const harness = createTemporaryObject(harnessComponent, window, { width: 450 });
            harness.navigator.push(harness.navigator.componentFor("AppointmentSuccessScreen"), {}, RouteKind.FadeThrough);
            const page = pageNamed(harness, "AppointmentSuccessScreen");
            tryVerify(() => page.confetti.particleCount > 40, 10000, "particles: " + page.confetti.particleCount);
            page.confetti.running = false;
            waitForRendering(page);
            const shown = grabImage(page);
            page.confetti.visible = false;
            waitForRendering(page);
            const hidden = grabImage(page);
            // The pixels the confetti changes are its swatch colours.
            const swatches = ["#4caf50", "#f44336", "#ffeb3b", "#e91e63", "#ff9800", "#673ab7", "#009688"];
            let changed = 0;
            let coloured = 0;
            for (let y = 0; y < shown.height; y += 2) {
                for (let x = 0; x < shown.width; x += 2) {
                    const c = shown.pixel(x, y);
                    if (Qt.colorEqual(c, hidden.pixel(x, y)))
                        continue;
                    ++changed;
                    if (swatches.some(sw => Qt.colorEqual(c, sw)))
                        ++coloured;
                }
            }
            verify(changed > 40, "changed pixels: " + changed);
            // Edges blend with what is behind; the insides are the swatch colours themselves.
            // How many pieces are in view, and how much of each is edge, varies from run to run.
            verify(coloured >= 8, "swatch pixels " + coloured + " of " + changed);
        }

        function test_reschedule() {
            const opened = open(reschedulePage, {}, "RescheduleAppointmentScreen");
            const page = opened.page;
            compare(findChild(page, "appBarTitle").text, "Reschedule Appointment");
            const all = allTexts(page);
            verify(all.indexOf("Hair Specialist") >= 0);
            verify(all.indexOf("Choose Hair Specialist") < 0);
            compare(texts(page, "specialistName"), ["Nils Varrow"]);
            compare(texts(page, "specialistFees"), ["$ 50"]);
            compare(texts(page, "slotLabel").length, 9);
            compare(findChild(page, "formAction").text, "Reschedule");
            compare(findChild(page, "calendarHeaderTitle").text, "Dec 2026");

            tap(visibleNamed(page, "timeSlot")[5]);
            tap(findChild(page, "rescheduleSpecialist"));
            pageNamed(opened.harness, "SpecialistDetailsScreen");
            settled(opened.harness);
            opened.harness.navigator.back();
            tryVerify(() => findChild(opened.harness, "SpecialistDetailsScreen") === null, 10000);
            compare(page.controller.selectedSlot, 5);
            tap(findChild(page, "formAction"));
            verify(pageNamed(opened.harness, "PaymentScreen"));
        }
    }
}
