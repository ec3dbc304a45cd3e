import QtQuick

// The standard screen background: a top-right to bottom-right gradient from white to white.
// It paints plain white; it stays a gradient because the look names it as one, so that a
// second colour is a one-line change.
Rectangle {
    gradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0; color: "#FFFFFFFF" }
        GradientStop { position: 1; color: "#FFFFFFFF" }
    }
}
