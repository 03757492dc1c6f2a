// A rules page's list of hands from the best down, each with a picture and a line.
import QtQuick
import Kit

Column {
    id: ranks

    // Of {sprite, about}.
    property var hands: []

    spacing: 8

    Repeater {
        model: ranks.hands

        Panel {
            required property var modelData

            width: ranks.width
            height: 56

            Sprite {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 46
                atlas: "bankerhall"
                sprite: parent.modelData.sprite
            }
            Label {
                x: 176
                width: parent.width - 190
                height: parent.height
                size: 21
                alignLeft: true
                caption: parent.modelData.about
            }
        }
    }
}
