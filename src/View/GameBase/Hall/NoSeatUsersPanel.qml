// The list of the players without seats, a drawer at the right edge of the table. Rows are drawn
// on cream, so that the darker names of plain players stay readable.
import QtQuick
import Host
import Kit

Item {
    width: 465
    height: 720

    // Takes the taps that would reach the table below.
    TouchArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: "#f218204a"
        border.color: Theme.line

        Label {
            x: 24
            y: 18
            width: 340
            height: 44
            size: 26
            bold: true
            alignLeft: true
            caption: _txt("Players without seats")
        }
        IconButton {
            objectName: "BtnClose"
            x: parent.width - width - 16
            y: 12
            icon: "close"
        }
        RecycledList {
            objectName: "PlayerList"
            x: 12
            y: 118
            width: parent.width - 24
            height: 590
            rowName: "Player_"
            row: Item {
                height: 90

                Sprite {
                    objectName: "Background"
                    anchors.fill: parent
                    atlas: "noseat"
                    sprite: "noseat_itembg2"
                }
                Photo {
                    objectName: "PlayerPhoto"
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    size: 70
                }
                Sprite {
                    objectName: "Sex"
                    x: 92
                    y: 14
                    width: 26
                    height: 26
                    atlas: "roombox"
                    sprite: "sex_0"
                }
                Label {
                    objectName: "PlayerName"
                    x: 124
                    y: 8
                    width: parent.width - 136
                    height: 38
                    size: 21
                    bold: true
                    alignLeft: true
                    mayElide: true
                }
                Coin {
                    x: 92
                    y: 52
                    size: 26
                }
                Label {
                    objectName: "MoneyLabel"
                    x: 124
                    y: 48
                    width: parent.width - 136
                    height: 34
                    size: 20
                    bold: true
                    alignLeft: true
                    color: "#8a5a00"
                }
            }
        }
        Item {
            objectName: "Prompt"
            anchors.fill: parent

            Label {
                objectName: "Prompt"
                x: 24
                y: 70
                width: parent.width - 48
                height: 36
                size: 20
                alignLeft: true
                color: Theme.muted
            }
            Spinner {
                objectName: "Loading"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - 24
            }
            ListEndPrompt {
                objectName: "Prompt_2"
            }
        }
    }
}
