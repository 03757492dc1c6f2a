// The player's own totals on a dice game's areas, "ChipsTotal_1" onwards, each at the foot of its
// area: what he has bet there, and once the area pays, his win with the area's multiplier.
import QtQuick
import Kit

Item {
    id: totals

    property var areas: []

    anchors.fill: parent

    Repeater {
        model: totals.areas

        Item {
            required property int index
            required property var modelData

            objectName: `ChipsTotal_${index + 1}`
            x: modelData.x + (modelData.width - width) / 2
            y: modelData.y + modelData.height - height - 6
            width: Math.min(120, modelData.width - 12)
            height: 26
            visible: false

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "#d90b1026"
                border.color: Theme.amount
                border.width: 1
            }
            Label {
                objectName: "Number"
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: multiple.visible ? multiple.width + 2 : 6
                size: 16
                bold: true
                color: Theme.amount
            }
            Label {
                id: multiple

                objectName: "Multiple"
                anchors.right: parent.right
                anchors.rightMargin: 4
                width: 40
                height: parent.height
                visible: false
                size: 18
                bold: true
                color: Theme.gold

                data: SequentialAnimation {
                    objectName: "tween"

                    NumberAnimation { target: multiple; property: "scale"; from: 0.4; to: 1.3; duration: 250 }
                    NumberAnimation { target: multiple; property: "scale"; to: 1; duration: 150 }
                    PauseAnimation { duration: 1400 }
                }
            }
        }
    }
}
