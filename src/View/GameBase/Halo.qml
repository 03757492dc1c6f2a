// Rings that spread from a seat's photo for as long as it is shown.
import QtQuick
import Kit

Item {
    id: halo

    property color color: Theme.amount
    // How far a ring grows.
    property real reach: 1.45
    property real progress: 0

    anchors.fill: parent
    visible: false

    NumberAnimation on progress {
        running: halo.visible
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
    }
    Repeater {
        model: 2

        Rectangle {
            required property int index
            readonly property real age: (halo.progress + index / 2) % 1

            anchors.centerIn: parent
            width: halo.width * (0.95 + (halo.reach - 0.95) * age)
            height: width
            radius: width / 2
            color: "transparent"
            border.color: halo.color
            border.width: 6
            opacity: 1 - age
        }
    }
}
