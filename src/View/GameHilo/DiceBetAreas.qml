// The bet areas of a dice game, "Area_1" onwards, from the game's list of where each lies and what
// it shows.
import QtQuick

Item {
    id: table

    // Each: x, y, width, height, title, range, pays, faces and faceSize.
    property var areas: []
    property string atlas: "dice"

    anchors.fill: parent

    Repeater {
        model: table.areas

        DiceArea {
            required property int index
            required property var modelData

            objectName: `Area_${index + 1}`
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            caption: _txt(modelData.title)
            range: modelData.range ? _txt(modelData.range) : ""
            pays: _txt(modelData.pays)
            faces: modelData.faces || []
            faceSize: modelData.faceSize || 40
            atlas: table.atlas
        }
    }
}
