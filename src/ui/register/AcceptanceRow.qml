import QtQuick
import QtQuick.Controls.Material
import Orvane

// The privacy acceptance: a row with a box that is always ticked. A tap on the row or on
// the box leaves it ticked.
TapButton {
    id: root

    readonly property bool accepted: box.checked

    implicitHeight: 56
    text: qsTr("I accept app privacy & policy rules.")
    checkable: true
    on: box.checked

    Row {
        x: Style.pageMargin
        height: root.height
        spacing: Style.spacingLarge

        CheckBox {
            id: box
            objectName: "acceptanceBox"
            anchors.verticalCenter: parent.verticalCenter
            padding: 0
            focusPolicy: Qt.NoFocus
            checked: true
            // Whatever is tapped, the box stays ticked.
            nextCheckState: () => Qt.Checked
            Material.accent: Style.colorPrimary
            Accessible.name: root.text
        }

        StyledText {
            objectName: "acceptanceText"
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - box.width - Style.spacingLarge - 2 * Style.pageMargin
            wrapMode: Text.WordWrap
            textStyle: Style.mediumTextStyle
            textColor: Style.colorAccent
            font.underline: true
            text: root.text
        }
    }
}
