import QtQuick
import Orvane.Shared

// A round portrait 140 across with a 5-wide pink ring.
PictureFrame {
    width: 140
    height: 140
    oval: true
    color: Style.white
}
