// A message with one button.
import QtQuick
import Kit

DialogFrame {
    windowWidth: 700
    windowHeight: 420
    hasCloseButton: false

    Panel {
        objectName: "Cream"
        anchors.fill: message
        anchors.margins: -16
        anchors.topMargin: -6
        anchors.bottomMargin: -6
        color: Theme.cream
    }
    Label {
        id: message
        objectName: "LbMessage"
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 0
        anchors.bottomMargin: 84
        size: 26
        wrap: true
    }
    Label {
        objectName: "LbMessage2"
        anchors.fill: message
        size: 26
        wrap: true
        alignLeft: true
    }
    Button {
        objectName: "BtnSubmit"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
    }
}
