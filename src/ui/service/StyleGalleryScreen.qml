pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Pictures one at a time over a pale page, endless both ways; on the desktop the mouse
// drags, and the arrow keys and the wheel turn them too.
ScaffoldPage {
    id: root
    objectName: "StyleGalleryScreen"

    // Packaged picture paths, as a string list or a plain array: a typed list property
    // drops a plain array handed over as an initial property.
    required property var images
    required property int startIndex
    readonly property alias carousel: carousel

    title: qsTr("Images")
    showBackdrop: false
    pageColor: Style.withOpacity(Style.white, 0.8)
    // The arrow keys turn the pictures whatever has focus, while this page is on top
    // (count is read so that the binding follows the stack).
    readonly property bool onTop: root.navigator !== null && root.navigator.count > 0
                                  && root.navigator.isCurrent(root.routeId)
    Shortcut {
        sequence: "Left"
        context: Qt.WindowShortcut
        enabled: root.onTop
        onActivated: carousel.controller.previousPage(800)
    }
    Shortcut {
        sequence: "Right"
        context: Qt.WindowShortcut
        enabled: root.onTop
        onActivated: carousel.controller.nextPage(800)
    }

    body: Item {
        id: area

        Carousel {
            id: carousel
            objectName: "galleryCarousel"
            anchors.fill: parent
            count: root.images.length
            viewportFraction: 1.0
            enlargeCenter: true
            enlargeStrategy: Carousel.EnlargeStrategy.Height
            initialPage: root.startIndex
            autoPlay: false
            accessibleName: qsTr("Images")

            delegate: FadeInImage {
                id: picture
                objectName: "galleryPicture"
                required property int slideIndex
                source: "qrc:/" + root.images[picture.slideIndex]
                placeholder: "qrc:/assets/placeholder_rect.png"
                radius: 5
                fit: RoundedImage.FitInside
                description: qsTr("Picture %1 of %2").arg(picture.slideIndex + 1).arg(root.images.length)
            }
        }

        WheelHandler {
            objectName: "galleryWheel"
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                if (carousel.controller.animating)
                    return;
                const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x;
                if (delta < 0)
                    carousel.controller.nextPage(800);
                else if (delta > 0)
                    carousel.controller.previousPage(800);
            }
        }
    }
}
