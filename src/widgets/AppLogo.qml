import QtQuick

// The salon's logo, 150 high at its own proportions.
Image {
    id: root

    source: "image://prefetched/assets/logo.png"
    height: 150
    width: root.implicitHeight > 0 ? 150 * root.implicitWidth / root.implicitHeight : 0
    sourceSize.height: 300
    fillMode: Image.PreserveAspectCrop
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Orvane salon")
}
