pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// One service: description, the "New Styles" gallery, the specialists ready to serve, the
// highlight videos, three reviews and the way into booking.
ScaffoldPage {
    id: root
    objectName: "ServiceDetailsScreen"

    readonly property ServiceDetailsController details: ServiceDetailsController {}
    readonly property string description: qsTr("It is a long established fact that a reader will be distracted by the readable content of a page when looking at its layout. The point of using Lorem Ipsum is that it has a more-or-less normal distribution of letters, as opposed to using 'Content here,")
    readonly property alias gallery: gallery
    // Built with the content below the first screenful; null until then.
    property Carousel highlights: null

    leftPadding: Style.pageMargin
    rightPadding: Style.pageMargin
    topPadding: Style.pageMargin
    bottomPadding: Style.pageMargin

    Component.onCompleted: {
        root.details.dummyDataLoad();
    }

    function playHighlight(videoId: string) {
        if (HighlightLinks.play(videoId))
            root.pushPage("HighlightVideoPlayerScreen", { videoId: videoId }, RouteKind.SlideBottom);
    }

    readonly property real contentWidth: root.width - 2 * Style.pageMargin

    ReadMoreText {
        objectName: "description"
        width: root.contentWidth
        content: root.description
        textStyle: Style.mediumTextStyle
        colorClickableText: Style.colorAccent
        trimLines: 10
        trimLength: 240
        trimMode: TrimMode.Line
        trimCollapsedText: qsTr(" Read More")
        trimExpandedText: qsTr(" Read Less")
    }

    SectionHeader {
        objectName: "stylesHeader"
        width: root.contentWidth
        leftPadding: 0
        rightPadding: 0
        topPadding: Style.spacingLarge
        bottomPadding: Style.spacingSmall
        title: qsTr("New Styles")
        onViewAllClicked: root.pushPage("StyleListScreen", {}, RouteKind.SlideRight)
    }

    // As wide as the screen from the column's inset: it runs off the right edge.
    StaggeredGrid {
        id: gallery
        objectName: "styleGallery"
        width: root.width - Style.pageMargin
        height: 330
        orientation: Qt.Horizontal
        crossAxisCount: 4
        spacing: Style.spacingSmall
        tiles: root.details.galleryTiles

        delegate: TapButton {
            id: tile
            objectName: "galleryTile"
            required property int tileIndex
            required property real tileX
            required property real tileY
            required property real tileWidth
            required property real tileHeight

            x: tile.tileX
            y: tile.tileY
            width: tile.tileWidth
            height: tile.tileHeight
            focusRingRadius: Style.radiusLarge
            text: qsTr("Style %1").arg(tile.tileIndex + 1)
            onClicked: root.pushPage("StyleGalleryScreen", {
                images: root.details.galleryImages, startIndex: tile.tileIndex
            }, RouteKind.SlideTop)

            FramedPicture {
                pictureWidth: tile.width - 10
                pictureHeight: tile.height - 10
                source: "qrc:/" + root.details.galleryImages[tile.tileIndex]
                description: "" // the tile's button names it
            }
        }
    }

    SectionHeader {
        objectName: "specialistsHeader"
        width: root.contentWidth
        leftPadding: 0
        rightPadding: 0
        topPadding: Style.spacingTiny + Style.spacingLarge
        title: qsTr("Ready to serve")
        onViewAllClicked: root.pushPage("SpecialistListScreen", { title: qsTr("Ready to serve") }, RouteKind.SlideRight)
    }

    ListView {
        id: specialists
        objectName: "specialistStrip"
        width: root.contentWidth
        height: 200
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        spacing: Style.spacingLarge
        model: root.details.specialists

        delegate: TapButton {
            id: entry
            objectName: "specialistEntry"
            required property string img
            required property string name

            width: 140
            height: specialists.height
            text: entry.name
            focusRingRadius: 70

            Column {
                topPadding: Style.spacingSmall
                spacing: Style.spacingLarge

                CircularImageBorder {
                    source: entry.img.length > 0 ? "qrc:/" + entry.img : ""
                    description: "" // the entry's button names it
                }
                StyledText {
                    width: 140
                    textStyle: Style.mediumLargeTextStyle
                    text: entry.name
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            onClicked: root.pushPage("SpecialistDetailsScreen", {}, RouteKind.SlideRight)
        }
    }

    // Below the first screenful: built over the frames after the first one.
    DeferredContent {
        width: root.contentWidth
        content: Column {
            width: root.contentWidth
            spacing: root.spacing

            SectionHeader {
                objectName: "highlightsHeader"
                width: root.contentWidth
                leftPadding: 0
                rightPadding: 0
                topPadding: Style.spacingLarge
                title: qsTr("Highlights")
                onViewAllClicked: root.pushPage("HighLightsListScreen", {}, RouteKind.SlideRight)
            }

            // 8 of free space above and below the carousel.
            Item {
                width: root.contentWidth
                height: highlights.height + 2 * Style.spacingSmall

                Carousel {
                    id: highlights
                    objectName: "highlightCarousel"
                    y: Style.spacingSmall
                    width: parent.width
                    height: ServiceLayout.highlightCarouselHeight(Platform.isDesktop)
                    count: root.details.highlightVideos.length
                    viewportFraction: 0.8
                    enlargeCenter: true
                    initialPage: 0
                    autoPlay: true
                    autoPlayInterval: 3000
                    autoPlayAnimationDuration: 800
                    pauseOnManualNavigate: false
                    accessibleName: qsTr("Highlights")
                    Component.onCompleted: root.highlights = highlights
                    onSlideTapped: index => root.playHighlight(root.details.highlightVideos[index])

                    delegate: HighlightThumbnail {
                        id: slide
                        required property int slideIndex
                        videoId: root.details.highlightVideos[slide.slideIndex]
                        description: "" // the slide is the button, and names it
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Play highlight %1").arg(slide.slideIndex + 1)
                    }
                }
            }

            SectionHeader {
                objectName: "reviewsHeader"
                width: root.contentWidth
                leftPadding: 0
                rightPadding: 0
                topPadding: Style.spacingLarge
                title: qsTr("Reviews")
                onViewAllClicked: root.pushPage("ReviewListScreen", {}, RouteKind.SlideRight)
            }

            Column {
                width: root.contentWidth
                spacing: Style.spacingLarge

                Repeater {
                    model: 3
                    delegate: ReviewEntry {
                        objectName: "review"
                        width: root.contentWidth
                    }
                }
            }

            // 16 of free space around the button and 16 more above it.
            Item {
                width: root.contentWidth
                height: book.height + Style.spacingHuge + Style.spacingLarge

                PulsingButton {
                    id: book
                    objectName: "bookAppointment"
                    x: Style.pageMargin
                    y: Style.spacingHuge
                    width: parent.width - 2 * Style.pageMargin
                    text: qsTr("Book Appointment")
                    onClicked: root.pushPage("BookAppointmentScreen", {}, RouteKind.SlideRight)
                }
            }
        }
    }
}
