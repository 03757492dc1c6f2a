// One line of a private chat: the player's own on the right, the friend's on the left, each with
// its time and photo. Code sets `mine`.
import QtQuick
import Kit

Item {
    id: line

    property bool mine: false
    readonly property real bubbleMost: width - 220

    height: bubble.y + bubble.height + 10

    Photo {
        objectName: "PlayerHead"
        x: line.mine ? line.width - width - 10 : 10
        y: 8
        size: 64
    }
    Label {
        objectName: "Time"
        x: line.mine ? line.width - width - 94 : 94
        y: 4
        width: 260
        height: 26
        size: 16
        color: Theme.muted
        alignLeft: !line.mine
        alignRight: line.mine
    }
    Text {
        id: measure
        visible: false
        text: message.text
        textFormat: message.textFormat
        font: message.font
    }
    Rectangle {
        id: bubble
        objectName: "MsgBg"
        x: line.mine ? line.width - width - 94 : 94
        y: 32
        width: message.width + 36
        height: message.height + 24
        radius: 16
        color: line.mine ? "#2f6f4f" : Theme.row

        Label {
            id: message
            objectName: "Msg"
            x: 18
            y: 12
            width: Math.max(20, Math.min(measure.implicitWidth + 2, line.bubbleMost))
            size: 22
            wrap: true
            alignLeft: true
        }
    }
}
