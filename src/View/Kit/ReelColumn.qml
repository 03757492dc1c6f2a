// One reel of a slot machine, moved by the host's ReelPanel: a clipped window of `rows` cells, each
// made from `cell`, with one more waiting above them, and a cover for each row that hides the reel
// there, in `coverColor`.
import QtQuick

Item {
    id: column

    property int rows: 3
    property real pitch: 136
    property Component cell
    property color coverColor: "#0b1026"

    height: rows * pitch
    clip: true

    Repeater {
        model: column.rows + 1

        Loader {
            required property int index

            objectName: "Item_" + index
            y: (index < column.rows ? index : -1) * column.pitch
            width: column.width
            height: column.pitch
            sourceComponent: column.cell
        }
    }
    Repeater {
        model: column.rows

        Rectangle {
            required property int index

            objectName: "Cover_" + (index + 1)
            // Above every cell, whatever depth code gives the cells.
            z: 1000
            y: index * column.pitch
            width: column.width
            height: column.pitch
            color: column.coverColor
            visible: false
        }
    }
}
