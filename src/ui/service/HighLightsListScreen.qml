pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The highlight videos as large thumbnails; a tap plays one by the highlight play rule.
ScaffoldPage {
    id: root
    objectName: "HighLightsListScreen"


    title: qsTr("Highlights")
    bodySideMargin: Style.pageMargin

    function playHighlight(videoId: string) {
        if (HighlightLinks.play(videoId))
            root.pushPage("HighlightVideoPlayerScreen", { videoId: videoId }, RouteKind.SlideBottom);
    }

    body: ListView {
        id: list
        objectName: "highlightList"
        topMargin: Style.pageMargin
        bottomMargin: Style.pageMargin
        spacing: Style.spacingLarge
        model: HighlightLinks.highlightList(HighlightLinks.videos(), 4)

        delegate: TapButton {
            id: entry
            objectName: "highlightEntry"
            required property int index
            required property string modelData

            width: list.width
            // The thumbnail's height inside its 5-wide frame.
            height: ServiceLayout.highlightThumbnailHeight(Platform.isDesktop) + 10
            text: qsTr("Play highlight %1").arg(entry.index + 1)
            focusRingRadius: Style.radiusLarge
            onClicked: root.playHighlight(entry.modelData)

            HighlightThumbnail {
                anchors.fill: parent
                videoId: entry.modelData
                description: "" // the entry's button names it
            }
        }
    }
}
