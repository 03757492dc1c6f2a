// The gift code: a field for the code, its redeem button and the fan page where codes are given.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Gift code")
    windowWidth: 720
    windowHeight: 390

    Label {
        width: parent.width
        height: 64
        wrap: true
        color: Theme.muted
        caption: _txt("Type a gift code to get its gold. New codes come out on our fan page.")
    }
    Input {
        objectName: "CdkeyInput"
        y: 84
        width: parent.width
        height: 64
        placeholderText: _txt("Gift code")
    }
    ButtonRow {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 30

        Button {
            objectName: "BtnFBBBS"
            width: 250
            look: "blue"
            caption: _txt("Fan page")
        }
        Button {
            objectName: "BtnSure"
            width: 250
            look: "go"
            caption: _txt("Redeem")
        }
    }
}
