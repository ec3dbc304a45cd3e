import QtQuick
import Orvane

// The profile picture: a 130 circle with a pink ring and glow, the packaged portrait until
// a pick, and the edit badge over its lower right.
Item {
    id: root

    required property url source
    required property bool picked

    signal editClicked

    implicitWidth: 130
    implicitHeight: 12 + 130

    RoundGlow {
        objectName: "pictureGlow"
        x: circle.x - glowReach
        y: circle.y - glowReach
        width: circle.width + 2 * glowReach
        height: circle.height + 2 * glowReach
        readonly property real glowReach: 5 + 5
        color: Style.withOpacity(Style.colorPrimary, 0.5)
        spread: 5
        blur: 5
    }

    Rectangle {
        id: circle
        objectName: "pictureCircle"
        y: 12
        width: 130
        height: 130
        radius: 65
        color: Style.white

        // The packaged portrait, centred and only ever scaled down.
        RoundedImage {
            objectName: "packagedPicture"
            anchors.fill: parent
            visible: !root.picked
            source: root.picked ? "" : root.source
            oval: true
            fit: RoundedImage.Fit
        }

        // A picked file covers the circle; until it has been decoded, or if it cannot be,
        // the placeholder stays.
        FadeInImage {
            objectName: "pickedPicture"
            description: qsTr("Your profile picture")
            anchors.fill: parent
            visible: root.picked
            source: root.picked ? root.source : ""
            placeholder: "qrc:/assets/placeholder.png"
            oval: true
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 4
            border.color: Style.colorPrimary
        }

        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Profile picture")
    }

    RoundGlow {
        x: badge.x - glowReach
        y: badge.y - glowReach
        width: badge.width + 2 * glowReach
        height: badge.height + 2 * glowReach
        readonly property real glowReach: 10 + 1
        color: Style.white
        blur: 10
        offsetY: 1
    }

    TapButton {
        id: badge
        objectName: "editBadge"
        x: circle.x + circle.width - 6 - badge.width
        y: circle.y + circle.height - 7 - badge.height
        width: 30
        height: 30
        focusRingRadius: 15
        Accessible.name: qsTr("Change profile picture")
        onClicked: root.editClicked()

        Rectangle {
            anchors.fill: parent
            radius: 15
            color: Style.colorPrimary
        }

        AppIcon {
            anchors.centerIn: parent
            name: "edit"
            size: 16
            color: Style.white
        }
    }
}
