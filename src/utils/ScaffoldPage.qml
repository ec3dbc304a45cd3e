pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// A page with the standard app bar, the standard backdrop, one scrolling body and an
// optional action pinned at the bottom.
//
// The body is either the children (a column, laid out with `spacing` and the paddings)
// or one item given as `body` (a ListView, GridView or anything else), which fills the
// space between the app bar and the bottom action.
AppPage {
    id: root

    property string title
    pageTitle: root.title
    property bool showBack: true
    property bool showBackdrop: true
    // Behind everything the page shows, the bottom action's margins included.
    property color pageColor: Style.white
    // Replaces the default column body; a Flickable given here stops hard at its ends.
    property Item body: null
    // Inset of that body from the page's left and right edges.
    property real bodySideMargin: 0
    // Pinned under the body, inside `footerPadding`.
    property Item footer: null
    property real footerPadding: Style.pageMargin

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding
    property alias leftPadding: column.leftPadding
    property alias rightPadding: column.rightPadding
    // The default body, for tests and for screens that scroll to a place.
    readonly property alias flickable: page
    readonly property alias appBar: appBar

    Rectangle {
        objectName: "scaffoldBackground"
        anchors.fill: parent
        color: root.pageColor
    }

    StandardAppBar {
        id: appBar
        width: root.width
        title: root.title
        showBack: root.showBack
        page: root
    }

    Item {
        id: bodyArea
        objectName: "scaffoldBody"
        anchors.top: appBar.bottom
        anchors.bottom: footerArea.top
        width: root.width
        clip: true

        StandardBackdrop {
            visible: root.showBackdrop
        }

        Flickable {
            id: page
            objectName: "scaffoldFlickable"
            anchors.fill: parent
            visible: root.body === null
            contentWidth: page.width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            bottomMargin: root.coveredBottom
            // Where the page was before a snack message lifted it (-1: not lifted, or scrolled
            // by hand since).
            property real liftedFrom: -1
            onMovementStarted: page.liftedFrom = -1
            // A snack message moves the page up by its height (as far as the page goes), so
            // that nothing in view goes under it; when it goes, the page moves back.
            onBottomMarginChanged: {
                const end = page.contentHeight + page.bottomMargin - page.height;
                if (page.bottomMargin > 0 && end > page.contentY) {
                    page.liftedFrom = page.contentY;
                    rise.to = Math.min(page.contentY + page.bottomMargin, end);
                    rise.restart();
                } else if (page.liftedFrom >= 0) {
                    // Back to where it was.
                    rise.to = page.liftedFrom;
                    page.liftedFrom = -1;
                    rise.restart();
                } else {
                    page.liftedFrom = -1;
                    rise.stop();
                    page.returnToBounds();
                }
            }

            NumberAnimation {
                id: rise
                target: page
                property: "contentY"
                duration: 250
                easing.type: Easing.OutCubic
            }

            Column {
                id: column
                width: page.width
            }
        }
    }

    Item {
        id: footerArea
        objectName: "scaffoldFooter"
        anchors.bottom: root.bottom
        width: root.width
        height: root.footer ? root.footer.height + 2 * root.footerPadding : 0
    }

    // Declarative, so a body or footer given at creation or later lands the same way.
    Binding { target: root.body; property: "parent"; value: bodyArea; when: root.body !== null }
    Binding { target: root.body; property: "x"; value: root.bodySideMargin; when: root.body !== null }
    Binding {
        target: root.body
        property: "width"
        value: bodyArea.width - 2 * root.bodySideMargin
        when: root.body !== null
    }
    Binding { target: root.body; property: "height"; value: bodyArea.height; when: root.body !== null }
    Binding {
        target: root.body
        property: "boundsBehavior"
        value: Flickable.StopAtBounds
        when: root.body instanceof Flickable
    }

    Binding { target: root.footer; property: "parent"; value: footerArea; when: root.footer !== null }
    Binding { target: root.footer; property: "x"; value: root.footerPadding; when: root.footer !== null }
    Binding { target: root.footer; property: "y"; value: root.footerPadding; when: root.footer !== null }
    Binding {
        target: root.footer
        property: "width"
        value: footerArea.width - 2 * root.footerPadding
        when: root.footer !== null
    }
}
