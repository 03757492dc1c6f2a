// The line that says, in the middle of a table, that the connection is being restored: where the
// player looks, on the felt between the seats. It takes no taps.
import QtQuick
import Kit

FullView {
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 332
        width: Math.min(900, Math.max(420, ruler.implicitWidth + 72))
        height: 56
        radius: 18
        color: Theme.panel
        border.color: Theme.stop
        border.width: 2

        Label {
            id: message
            objectName: "LbMessage"
            anchors.fill: parent
            anchors.leftMargin: 28
            anchors.rightMargin: 28
        }
        Label { id: ruler; visible: false; caption: message.caption }
    }
}
