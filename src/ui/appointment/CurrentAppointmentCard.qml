pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// An upcoming appointment: its menu, "Reschedule", a call and the map. The card's body itself
// does nothing; each control does only its own action.
AppointmentCardFrame {
    id: root
    objectName: "currentCard"

    // The page that opens what the card's controls lead to; the dialog belongs to it.
    required property AppPage page
    // The number the call icon dials.
    required property string phoneNumber

    // The menu's values: 1 reschedules, anything else asks whether to cancel.
    function menuChosen(value: int) {
        if (value === 1)
            root.page.pushPage("RescheduleAppointmentScreen", {}, RouteKind.SlideLeft);
        else
            root.openCancelDialog();
    }

    function openMenu() {
        if (!root.menu)
            root.menu = menuComponent.createObject(root) as AppointmentMenu;
        root.menu.popup(menuButton, menuButton.width - root.menu.width, menuButton.height);
    }

    // The dialog covers the whole page: in a tab of the home shell, the shell with its bars.
    function dialogHost(): Item {
        let host = root.page as Item;
        for (let p = host.parent; p; p = p.parent) {
            if (p instanceof AppPage)
                host = p;
        }
        return host;
    }

    function openCancelDialog() {
        if (!root.cancelDialog)
            root.cancelDialog = dialogComponent.createObject(root.dialogHost()) as CancelAppointmentDialog;
        root.cancelDialog.open();
    }

    // Made on first use: a long list builds its cards without them.
    property AppointmentMenu menu: null
    property CancelAppointmentDialog cancelDialog: null

    // The dialog lives on the page; it goes with the card that made it.
    Component.onDestruction: {
        const dialog = root.cancelDialog;
        if (dialog)
            dialog.destroy();
    }

    Item {
        width: parent.width
        height: Math.max(title.height, menuButton.height)

        StyledText {
            id: title
            objectName: "cardTitle"
            width: parent.width - menuButton.width - Style.spacingTiny
            textStyle: Style.boldTextStyle
            text: qsTr("Hair Color")
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        AppointmentIconButton {
            id: menuButton
            objectName: "menuButton"
            anchors.right: parent.right
            iconName: "more_vert"
            accessibleName: qsTr("More actions")
            onClicked: root.openMenu()
        }
    }
    StyledText {
        objectName: "cardDescription"
        width: parent.width
        topPadding: Style.spacingTiny
        textStyle: Style.smallMediumTextStyle
        text: qsTr("Lorem ipsum is just dummy text of printing and type.")
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    DividerLine {
        width: parent.width
        topPadding: Style.spacingSmall
        bottomPadding: Style.spacingSmall
    }
    Row {
        spacing: Style.spacingLarge

        AppointmentChip {
            objectName: "rescheduleChip"
            text: qsTr("Reschedule")
            onClicked: root.page.pushPage("RescheduleAppointmentScreen", {}, RouteKind.SlideRight)
        }
        AppointmentIconButton {
            objectName: "callButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "call"
            accessibleName: qsTr("Call the salon")
            onClicked: URLLauncherUtils.openCaller(root.phoneNumber)
        }
        AppointmentIconButton {
            objectName: "mapButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "location_on"
            accessibleName: qsTr("Show the salon on the map")
            onClicked: URLLauncherUtils.openMap()
        }
    }

    Component {
        id: menuComponent
        AppointmentMenu {
            onChosen: value => root.menuChosen(value)
        }
    }
    Component {
        id: dialogComponent
        CancelAppointmentDialog {}
    }
}
