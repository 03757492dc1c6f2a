// The mark for waiting. It turns only while it is shown.
import QtQuick
import Kit

Item {
    id: spinner

    property bool spinning: true

    implicitWidth: 64
    implicitHeight: 64

    Item {
        anchors.fill: parent

        Repeater {
            model: 8

            Rectangle {
                required property int index

                x: (spinner.width - width) / 2 * (1 + Math.sin(index * Math.PI / 4))
                y: (spinner.height - height) / 2 * (1 - Math.cos(index * Math.PI / 4))
                width: spinner.width / 5
                height: width
                radius: width / 2
                color: Theme.amount
                opacity: (index + 1) / 8
            }
        }
        NumberAnimation on rotation {
            running: spinner.visible && spinner.spinning
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
        }
    }
}
