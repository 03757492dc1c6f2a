// The window of a gold offer: its lines, and below them the buy and switch buttons.
import QtQuick
import Kit

DialogFrame {
    default property alias lines: lines.data
    property alias buyCaption: buy.caption

    windowWidth: 720
    windowHeight: 114 + lines.height + 20 + buttons.height

    body: [
        Column {
            id: lines
            width: parent.width
            spacing: 14
        },
        ButtonRow {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            height: 72
            spacing: 20

            Button {
                objectName: "BtnSwitch"
                width: 220
                height: parent.height
                look: "blue"
                caption: _txt("Other price")
            }
            Button {
                id: buy
                objectName: "BtnBuy"
                width: 300
                height: parent.height
                size: 30
                look: "go"
            }
        }
    ]
}
