// One set of expressions in the chat panel. A frame marks the one that is pressed.
import QtQuick
import Kit

Rows {
    id: grid

    property int cell: 90

    anchors.horizontalCenter: parent.horizontalCenter
    y: 12
    spacing: 4
    row: Tappable {
        id: entry

        property alias sprite: face.sprite

        width: grid.cell + 3
        height: grid.cell

        Panel {
            anchors.fill: parent
            visible: entry.pressed
            border.color: Theme.gold
            border.width: 2
        }
        Sprite {
            id: face
            anchors.centerIn: parent
            width: grid.cell * 0.8
            height: width
            atlas: "tabletalk"
        }
    }
}
