import QtQuick
import Orvane

// Tab body; its content arrives with its own area.
AppPage {
    objectName: "AppointmentScreen"
}
