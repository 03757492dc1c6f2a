// The horn dialog: the broadcast history, newest at the bottom, and the line to write a horn in.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Broadcasts")
    header: IconButton {
        objectName: "BtnDelete"
        x: 16
        y: 14
        icon: "delete"
    }

    Panel {
        width: parent.width
        height: parent.height - 82
        sunken: true

        Label {
            anchors.centerIn: parent
            visible: history.count === 0
            color: Theme.muted
            caption: _txt("No broadcasts yet")
        }
        RecycledList {
            id: history

            function showNewest() { positionViewAtEnd() }

            objectName: "HistoryList"
            anchors.fill: parent
            anchors.margins: 12
            onRefilled: Qt.callLater(showNewest)
            row: Panel {
                height: content.y + content.height + 12
                color: Theme.panel

                Label {
                    id: type
                    objectName: "LbType"
                    x: 18
                    y: 8
                    height: 34
                    size: 20
                }
                Label {
                    id: sender
                    objectName: "LbSender"
                    x: type.x + type.width + 10
                    y: 8
                    height: 34
                    size: 22
                    bold: true
                }
                Label {
                    id: content
                    objectName: "LbContent"
                    x: 18
                    y: 42
                    width: parent.width - 36
                    wrap: true
                    alignLeft: true
                    fontSizeMode: Text.FixedSize
                }
                Tappable {
                    objectName: "BtnSender"
                    x: sender.x - 5
                    width: sender.width + 10
                    height: Theme.touch
                }
            }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: 14

        Panel {
            width: 130
            height: 64

            Emoji { x: 12; y: 13; size: 38; text: "📣" }
            Label {
                objectName: "LbHorns"
                x: 54
                width: 68
                height: parent.height
                bold: true
                color: Theme.amount
            }
        }
        Input {
            objectName: "InputHorn"
            width: 604
            height: 64
            maximumLength: 100
            placeholderText: _txt("Say something to everyone")
        }
        Button {
            objectName: "BtnSend"
            width: 170
            look: "go"
            caption: _txt("Send")
        }
    }
}
