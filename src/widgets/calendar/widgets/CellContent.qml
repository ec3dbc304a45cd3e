import QtQuick
import Orvane.Shared

// Qt 6.4's type information has no QAbstractItemModel or QDate, so the linter cannot see
// the C++ models and date properties used here.
// qmllint disable type property

// One day: its number centred in a circle whose look follows the day's state. A new look of the
// circle fades in over 250 ms; the number takes its new colour at once.
Item {
    id: root

    required property date day
    property date focusedDay
    property bool todayHighlight: true
    property bool today
    property bool selected
    property bool rangeStart
    property bool rangeEnd
    property bool withinRange
    property bool outside
    property bool disabled
    property bool holiday
    property bool weekend
    readonly property alias accessibleLabel: look.accessibleLabel
    readonly property alias cellState: look.cellState

    CellContentController {
        id: look

        day: root.day
        focusedDay: root.focusedDay
        todayHighlight: root.todayHighlight
        today: root.today
        selected: root.selected
        rangeStart: root.rangeStart
        rangeEnd: root.rangeEnd
        withinRange: root.withinRange
        outside: root.outside
        disabled: root.disabled
        holiday: root.holiday
        weekend: root.weekend
        onDecorationRetargeted: fade.restart()
    }

    NumberAnimation {
        id: fade

        target: look
        property: "progress"
        from: 0
        to: 1
        duration: look.decorationDuration
        easing.type: Easing.Linear
    }

    Item {
        id: box

        anchors.fill: parent
        anchors.margins: look.margin

        Rectangle {
            objectName: "cellCircle"
            anchors.centerIn: parent
            width: Math.min(box.width, box.height)
            height: width
            radius: width / 2
            color: look.fillColor
            border.color: look.borderColor
            border.width: look.borderWidth
        }

        Text {
            objectName: "cellNumber"
            anchors.centerIn: parent
            text: look.dayText
            textFormat: Text.PlainText
            color: look.textColor
            font: look.font
            Accessible.ignored: true
        }
    }
}
