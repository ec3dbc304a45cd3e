pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The specialists of the home data document under the title the opener gives.
ScaffoldPage {
    id: root
    objectName: "SpecialistListScreen"

    readonly property SpecialistListController listState: SpecialistListController {}
    readonly property bool roundPortraits: root.listState.usesRoundPortraits(root.title)

    Component.onCompleted: {
        root.listState.dummyDataLoad();
    }

    body: ListView {
        id: list
        objectName: "specialistList"
        topMargin: Style.spacingLarge
        bottomMargin: Style.spacingLarge
        spacing: Style.spacingLarge
        model: root.listState.specialists

        delegate: TapButton {
            id: row
            objectName: "specialistRow"
            required property string img
            required property string name
            required property real rating
            required property string service
            required property string fees

            width: list.width
            height: Math.max(picture.height, info.height)
            text: row.name
            onClicked: root.pushPage("SpecialistDetailsScreen", {}, RouteKind.SlideRight)

            Item {
                id: picture
                x: Style.pageMargin
                width: root.roundPortraits ? round.width : framed.width
                height: root.roundPortraits ? round.height : framed.height
                anchors.verticalCenter: parent.verticalCenter

                CircularImageBorder {
                    id: round
                    objectName: "roundPortrait"
                    visible: root.roundPortraits
                    source: visible && row.img.length > 0 ? "qrc:/" + row.img : ""
                    description: "" // the row's button names it
                }
                FramedPicture {
                    id: framed
                    objectName: "squarePicture"
                    visible: !root.roundPortraits
                    pictureWidth: CatalogueMetrics.specialistPictureWidth
                    pictureHeight: 120
                    source: visible && row.img.length > 0 ? "qrc:/" + row.img : ""
                    description: ""
                }
            }

            Column {
                id: info
                x: picture.x + picture.width + Style.spacingLarge
                width: row.width - x - Style.spacingLarge
                anchors.verticalCenter: parent.verticalCenter
                spacing: Style.spacingTiny

                StyledText {
                    objectName: "specialistName"
                    width: parent.width
                    bottomPadding: Style.spacingTiny
                    textStyle: Style.boldLargeTextStyle
                    text: row.name
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                StarRating {
                    rating: row.rating
                    starSize: 22
                    starColor: Style.colorPrimary
                }
                StyledText {
                    objectName: "specialistService"
                    width: parent.width
                    textStyle: Style.mediumTextStyle
                    textColor: Style.colorAccent
                    text: qsTr("%1 Service Complete").arg(row.service)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                StyledText {
                    objectName: "specialistFees"
                    width: parent.width
                    textStyle: Style.mediumTextStyle
                    textColor: Style.colorAccent
                    text: qsTr("$ %1").arg(row.fees)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }
    }
}
