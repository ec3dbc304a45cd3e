import QtQuick
import Orvane

// The frame of both result screens: app bar, backdrop and a centred column of picture,
// two-line title and two messages. Back is the only action.
Item {
    id: root

    required property AppPage page
    required property url picture
    required property string pictureName
    required property string heading
    required property string firstMessage
    // Plain texts: the second message, then a value shown in a bold run after it (the success
    // screen's service id).
    required property string secondMessage
    property string secondValue
    readonly property Item body: body

    StandardAppBar {
        id: appBar
        width: root.width
        title: qsTr("Appointment Booking")
        page: root.page
    }

    Item {
        id: body
        objectName: "resultBody"
        anchors.top: appBar.bottom
        anchors.bottom: root.bottom
        width: root.width
        clip: true

        StandardBackdrop {}

        Column {
            id: column
            width: body.width
            anchors.verticalCenter: parent.verticalCenter

            Image {
                objectName: "resultPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200
                sourceSize.width: 400
                sourceSize.height: 400
                source: root.picture
                fillMode: Image.PreserveAspectFit
                Accessible.role: Accessible.Graphic
                Accessible.name: root.pictureName
            }
            StyledText {
                objectName: "resultTitle"
                x: Style.pageMargin
                width: column.width - 32
                // 10 apart from the picture and the message, besides the title's own padding.
                topPadding: Style.spacingLarge + 10
                bottomPadding: Style.spacingLarge + 10
                textStyle: Style.boldLargeTextStyle
                fontSize: 24
                text: root.heading
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: root.heading
            }
            StyledText {
                objectName: "firstMessage"
                x: Style.pageMargin
                width: column.width - 32
                textStyle: Style.mediumTextStyle
                textColor: Style.colorAccent
                text: root.firstMessage
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            StyledText {
                objectName: "secondMessage"
                x: Style.pageMargin
                width: column.width - 32
                topPadding: Style.spacingTiny
                textStyle: Style.mediumTextStyle
                textColor: Style.colorAccent
                // Both parts are escaped into the rich text, so neither can become markup.
                textFormat: Text.RichText
                text: Style.leadAndBoldRun(root.secondMessage, root.secondValue, Style.boldLargeTextStyle.size)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
