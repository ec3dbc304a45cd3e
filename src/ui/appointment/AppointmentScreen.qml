pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The "Appointment" tab: three current and three past appointments with links to the full
// lists, and "Book Appointment", which steps aside while the customer scrolls down.
AppPage {
    id: root
    pageTitle: qsTr("Appointment")
    objectName: "AppointmentScreen"

    // The number the hub's call icons dial.
    readonly property string phoneNumber: "987987987"
    readonly property int cardsPerSection: 3
    // 1: the booking button fully shown; 0: gone. Runs linearly over 200 ms for the whole way.
    property real buttonValue: 1
    readonly property alias page: page
    readonly property alias bookButton: bookButton

    function runBookButton(direction: ScrollDirectionTracker.Direction) {
        const to = tracker.targetFor(direction);
        if (to < 0 || (buttonRun.running && buttonRun.to === to))
            return;
        buttonRun.stop();
        buttonRun.to = to;
        buttonRun.duration = tracker.remainingMs(root.buttonValue, to, 200);
        buttonRun.start();
    }

    // A message lifts the button. Where the lifted button would land on the control just used
    // (a download icon), it steps aside until the messages have gone, so that a second tap on
    // that spot reaches the same control and never opens a page the person did not aim at.
    property bool steppedAside: false
    onCoveredBottomChanged: root.placeBookButton()

    function placeBookButton() {
        const liftedBottom = root.height - Style.pageMargin - root.coveredBottom;
        if (root.coveredBottom > 0 && FloatingPlacement.wouldCover(bookButton, liftedBottom, root.Window.activeFocusItem)) {
            root.steppedAside = true;
            root.runBookButton(ScrollDirectionTracker.Reverse);
        } else if (root.coveredBottom === 0 && root.steppedAside) {
            root.steppedAside = false;
            root.runBookButton(ScrollDirectionTracker.Forward);
        }
    }

    StandardBackdrop {}

    Flickable {
        id: page
        objectName: "appointmentPage"
        anchors.fill: parent
        contentWidth: page.width
        contentHeight: column.height
        // The last card can scroll clear of the floating button.
        bottomMargin: bookButton.height + Style.pageMargin + root.coveredBottom
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        Column {
            id: column
            x: Style.pageMargin
            width: page.width - 2 * Style.pageMargin
            topPadding: Style.spacingSmall
            bottomPadding: Style.spacingSmall

            AppointmentSectionHeader {
                objectName: "currentHeader"
                width: column.width
                title: qsTr("Current Appointment")
                onViewAllClicked: root.pushPage("CurrentAppointmentScreen", {}, RouteKind.SlideRight)
            }
            Column {
                objectName: "currentCards"
                width: column.width
                topPadding: Style.spacingSmall
                spacing: Style.spacingLarge

                Repeater {
                    model: root.cardsPerSection
                    CurrentAppointmentCard {
                        width: column.width
                        page: root
                        phoneNumber: root.phoneNumber
                    }
                }
            }
            AppointmentSectionHeader {
                objectName: "pastHeader"
                width: column.width
                title: qsTr("Past Appointment")
                onViewAllClicked: root.pushPage("PastAppointmentScreen", {}, RouteKind.SlideRight)
            }
            Column {
                objectName: "pastCards"
                width: column.width
                topPadding: Style.spacingSmall
                spacing: Style.spacingLarge

                Repeater {
                    model: root.cardsPerSection
                    PastAppointmentCard {
                        width: column.width
                        page: root
                    }
                }
            }
        }
    }

    ScrollDirectionTracker {
        id: tracker
        position: page.contentY
        // Scroll keys, and Tab bringing a control into view, move the page as a drag does.
        userScrolling: page.moving || KeyboardFocus.keyScrolling === page
        onScrolled: direction => {
            root.steppedAside = false;
            root.runBookButton(direction);
        }
    }

    NumberAnimation {
        id: buttonRun
        target: root
        property: "buttonValue"
        easing.type: Easing.Linear
    }

    TapButton {
        id: bookButton
        objectName: "bookAppointmentButton"
        // It floats over the list: the keyboard's place is kept clear of it.
        Component.onCompleted: KeyboardFocus.addCover(bookButton)
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Style.pageMargin
        // It rises above a snack message while one shows.
        anchors.bottomMargin: Style.pageMargin + root.coveredBottom
        Behavior on anchors.bottomMargin {
            NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
        }
        width: Math.min(bookIcon.width + bookRow.spacing + bookLabel.implicitWidth + 2 * Style.spacingXLarge,
                        parent.width - 2 * Style.pageMargin)
        height: 48
        scale: root.buttonValue
        opacity: root.buttonValue
        // Hidden, it takes no press but stays in the Tab order, and comes back when Tab reaches it.
        containmentMask: root.buttonValue > 0 ? null : noPress
        onActiveFocusChanged: if (bookButton.activeFocus) root.runBookButton(ScrollDirectionTracker.Forward)
        focusRingRadius: height / 2
        text: qsTr("Book Appointment")
        onClicked: root.pushPage("SelectServiceScreen", {}, RouteKind.SlideRight)

        Item {
            id: noPress
        }

        // A soft shadow under the raised button.
        Rectangle {
            y: 3
            width: bookButton.width
            height: bookButton.height
            radius: height / 2
            color: "#33000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: bookButton.pressed ? Qt.darker(Style.colorPrimary, 1.1) : Style.colorPrimary
        }
        Row {
            id: bookRow
            x: Style.spacingXLarge
            width: bookButton.width - 2 * Style.spacingXLarge
            anchors.verticalCenter: parent.verticalCenter
            spacing: Style.spacingSmall

            AppIcon {
                id: bookIcon
                anchors.verticalCenter: parent.verticalCenter
                name: "calendar_today"
                size: 24
                color: Style.white
            }
            StyledText {
                id: bookLabel
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(bookLabel.implicitWidth, bookRow.width - bookIcon.width - bookRow.spacing)
                textStyle: Style.boldTextStyle
                textColor: Style.white
                text: bookButton.text
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
