// The update check's box for errors and questions. A lone button stands in the middle.
import QtQuick
import Kit

DialogFrame {
    windowWidth: 700
    windowHeight: 380
    hasCloseButton: false
    title: _txt("系统提示")

    Label {
        objectName: "LbMessage"
        x: 16
        width: parent.width - 32
        height: parent.height - 84
        size: 26
        wrap: true
    }
    ButtonRow {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 32

        Button { objectName: "BtnLeft"; width: 260; look: "blue" }
        Button { objectName: "BtnRight"; width: 260 }
    }
}
