// One bet area of a dice game: its name, what it covers, the dice or faces that it names and what
// it pays, over the kit's area with its highlight. Its chips lie in its lower half.
import QtQuick
import Kit
import "../GameBase/Hall"

BetArea {
    id: area

    property string range
    property string pays
    property var faces: []
    property string atlas: "dice"
    property real faceSize: 40

    chipsAt: Qt.point(width / 2, height / 2 + 12)

    Label {
        x: 12
        y: 34
        width: area.width - 24
        height: 24
        visible: area.range !== ""
        size: 18
        color: Theme.text
        caption: area.range
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: area.range !== "" ? 62 : 40
        spacing: 4

        Repeater {
            model: area.faces

            Sprite {
                required property int modelData

                width: area.faceSize
                height: area.faceSize
                atlas: area.atlas
                sprite: `dot_${modelData}`
            }
        }
    }
    Label {
        x: 12
        y: area.height - 30
        width: area.width - 24
        height: 24
        size: 17
        bold: true
        color: Theme.amount
        caption: area.pays
    }
}
