// The pots' layer: the total, and the badges that code lays out around the board.
import QtQuick
import Kit

FullView {
    objectName: "BetPondLayer"

    Badge {
        objectName: "PondTotal"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        visible: false
        size: 21
        color: "#a0061a14"
        textColor: Theme.amount
    }
    Repeater {
        model: 8

        Rectangle {
            required property int index

            objectName: `Pond_${index + 1}`
            width: 98
            height: 28
            radius: height / 2
            visible: false
            color: Theme.shade

            PokerChip {
                objectName: "SpriteChip"
                width: 28
                height: 28
            }
            Label {
                objectName: "Money"
                x: 29
                width: 63
                height: parent.height
                size: 17
                bold: true
                color: Theme.amount
            }
        }
    }
}
