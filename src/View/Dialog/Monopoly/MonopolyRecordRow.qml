// A row of the player's record on the dice board: when, and what the cell gave.
import QtQuick
import Kit

Panel {
    height: 70

    Label {
        objectName: "Label"
        x: 16
        width: parent.width - 32
        height: parent.height
        size: 20
        wrap: true
        alignLeft: true
    }
}
