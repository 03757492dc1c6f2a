// A row of the player's record on the dice board: when, and what the cell gave. Its text comes
// in a muted brown, so the row stands on cream, where that colour reads.
import QtQuick
import Kit

Rectangle {
    height: 70
    radius: 14
    color: Theme.cream

    Label {
        objectName: "Label"
        x: 18
        width: parent.width - 36
        height: parent.height
        size: 21
        bold: true
        wrap: true
        alignLeft: true
    }
}
