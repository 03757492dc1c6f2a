// Rises from the foot of its parent and fades, to say that a list has no further page.
import QtQuick
import Kit

Badge {
    id: prompt

    property real rise: 0

    x: (parent.width - width) / 2
    y: parent.height - height - 16 - rise
    visible: false
    size: 22
    color: Theme.line
    caption: _txt("No more to show")

    ParallelAnimation {
        objectName: "tween"

        NumberAnimation { target: prompt; property: "rise"; from: 0; to: 40; duration: 1500 }
        NumberAnimation { target: prompt; property: "opacity"; from: 1; to: 0.2; duration: 1500 }
    }
}
