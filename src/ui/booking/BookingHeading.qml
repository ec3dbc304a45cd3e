import QtQuick
import Orvane

// A section heading of the booking screens.
StyledText {
    textStyle: Style.boldLargeTextStyle
    textColor: Style.colorPrimary
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
