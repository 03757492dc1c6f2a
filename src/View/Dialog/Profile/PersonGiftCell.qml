// One gift that a player owns, or, first on the player's own profile, the way to the gift mall.
import QtQuick
import Kit

Tappable {
    width: 128
    height: 160

    Panel { anchors.fill: parent }
    Item {
        objectName: "AddLook"
        anchors.fill: parent

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            name: "add_circle"
            color: Theme.gold
            size: 64
        }
        Label {
            x: 14
            y: 100
            width: parent.width - 28
            height: 50
            size: 20
            wrap: true
            color: Theme.gold
            caption: _txt("Get gifts")
        }
    }
    Item {
        objectName: "GiftLook"
        anchors.fill: parent

        Sprite {
            objectName: "Icon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 76
            height: 76
        }
        Label {
            objectName: "LbName"
            x: 14
            y: 88
            width: parent.width - 28
            height: 32
            size: 20
            bold: true
            mayElide: true
        }
        Label {
            objectName: "LbLeft"
            x: 14
            y: 116
            width: parent.width - 28
            height: 40
            size: 16
            wrap: true
            color: Theme.muted
        }
        Rectangle {
            objectName: "NowWear"
            anchors.fill: parent
            radius: 14
            color: "transparent"
            border.color: Theme.go
            border.width: 3

            Icon {
                x: parent.width - 30
                y: 6
                name: "check_circle"
                color: Theme.go
                size: 24
            }
        }
    }
}
