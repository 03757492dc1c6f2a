// Covers the screen while a purchase is under way.
import QtQuick
import Kit

Popup {
    windowWidth: 460
    windowHeight: lines.height + 72

    Panel {
        anchors.fill: parent
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }
    Column {
        id: lines
        y: 40
        width: parent.width
        spacing: 18

        Sprite {
            objectName: "Icon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            atlas: "store"

            Spinner {
                objectName: "Waiting"
                anchors.centerIn: parent
                width: 84
                height: 84
            }
        }
        Label {
            objectName: "lbText"
            x: 24
            width: parent.width - 48
            height: 48
            size: 28
            bold: true
            caption: _txt("Processing your payment…")
        }
        Button {
            objectName: "BtnCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            look: "stop"
            visible: false
        }
    }
}
