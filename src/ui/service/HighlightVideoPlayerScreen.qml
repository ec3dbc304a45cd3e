import QtQuick
import Orvane

// A highlight video in the embedded player, 16 : 9 and centred. The web view goes with the page.
ScaffoldPage {
    id: root
    objectName: "HighlightVideoPlayerScreen"

    required property string videoId
    readonly property url playerUrl: HighlightLinks.playerUrl(root.videoId)
    readonly property alias player: player

    title: qsTr("Highlight Video")
    showBackdrop: false

    body: Item {
        id: area

        Rectangle {
            anchors.fill: player
            color: "black"
        }

        Loader {
            id: player
            objectName: "player"
            anchors.centerIn: parent
            width: ServiceLayout.playerWidth(area.width, area.height)
            height: player.width * 9 / 16
            // Without a drawable web view (software renderer) the box stays dark.
            active: HighlightLinks.isValidVideoId(root.videoId) && HighlightLinks.webViewCanRun()
            Accessible.role: Accessible.Animation
            Accessible.name: qsTr("Highlight video player")
            Component.onCompleted: player.setSource("HighlightWebView.qml", { videoId: root.videoId })
        }
    }
}
