import QtQuick

// The standard screen background: a top-right to bottom-right gradient from white to white.
Rectangle {
    gradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0; color: "#FFFFFFFF" }
        GradientStop { position: 1; color: "#FFFFFFFF" }
    }
}
