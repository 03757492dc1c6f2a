// The glow around today's cell while its gold waits.
import QtQuick
import Kit

Rectangle {
    id: glow

    width: 112
    height: 250
    radius: 16
    color: "transparent"
    border.color: Theme.amount
    border.width: 3

    SequentialAnimation on opacity {
        running: glow.visible
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.35; duration: 700 }
        NumberAnimation { from: 0.35; to: 1; duration: 700 }
    }
}
