pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane

// One specialist's page: picture, completed services, skills, price, reviews and booking.
// It shows the same content whichever specialist was tapped.
ScaffoldPage {
    id: root
    objectName: "SpecialistDetailsScreen"

    // The sample specialist this page shows.
    readonly property string specialistName: qsTr("Nils Varrow")
    readonly property string picture: "assets/images/extra/hair_cut_a.jpg"
    readonly property string completedServices: "50 "
    readonly property list<string> skills: [
        qsTr("Hair Color"), qsTr("Hair Color"), qsTr("Hair Color"), qsTr("Hair Color"), qsTr("Hair Color")
    ]
    readonly property string price: "50"
    readonly property int reviewCount: 3

    flickable.objectName: "detailsPage"
    title: root.specialistName

    FadeInImage {
        objectName: "detailsPicture"
        description: root.specialistName
        width: CatalogueMetrics.layoutWidth
        height: CatalogueMetrics.detailsPictureHeight
        source: "qrc:/" + root.picture
        placeholder: "qrc:/assets/placeholder.png"
    }
    Rectangle {
        width: root.width
        height: 5
        color: Style.colorPrimary
    }

    ColumnLayout {
        id: details
        x: Style.pageMargin
        width: root.width - 2 * Style.pageMargin
        spacing: 0

        StyledText {
            Layout.topMargin: Style.spacingLarge
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorPrimary
            text: qsTr("Total Completed Services")
        }
        StyledText {
            objectName: "completedCount"
            Layout.topMargin: Style.spacingMedium
            textStyle: Style.boldTextStyle
            textColor: Style.colorAccent
            text: root.completedServices
        }
        StyledText {
            Layout.topMargin: Style.spacingXLarge
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorPrimary
            text: qsTr("Specialist")
        }
        Column {
            objectName: "skillList"
            Layout.topMargin: Style.spacingMedium
            Layout.fillWidth: true
            spacing: Style.spacingSmall
            Repeater {
                model: root.skills
                StyledText {
                    required property string modelData
                    objectName: "skill"
                    width: details.width
                    textStyle: Style.mediumTextStyle
                    textColor: Style.colorAccent
                    text: qsTr("• %1").arg(modelData)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
        StyledText {
            Layout.topMargin: Style.spacingXLarge
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorPrimary
            text: qsTr("Price")
        }
        StyledText {
            objectName: "price"
            Layout.topMargin: Style.spacingMedium
            textStyle: Style.boldTextStyle
            textColor: Style.colorAccent
            text: qsTr("$ %1").arg(root.price)
        }
        SectionHeader {
            objectName: "reviewsHeader"
            Layout.topMargin: Style.spacingMedium
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            topPadding: Style.spacingSmall
            bottomPadding: Style.spacingMedium
            title: qsTr("Reviews")
            onViewAllClicked: root.pushPage("ReviewListScreen", {}, RouteKind.SlideRight)
        }
        Column {
            objectName: "reviews"
            Layout.fillWidth: true
            spacing: Style.spacingLarge
            Repeater {
                model: root.reviewCount
                ReviewEntry {
                    objectName: "reviewEntry"
                    width: details.width
                }
            }
        }
        PulsingButton {
            objectName: "bookAppointment"
            Layout.topMargin: Style.spacingHuge
            Layout.bottomMargin: Style.spacingHuge
            Layout.leftMargin: Style.pageMargin
            Layout.rightMargin: Style.pageMargin
            Layout.fillWidth: true
            text: qsTr("Book Appointment")
            onClicked: root.pushPage("BookAppointmentScreen", {}, RouteKind.SlideRight)
        }
    }
}
