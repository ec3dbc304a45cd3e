pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// One specialist's page: picture, completed services, skills, price, reviews and booking.
// It shows the same content whichever specialist was tapped.
AppPage {
    id: root
    objectName: "SpecialistDetailsScreen"

    readonly property bool desktop: Platform.isWindowsDesktop

    StandardAppBar {
        id: appBar
        width: parent.width
        title: "Nils Varrow"
        page: root
    }

    Item {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        StandardBackdrop {}

        Flickable {
            id: page
            objectName: "detailsPage"
            anchors.fill: parent
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: column
                width: page.width

                FadeInImage {
                    objectName: "detailsPicture"
                    width: ContextX.width
                    height: CatalogueLayout.detailsPictureHeight(root.desktop, ContextX.height)
                    source: "qrc:/assets/images/extra/hair_cut_a.jpg"
                    placeholder: "qrc:/assets/placeholder.png"
                }
                Rectangle {
                    width: column.width
                    height: 5
                    color: Style.colorPrimary
                }

                Column {
                    id: details
                    x: 16
                    width: column.width - 32
                    topPadding: 16
                    bottomPadding: 16

                    StyledText {
                        textStyle: Style.boldLargeTextStyle
                        textColor: Style.colorPrimary
                        text: "Total Completed Services"
                    }
                    Item { width: 1; height: 12 }
                    StyledText {
                        objectName: "completedCount"
                        textStyle: Style.boldTextStyle
                        textColor: Style.colorAccent
                        text: "50 "
                    }
                    Item { width: 1; height: 12 + 8 }
                    StyledText {
                        textStyle: Style.boldLargeTextStyle
                        textColor: Style.colorPrimary
                        text: "Specialist"
                    }
                    Item { width: 1; height: 12 }
                    Column {
                        objectName: "skillList"
                        width: details.width
                        spacing: 8
                        Repeater {
                            model: 5
                            StyledText {
                                objectName: "skill"
                                width: details.width
                                textStyle: Style.mediumTextStyle
                                textColor: Style.colorAccent
                                text: "• Hair Color"
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                    }
                    Item { width: 1; height: 12 + 8 }
                    StyledText {
                        textStyle: Style.boldLargeTextStyle
                        textColor: Style.colorPrimary
                        text: "Price"
                    }
                    Item { width: 1; height: 12 }
                    StyledText {
                        objectName: "price"
                        textStyle: Style.boldTextStyle
                        textColor: Style.colorAccent
                        text: "$ " + "50"
                    }
                    Item { width: 1; height: 12 }
                    SectionHeader {
                        objectName: "reviewsHeader"
                        width: details.width
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 8
                        bottomPadding: 12
                        title: "Reviews"
                        onViewAllClicked: root.pushPage("ReviewListScreen", {}, RouteKind.SlideRight)
                    }
                    Column {
                        objectName: "reviews"
                        width: details.width
                        spacing: 16
                        Repeater {
                            model: 3
                            ReviewEntry {
                                objectName: "reviewEntry"
                                width: details.width
                            }
                        }
                    }
                    Item { width: 1; height: 16 + 16 }
                    PulsingButton {
                        objectName: "bookAppointment"
                        x: 16
                        width: details.width - 32
                        text: "Book Appointment"
                        onClicked: root.pushPage("BookAppointmentScreen", {}, RouteKind.SlideRight)
                    }
                    Item { width: 1; height: 16 }
                }
            }
        }
    }
}
