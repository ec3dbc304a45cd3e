pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The specialists of the home data document under the title the opener gives.
AppPage {
    id: root
    objectName: "SpecialistListScreen"

    property string title
    // The document to read; tests point this at fixtures.
    property string documentPath
    readonly property SpecialistListController listState: SpecialistListController {}
    readonly property bool roundPortraits: root.listState.usesRoundPortraits(root.title)
    readonly property bool desktop: Platform.isDesktop

    Component.onCompleted: {
        if (root.documentPath.length > 0)
            root.listState.documentPath = root.documentPath;
        root.listState.dummyDataLoad();
    }

    StandardAppBar {
        id: appBar
        width: parent.width
        title: root.title
        page: root
    }

    Item {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        StandardBackdrop {}

        ListView {
            id: list
            objectName: "specialistList"
            anchors.fill: parent
            topMargin: 16
            bottomMargin: 16
            spacing: 16
            boundsBehavior: Flickable.StopAtBounds
            model: root.listState.specialists

            delegate: Item {
                id: row
                objectName: "specialistRow"
                required property string img
                required property string name
                required property real rating
                required property string service
                required property string fees

                width: list.width
                height: Math.max(picture.height, info.height)
                Accessible.role: Accessible.Button
                Accessible.name: row.name

                Item {
                    id: picture
                    x: 16
                    width: root.roundPortraits ? round.width : framed.width
                    height: root.roundPortraits ? round.height : framed.height
                    anchors.verticalCenter: parent.verticalCenter

                    CircularImageBorder {
                        id: round
                        objectName: "roundPortrait"
                        visible: root.roundPortraits
                        source: visible && row.img.length > 0 ? "qrc:/" + row.img : ""
                    }
                    FramedPicture {
                        id: framed
                        objectName: "squarePicture"
                        visible: !root.roundPortraits
                        pictureWidth: CatalogueLayout.specialistPictureWidth(root.desktop)
                        pictureHeight: 120
                        source: visible && row.img.length > 0 ? "qrc:/" + row.img : ""
                    }
                }

                Column {
                    id: info
                    x: picture.x + picture.width + 16
                    width: row.width - x - 16
                    anchors.verticalCenter: parent.verticalCenter

                    StyledText {
                        objectName: "specialistName"
                        width: parent.width
                        textStyle: Style.boldLargeTextStyle
                        text: row.name
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Item { width: 1; height: 8 }
                    StarRating {
                        rating: row.rating
                        starSize: 22
                        starColor: Style.colorPrimary
                    }
                    Item { width: 1; height: 4 }
                    StyledText {
                        objectName: "specialistService"
                        width: parent.width
                        textStyle: Style.mediumTextStyle
                        textColor: Style.colorAccent
                        text: row.service + " Service Complete"
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Item { width: 1; height: 4 }
                    StyledText {
                        objectName: "specialistFees"
                        width: parent.width
                        textStyle: Style.mediumTextStyle
                        textColor: Style.colorAccent
                        text: "$ " + row.fees
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.pushPage("SpecialistDetailsScreen", {}, RouteKind.SlideRight)
                }
            }
        }
    }
}
