// The five stages that the board's points climb, as steps rising from a start post. Code moves
// "YourMark" above the stage reached; it bobs there by itself.
import QtQuick
import Kit

Item {
    id: stages

    readonly property real baseY: height - 36
    // The marker stands this far above the base of each column; a column's step is 30 lower.
    readonly property var heights: [97, 117, 131, 160, 163, 168]

    Rectangle {
        objectName: "Base"
        x: 12
        y: stages.baseY
        width: parent.width - 24
        height: 0
    }
    Rectangle {
        x: 12
        y: stages.baseY
        width: parent.width - 24
        height: 4
        radius: 2
        color: Theme.line
    }
    Item {
        objectName: "Column_0"
        x: 20
        width: 56
        height: parent.height

        Rectangle {
            x: 22
            y: stages.baseY - height
            width: 12
            height: stages.heights[0] - 30
            radius: 6
            color: Theme.line
        }
    }
    Repeater {
        model: 5

        MonopolyStage {
            required property int index

            objectName: "Column_" + (index + 1)
            x: 86 + index * 94
            height: stages.height
            baseY: stages.baseY
            step: stages.heights[index + 1] - 30
        }
    }
    Item {
        objectName: "YourMark"
        width: 40
        height: 40
        visible: false

        Emoji {
            id: pin
            width: 40
            height: 40
            text: "📍"
        }
        SequentialAnimation {
            loops: Animation.Infinite
            running: parent.visible
            NumberAnimation { target: pin; property: "y"; from: 0; to: -3; duration: 500; easing.type: Easing.InOutQuad }
            NumberAnimation { target: pin; property: "y"; from: -3; to: 0; duration: 500; easing.type: Easing.InOutQuad }
        }
    }
}
