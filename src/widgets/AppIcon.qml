import QtQuick

// A packaged icon glyph drawn in one colour.
Image {
    id: root

    property string name
    property color color: "black"
    property real size: 24

    width: root.size
    height: root.size
    sourceSize.width: Math.ceil(root.size * 2)
    sourceSize.height: Math.ceil(root.size * 2)
    source: root.name.length > 0 ? "image://icon/" + root.name + "/" + root.color.toString().substring(1) : ""
    smooth: true
    mipmap: true
}
