import QtQuick

// addMarginTop / addMarginBottom: a column of a blank gap and the element, which is
// centred across the column.
Column {
    id: root

    property real marginTop: 0
    property real marginBottom: 0
    default property Item content

    Item { width: 1; height: root.marginTop }
    Item {
        width: root.width
        height: root.content ? root.content.height : 0
        data: root.content ? [root.content] : []
        Binding {
            target: root.content
            property: "x"
            value: (root.width - (root.content ? root.content.width : 0)) / 2
            when: root.content !== null
        }
    }
    Item { width: 1; height: root.marginBottom }
}
