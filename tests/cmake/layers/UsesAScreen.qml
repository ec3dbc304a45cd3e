import QtQuick
import Orvane.Shared

// A shared part that opens a screen by its type.
Item {
    LoginScreen {}
}
