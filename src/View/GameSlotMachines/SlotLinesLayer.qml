// The winning pay lines, drawn over the reels. Their points count from the centre of the reels'
// top left cell, as the pay-line table's cells do.
import QtQuick
import Kit

FullView {
    Item {
        objectName: "LineArea"
        x: 640 - 2 * 159
        y: 172 + 136 / 2
        width: 0
        height: 0

        SlotPayLine { objectName: "Line" }
    }
}
