import QtQuick
import Orvane.Shared

// Comments may name a screen, such as LoginScreen; a shared type is fine.
StyledText {
    objectName: "LoginScreenTitle"
}
