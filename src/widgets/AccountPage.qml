import QtQuick
import Orvane.Shared

// The frame of the account pages: the backdrop, then one column that scrolls, stops hard at
// its ends and makes room for the on-screen keyboard. Children go into the column, in
// reading order, which is also the Tab order.
AppPage {
    id: root

    default property alias content: column.data
    property alias columnBottomPadding: column.bottomPadding

    StandardBackdrop {}

    Flickable {
        id: scroller
        objectName: "accountScroller"
        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // The on-screen keyboard shortens the body so the column can scroll above it.
        // Qt 6.4's type information types Qt.inputMethod as a plain QObject.
        // qmllint disable
        bottomMargin: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
        // qmllint enable

        Column {
            id: column
            width: scroller.width
        }
    }
}
