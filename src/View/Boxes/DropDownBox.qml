// The toast. At rest it hangs just above the stage.
import QtQuick
import Kit

FullView {
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - 6
        width: Math.min(1100, Math.max(420, ruler.implicitWidth + 72))
        height: 80
        radius: 24
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2

        Label {
            id: message
            objectName: "LbMessage"
            anchors.fill: parent
            anchors.margins: 4
            anchors.leftMargin: 28
            anchors.rightMargin: 28
            wrap: true
        }
        Label { id: ruler; visible: false; caption: message.caption }
    }
}
