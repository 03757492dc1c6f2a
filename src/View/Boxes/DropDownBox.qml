// The toast. At rest it hangs just above the stage; lowered, it sits in the top 74 pixels, above
// the title of even the tallest dialog.
import QtQuick
import Kit

FullView {
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - 26
        width: Math.min(1100, Math.max(420, ruler.implicitWidth + 72))
        height: 68
        radius: 22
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
