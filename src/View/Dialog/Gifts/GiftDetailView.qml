// One gift with its price and validity, and the buttons that buy, give or wear it.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Gift details")
    windowWidth: 700
    windowHeight: 440

    component Fact: Label {
        width: parent.width
        height: 48
        size: 26
        alignLeft: true
    }

    Panel {
        width: parent.width
        height: 196
        color: Theme.cream

        Panel {
            x: 16
            y: 16
            width: 164
            height: 164

            Sprite {
                objectName: "Icon"
                anchors.fill: parent
                anchors.margins: 20
            }
        }
        Column {
            x: 204
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 16

            Fact {
                objectName: "LbName"
                mayElide: true
            }
            Fact { objectName: "LbPrice" }
            Fact { objectName: "LbValidity" }
        }
    }
    Label {
        objectName: "LbReceiver"
        y: 204
        width: parent.width
        height: 48
        mayElide: true
    }
    ButtonRow {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 24

        Button {
            objectName: "BtnSendAll"
            width: 280
            look: "blue"
            caption: _txt("Give to everyone")
        }
        Button {
            objectName: "BtnSend"
            width: 280
            look: "go"
        }
        Button {
            objectName: "BtnUse"
            width: 280
        }
    }
}
