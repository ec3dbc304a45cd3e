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

        // The frame alone, around the category's grid. The grid builds only the tiles of the
        // rows near the view (a view's height either side) and lets go of those that leave it,
        // so a category of thousands of services costs a screenful of tiles.
        delegate: Item {
            id: card
            objectName: "categoryCard"
            required property int index
            required property string title
            readonly property real gridWidth: card.width - 2 * Style.pageMargin
            readonly property real tileWidth: CatalogueLayout.gridCellWidth(card.gridWidth, root.columns, Style.spacingSmall)
            readonly property real tileHeight: card.tileWidth / root.ratio
            readonly property int serviceCount: services.serviceCount
            readonly property int shownColumns: Math.min(card.serviceCount, root.columns)
            readonly property int rows: Math.ceil(card.serviceCount / root.columns)
            // The view's top in the card, in whole views: the frame is drawn from a view above
            // it to two below, so that a card thousands of views tall never has a frame of its
            // size (the software renderer paints a frame into a picture of its full size).
            readonly property real view: Math.max(cards.height, 1)
            readonly property real viewsDown: Math.floor((cards.contentY - card.y) / card.view)

            width: cards.width
            height: content.height

            // The frame's ends beyond the card's are a view out of sight, so their corners
            // never show; a card that fits is framed whole.
            PictureFrame {
                objectName: "cardFrame"
                y: Math.max(0, (card.viewsDown - 1) * card.view)
                width: card.width
                height: Math.max(0, Math.min(card.height, (card.viewsDown + 3) * card.view) - y)
                color: Style.white
                hasPicture: false
                description: ""
            }

            ServiceWindow {
                id: services
                categories: root.choice.categories
                category: card.index
                columns: root.columns
                stride: card.tileHeight + Style.spacingSmall
                // The list's view in the grid's coordinates.
                viewTop: cards.contentY - card.y - grid.y
                viewHeight: cards.height
            }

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

                // Laid out as a grid of every service would be: rows of `columns` tiles, 8 apart.
                Item {
                    id: grid
                    objectName: "choiceGrid"
                    width: card.shownColumns > 0 ? card.shownColumns * (card.tileWidth + Style.spacingSmall) - Style.spacingSmall : 0
                    height: card.rows > 0 ? card.rows * (card.tileHeight + Style.spacingSmall) - Style.spacingSmall : 0

                    Repeater {
                        model: services
                        delegate: TapSplash {
                            id: tile
                            objectName: "choiceTile"
                            required property int serviceIndex
                            required property string img
                            required property string title
                            readonly property bool chosen: root.choice.selectedCategory === card.index
                                                           && root.choice.selectedService === tile.serviceIndex

                            x: (tile.serviceIndex % root.columns) * (card.tileWidth + Style.spacingSmall)
                            y: Math.floor(tile.serviceIndex / root.columns) * (card.tileHeight + Style.spacingSmall)
                            width: card.tileWidth
                            height: card.tileHeight
                            text: tile.title
                            onClicked: root.choice.choose(card.index, tile.serviceIndex)

                            ServiceTile {
                                anchors.fill: parent
                                img: tile.img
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
