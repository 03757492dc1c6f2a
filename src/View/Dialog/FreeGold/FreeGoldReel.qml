// One digit reel: a window onto two strips of the digits 9 down to 0.
import QtQuick
import Kit

Item {
    property int reel: 1

    width: 96
    height: 96
    clip: true

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "#fffaf0"
    }
    Item {
        objectName: "Loop_" + parent.reel
        width: parent.width
        height: parent.height

        Repeater {
            model: 2
            Column {
                objectName: "Num_" + (index + 1)
                y: -(9 + index * 10) * 96
                // Plain text: a digit needs no markup and always fits.
                Repeater {
                    model: 10
                    Text {
                        width: 96
                        height: 96
                        font.family: Theme.font
                        font.pixelSize: 64
                        font.bold: true
                        color: Theme.ink
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: String(9 - index)
                    }
                }
            }
        }
    }
}
