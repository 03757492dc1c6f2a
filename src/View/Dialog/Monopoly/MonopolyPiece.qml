// The player's piece on the dice board. It faces along the top of the ring, and the other way
// when `mirrored`; "jump" hops it up and down, "normal" lets it settle.
import QtQuick
import Kit

Item {
    id: piece

    property bool mirrored: false
    property real lift: 0
    property real squash: 1

    width: 70
    height: 70
    z: 2

    // It stands above the cell's amount.
    Rectangle {
        x: 6
        y: parent.height - 34
        width: parent.width - 12
        height: 16
        radius: 8
        color: "#d64550"
        border.color: "#ffffff"
        border.width: 2
    }
    Emoji {
        y: -18
        width: parent.width
        height: parent.height
        // The runner of the emoji font runs to the left.
        text: "🏃"
        transform: [
            Scale { origin.x: 35; xScale: piece.mirrored ? 1 : -1 },
            Scale { origin.y: 70; yScale: piece.squash },
            Translate { y: -piece.lift }
        ]
    }

    SequentialAnimation {
        objectName: "jump"
        NumberAnimation { target: piece; property: "lift"; to: 26; duration: 150; easing.type: Easing.OutQuad }
        NumberAnimation { target: piece; property: "lift"; to: 0; duration: 150; easing.type: Easing.InQuad }
    }
    SequentialAnimation {
        objectName: "normal"
        NumberAnimation { target: piece; property: "squash"; to: 0.88; duration: 120 }
        NumberAnimation { target: piece; property: "squash"; to: 1; duration: 180 }
    }
}
