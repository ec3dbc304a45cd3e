pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The first step of a booking: one card per category with its services; the chosen service
// turns once, and "Continue" appears once something is chosen.
ScaffoldPage {
    id: root
    objectName: "SelectServiceScreen"

    // Every choice turns the chosen picture, also a repeated one.
    readonly property SelectServiceController choice: SelectServiceController {
        onChosen: spinAnimation.restart()
    }
    // The chosen picture's turn, 0 → 1 in 600 ms (_animationController).
    property real spin: 0
    readonly property int columns: ServiceLayout.choiceColumns(Platform.isDesktop)
    readonly property real ratio: ServiceLayout.choiceTileRatio(Platform.isDesktop, ContextX.width)

    title: qsTr("Choose Service")
    bodySideMargin: Style.pageMargin
    footer: root.choice.hasChoice ? continueStrip : null

    Component.onCompleted: {
        root.choice.dummyDataLoad();
    }

    NumberAnimation {
        id: spinAnimation
        target: root
        property: "spin"
        from: 0
        to: 1
        duration: 600
    }

    readonly property Item continueStrip: Rectangle {
        objectName: "continueStrip"
        height: 55
        color: Style.white

        PulsingButton {
            objectName: "continueButton"
            anchors.fill: parent
            text: qsTr("Continue")
            onClicked: root.pushPage("BookAppointmentScreen", {}, RouteKind.SlideRight)
        }
    }

    body: ListView {
        id: cards
        objectName: "categoryCards"
        topMargin: Style.pageMargin
        bottomMargin: Style.pageMargin
        spacing: Style.spacingLarge
        model: root.choice.categories

        // The frame alone, around the category's grid.
        delegate: PictureFrame {
            id: card
            objectName: "categoryCard"
            required property int index
            required property string title
            required property list<var> categoryData
            readonly property real gridWidth: card.width - 2 * Style.pageMargin
            readonly property real tileWidth: CatalogueLayout.gridCellWidth(card.gridWidth, root.columns, Style.spacingSmall)

            width: cards.width
            height: content.height
            color: Style.white
            hasPicture: false
            description: ""

            Column {
                id: content
                x: Style.pageMargin
                width: card.gridWidth
                topPadding: Style.pageMargin
                bottomPadding: Style.pageMargin
                spacing: Style.spacingSmall

                StyledText {
                    objectName: "categoryTitle"
                    width: card.gridWidth
                    textStyle: Style.boldLargeTextStyle
                    text: card.title
                }

                Grid {
                    columns: root.columns
                    columnSpacing: Style.spacingSmall
                    rowSpacing: Style.spacingSmall

                    Repeater {
                        model: card.categoryData
                        delegate: TapSplash {
                            id: tile
                            objectName: "choiceTile"
                            required property int index
                            required property var modelData
                            readonly property bool chosen: root.choice.selectedCategory === card.index
                                                           && root.choice.selectedService === tile.index

                            width: card.tileWidth
                            height: card.tileWidth / root.ratio
                            text: tile.modelData.title ?? ""
                            onClicked: root.choice.choose(card.index, tile.index)

                            ServiceTile {
                                anchors.fill: parent
                                img: tile.modelData.img ?? ""
                                title: tile.text
                                chosen: tile.chosen
                                spin: tile.chosen ? root.spin : 0
                            }
                        }
                    }
                }
            }
        }
    }
}
