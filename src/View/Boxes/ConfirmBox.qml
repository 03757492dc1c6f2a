// A question with two buttons.
import QtQuick
import Kit

DialogFrame {
    windowWidth: 700
    windowHeight: 420
    hasCloseButton: false

    Label {
        objectName: "LbMessage"
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 0
        anchors.bottomMargin: 84
        size: 26
        wrap: true
    }
    ButtonRow {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 32

        Button { objectName: "BtnSubmit"; width: 260 }
        Button { objectName: "BtnCancel"; width: 260; look: "blue" }
    }
}
