// The record button of the sic-bo table: the latest roll, which opens the history.
import QtQuick
import Kit

Tappable {
    objectName: "RecordListBtn"
    width: 156
    height: 64

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "#d90b1026"
        border.color: Theme.gold
        border.width: 2
    }
    Row {
        anchors.centerIn: parent
        spacing: 6

        Repeater {
            model: 3

            Sprite {
                required property int index

                objectName: `Dice_${index + 1}`
                width: 40
                height: 40
                atlas: "dice"
                sprite: "dot_1"
            }
        }
    }
}
