// A message that goes at a tap anywhere.
import QtQuick
import Host
import Kit

DialogFrame {
    id: box

    windowWidth: 640
    windowHeight: 320
    hasCloseButton: false

    Label {
        objectName: "LbMessage"
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 0
        size: 26
        wrap: true
    }
    TouchArea {
        parent: box
        anchors.fill: parent
        z: 1
    }
}
