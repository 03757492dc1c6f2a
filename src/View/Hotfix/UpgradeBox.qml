// The box that offers an update. The server's text may bring dark colours, so it stands on cream.
import QtQuick
import Kit

DialogFrame {
    windowWidth: 760
    windowHeight: 520
    hasCloseButton: false
    header: Label {
        objectName: "LbVersion"
        x: 40
        y: 14
        width: parent.width - 80
        height: 58
        size: 34
        bold: true
        color: Theme.amount
    }

    Panel {
        width: parent.width
        height: parent.height - 84
        color: Theme.cream

        ScrollArea {
            objectName: "ScrollMessage"
            anchors.fill: parent
            anchors.margins: 24
            anchors.bottomMargin: reward.visible ? 76 : 24

            Label {
                objectName: "LbMessage"
                width: parent.width - 16
                wrap: true
                alignLeft: true
                color: Theme.ink
            }
        }
        Label {
            id: reward
            objectName: "LbReward"
            x: 24
            y: parent.height - 64
            width: parent.width - 48
            height: 48
            size: 26
            bold: true
        }
    }
    ButtonRow {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 32

        Button { objectName: "BtnSubmit"; width: 260; look: "go"; caption: _txt("Update now") }
        Button { objectName: "BtnCancel"; width: 260; look: "blue"; caption: _txt("Not now") }
    }
}
