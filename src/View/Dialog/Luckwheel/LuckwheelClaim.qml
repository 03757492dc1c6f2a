// The fund's claim panel over the wheel: the phone number for the staff, then the real prize or
// the gold in its place.
import QtQuick
import Kit

Item {
    id: panel

    property real openness: 1

    Blocker {
        color: Theme.shade
        radius: 26
        opacity: Math.min(1, panel.openness)
    }
    Item {
        anchors.centerIn: parent
        width: 680
        height: 430
        scale: panel.openness

        Blocker {
            radius: 22
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Label {
            x: 80
            y: 16
            width: parent.width - 160
            height: 52
            size: 30
            bold: true
            color: Theme.amount
            caption: _txt("Your fund is full")
        }
        Label {
            x: 40
            y: 78
            width: parent.width - 80
            height: 70
            size: 21
            wrap: true
            color: Theme.muted
            caption: _txt("Enter your phone number. Our staff send you 100,000 IDR of phone credit, or you take the gold at once.")
        }
        Input {
            objectName: "InputTelephone"
            x: 90
            y: 166
            width: parent.width - 180
            digitsOnly: true
            maximumLength: 16
            placeholderText: _txt("Phone number")
        }
        Tappable {
            objectName: "BtnReward"
            x: 60
            y: 262
            width: 260
            height: 120

            property alias sprite: rewardFace.sprite

            Sprite {
                id: rewardFace
                anchors.fill: parent
                atlas: "luckwheel"
                sprite: "btn_yellow"
            }
            Emoji {
                x: 12
                y: 12
                size: 56
                text: "📱"
            }
            Label {
                objectName: "Label"
                x: 74
                y: 10
                width: 176
                height: 60
                size: 22
                bold: true
                wrap: true
                color: Theme.ink
                caption: _txt("Phone credit")
            }
            Label {
                x: 10
                y: 74
                width: 240
                height: 36
                size: 20
                color: Theme.ink
                caption: _txt("Sent within 7 days")
            }
        }
        Tappable {
            objectName: "BtnGold"
            x: 360
            y: 262
            width: 260
            height: 120

            Rectangle {
                anchors.fill: parent
                radius: 28
                color: Theme.go
                border.color: "#8fe0b0"
                border.width: 2
            }
            Coin {
                x: 14
                y: 14
                size: 52
            }
            Label {
                objectName: "LabelGold"
                x: 74
                y: 10
                width: 176
                height: 60
                size: 26
                bold: true
                color: Theme.amount
            }
            Label {
                x: 10
                y: 74
                width: 240
                height: 36
                size: 20
                color: "white"
                caption: _txt("Gold at once")
            }
        }
        IconButton {
            objectName: "BtnClose"
            x: parent.width - width - 14
            y: 14
            icon: "close"
        }
    }
}
