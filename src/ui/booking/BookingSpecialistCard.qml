import QtQuick
import Orvane

// A specialist of the booking strip: framed picture with a check badge when chosen, name,
// stars and fees. A tap anywhere chooses it.
Item {
    id: root

    required property string img
    required property string name
    required property real rating
    required property string fees
    required property bool selected
    readonly property bool desktop: Platform.isDesktop

    readonly property bool tapFocused: tap.activeFocus

    signal tapped

    implicitHeight: column.height

    Column {
        id: column
        width: root.width
        spacing: Style.spacingTiny

        Column {
            width: root.width
            spacing: Style.spacingLarge

            Item {
                width: root.width
                height: frame.height

                FramedPicture {
                    description: root.name
                    id: frame
                    anchors.horizontalCenter: parent.horizontalCenter
                    pictureWidth: Math.min(220, root.width - 10)
                    pictureHeight: root.desktop ? 130 : 100
                    source: root.img.length > 0 ? "qrc:/" + root.img : ""
                }

                Rectangle {
                    objectName: "checkBadge"
                    visible: root.selected
                    x: frame.x + frame.width - width
                    y: frame.y
                    width: 25
                    height: 25
                    color: Style.colorPrimary
                    // Top-right and bottom-left corners rounded 8, the other two square.
                    radius: Style.radiusMedium
                    Rectangle { x: 0; y: 0; width: 8; height: 8; color: Style.colorPrimary }
                    Rectangle { x: 17; y: 17; width: 8; height: 8; color: Style.colorPrimary }
                    AppIcon {
                        anchors.centerIn: parent
                        name: "check"
                        size: 18
                        color: Style.white
                    }
                }
            }
            StyledText {
                objectName: "specialistName"
                width: root.width
                textStyle: Style.boldTextStyle
                text: root.name
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        StarRating {
            anchors.horizontalCenter: parent.horizontalCenter
            rating: root.rating
            starSize: 18
            starColor: Style.colorPrimary
        }
        StyledText {
            objectName: "specialistFees"
            width: root.width
            textStyle: Style.smallBoldTextStyle
            textColor: Style.colorPrimary
            text: "$ " + root.fees
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }

    BookingChoice {
        id: tap
        anchors.fill: parent
        radius: Style.radiusLarge
        washColor: "#14000000"
        accessibleName: root.name
        on: root.selected
        onTapped: root.tapped()
    }
}
