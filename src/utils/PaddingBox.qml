import QtQuick

// An element inside padding (wrapPadding, wrapPaddingAll, wrapPaddingHorizontal,
// addMarginLeft, addMarginRight): the one child keeps its own size.
Item {
    id: root

    property real leftPadding: 0
    property real topPadding: 0
    property real rightPadding: 0
    property real bottomPadding: 0
    default property Item content

    implicitWidth: (root.content ? root.content.implicitWidth : 0) + root.leftPadding + root.rightPadding
    implicitHeight: (root.content ? root.content.implicitHeight : 0) + root.topPadding + root.bottomPadding

    onContentChanged: {
        if (!root.content)
            return;
        root.content.parent = root;
        root.content.x = Qt.binding(() => root.leftPadding);
        root.content.y = Qt.binding(() => root.topPadding);
    }
}
