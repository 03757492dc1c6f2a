// One bet area of a dice game: its name, what it covers, the dice or faces that it names and what
// it pays, over the kit's area with its highlight.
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

    // The chips keep between the captions at the top and the own total at the foot, and beside the
    // faces, which stay in sight: the faces take the area's left half, the chips its right.
    chipsAt: Qt.point(faces.length > 0 ? (faceGrid.x + faceGrid.width + width) / 2 : width / 2,
                      height - 69)

    Label {
        x: 12
        y: 34
        width: area.width - 24
        height: 22
        size: 17
        bold: true
        color: Theme.amount
        caption: area.range !== "" ? `${area.range}   ${area.pays}` : area.pays
    }
    Grid {
        id: faceGrid

        // Three faces stand two over one, so that the chips find room beside them.
        columns: area.faces.length > 2 ? 2 : Math.max(1, area.faces.length)
        x: Math.max(10, area.width / 4 - width / 2)
        y: 60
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
}
