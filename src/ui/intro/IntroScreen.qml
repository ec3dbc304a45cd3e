pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Three onboarding pages with Skip, Next and Done; Done opens the login page.
AppPage {
    id: root
    pageTitle: qsTr("Introduction")
    objectName: "IntroScreen"

    readonly property IntroController intro: IntroController {
        position: pager.width > 0 ? pager.contentX / pager.width : 0
    }

    // The control-started change that runs now; an earlier one ends before it begins.
    property int currentMove: 0

    function moveTo(page: int, isSkip: bool) {
        if (page < 0)
            return;
        pageChange.stop();
        root.currentMove = root.intro.beginControlMove(isSkip);
        pageChange.to = page * pager.width;
        pageChange.start();
    }

    function _onIntroEnd() {
        root.pushPage("LoginScreen", {}, RouteKind.SlideRight);
    }

    Rectangle {
        anchors.fill: parent
        color: Style.white
    }

    ListView {
        id: pager
        objectName: "introPager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.DragAndOvershootBounds
        highlightRangeMode: ListView.NoHighlightRange
        flickDeceleration: 4000
        cacheBuffer: pager.width * 3
        model: root.intro.pageCount
        // A swipe works at any time: it takes over from a change a control started.
        onMovementStarted: pageChange.stop()
        onWidthChanged: pager.contentX = root.intro.currentPage * pager.width

        delegate: Item {
            id: page
            required property int index
            width: pager.width
            height: pager.height
            readonly property real areaHeight: (page.height - 60) / 2

            Item {
                id: imageArea
                width: page.width
                height: page.areaHeight
                Image {
                    id: picture
                    objectName: "introImage" + page.index
                    readonly property real pad: root.intro.imagePadding(page.index)
                    source: root.intro.imageSource(page.index)
                    width: 350
                    height: Math.min(implicitHeight > 0 ? 350 * implicitHeight / implicitWidth : 0,
                                     imageArea.height - 2 * pad)
                    sourceSize.width: 700
                    fillMode: Image.PreserveAspectFit
                    // Decoded off the UI thread (three large pictures would hold up the page's
                    // slide-in), and faded in once ready.
                    asynchronous: true
                    opacity: picture.status === Image.Ready ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 300 } }
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: pad
                    Accessible.role: Accessible.Graphic
                    Accessible.name: String(root.intro.titles[page.index]).trim()
                }
            }

            Flickable {
                y: page.areaHeight
                width: page.width
                height: page.areaHeight
                contentHeight: textBlock.height + 2 * Style.pageMargin
                boundsBehavior: Flickable.DragAndOvershootBounds
                Column {
                    id: textBlock
                    x: Style.pageMargin
                    y: Style.pageMargin
                    width: page.width - 2 * Style.pageMargin
                    topPadding: Style.spacingLarge
                    bottomPadding: Style.spacingLarge
                    spacing: Style.spacingXXLarge
                    StyledText {
                        objectName: "introTitle" + page.index
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textStyle: Style.boldLargeTextStyle
                        fontSize: 24
                        text: root.intro.titles[page.index]
                    }
                    StyledText {
                        x: Style.pageMargin
                        width: parent.width - 2 * Style.pageMargin
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textStyle: Style.mediumTextStyle
                        fontSize: 18
                        text: root.intro.body
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: pageChange
        target: pager
        property: "contentX"
        duration: 350
        easing.type: Easing.Bezier
        easing.bezierCurve: Curves.fastLinearToSlowEaseInBezier
        onFinished: root.intro.endControlMove(root.currentMove)
        onStopped: root.intro.endControlMove(root.currentMove)
    }

    // The control row, over the pages.
    Item {
        id: controls
        x: Style.pageMargin
        width: parent.width - 2 * Style.pageMargin
        height: 48
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.pageMargin

        IntroTextButton {
            id: skip
            objectName: "introSkip"
            x: Style.spacingSmall
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Skip")
            // Hidden keeps its place.
            opacity: root.intro.skipVisible ? 1 : 0
            enabled: root.intro.skipVisible
            onClicked: root.moveTo(root.intro.skipTarget(), true)
        }

        Row {
            objectName: "introDots"
            anchors.centerIn: parent
            Repeater {
                model: root.intro.pageCount
                delegate: Item {
                    id: dot
                    required property int index
                    width: dotShape.width + 12
                    height: 22
                    Rectangle {
                        id: dotShape
                        objectName: "introDot" + dot.index
                        x: 6
                        y: 6
                        width: root.intro.dotWidth(dot.index, root.intro.position)
                        height: 10
                        radius: root.intro.dotRadius(dot.index, root.intro.position)
                        color: root.intro.dotColor(dot.index, root.intro.position)
                    }
                    TapButton {
                        anchors.fill: parent
                        text: qsTr("Page %1").arg(dot.index + 1)
                        onClicked: root.moveTo(root.intro.dotTarget(dot.index), false)
                    }
                }
            }
        }

        IntroTextButton {
            id: next
            objectName: "introNext"
            visible: !root.intro.doneShown
            anchors.right: parent.right
            anchors.rightMargin: Style.spacingSmall
            anchors.verticalCenter: parent.verticalCenter
            iconName: "chevron_right"
            accessibleName: qsTr("Next")
            onClicked: root.moveTo(root.intro.nextTarget(), false)
        }

        IntroTextButton {
            id: done
            objectName: "introDone"
            visible: root.intro.doneShown
            anchors.right: parent.right
            anchors.rightMargin: Style.spacingSmall
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Done")
            onClicked: {
                if (root.intro.doneEnabled())
                    root._onIntroEnd();
            }
        }
    }
}
