pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Five faces, very dissatisfied to very satisfied: tap one, or drag a finger along the row.
// Faces up to the rating show their own colour, the others a grey silhouette; they glow
// while a drag lasts. The rating lives here, so a rebuild of the page keeps it.
Item {
    id: root

    readonly property SentimentRatingController rule: SentimentRatingController {}
    readonly property int rating: root.rule.rating

    // Each new rating.
    signal rated(int rating)

    implicitWidth: root.rule.itemCount * root.rule.itemExtent
    implicitHeight: root.rule.itemSize

    Connections {
        target: root.rule
        function onRated(rating: int) { root.rated(rating) }
    }

    Repeater {
        model: root.rule.itemCount

        delegate: TapButton {
            id: face

            required property int index
            readonly property int position: face.index + 1
            readonly property bool lit: face.position <= root.rule.rating

            objectName: "face" + face.position
            x: face.index * root.rule.itemExtent
            width: root.rule.itemSize
            height: root.rule.itemSize
            focusRingRadius: width / 2
            text: [qsTr("Very dissatisfied"), qsTr("Dissatisfied"), qsTr("Neutral"),
                   qsTr("Satisfied"), qsTr("Very satisfied")][face.index]
            checkable: true
            on: face.lit
            onClicked: root.rule.tap(face.position)

            RoundGlow {
                objectName: "faceGlow"
                readonly property real glowReach: root.rule.glowSpread + Style.spacingSmall
                anchors.centerIn: parent
                width: parent.width + 2 * glowReach
                height: parent.height + 2 * glowReach
                z: -1
                visible: root.rule.dragging
                spread: root.rule.glowSpread
                blur: Style.spacingSmall
                color: Style.withAlpha(root.rule.glowColor, 70)
            }

            AppIcon {
                objectName: "faceIcon"
                anchors.fill: parent
                size: root.rule.itemSize
                name: root.rule.faceIcon(face.position)
                color: face.lit ? root.rule.faceColor(face.position) : root.rule.unratedColor
            }
        }
    }

    // Dragging sets the rating from the finger's distance to the row's left edge.
    DragHandler {
        id: drag
        target: null
        yAxis.enabled: false
        onActiveChanged: {
            if (drag.active) {
                root.rule.beginDrag();
                root.rule.dragTo(drag.centroid.position.x);
            } else {
                root.rule.endDrag();
            }
        }
        onCentroidChanged: {
            if (drag.active)
                root.rule.dragTo(drag.centroid.position.x);
        }
    }
}
