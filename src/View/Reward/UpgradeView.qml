// The level-up box. It opens over a running table, so taps pass through it.
import QtQuick
import Kit

Item {
    width: 720
    height: 640

    Particles {
        anchors.centerIn: parent
        width: 640
        height: 640
        kind: "rays"
        looping: true
    }
    Particles {
        objectName: "GoldFall"
        anchors.fill: parent
        kind: "coins"
        count: 36
        seconds: 3
    }
    Panel {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: 420
        height: 340
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            width: 200
            height: 200
            atlas: "reward"
            sprite: "level_shield"

            Label {
                objectName: "LbLevel"
                x: 34
                y: 70
                width: 132
                height: 60
                size: 44
                bold: true
            }
        }
        Panel {
            x: 40
            y: 254
            width: parent.width - 80
            height: 62
            sunken: true

            Row {
                anchors.centerIn: parent
                spacing: 12

                Coin { size: 40; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "LbGold"; size: 32; bold: true; color: Theme.amount }
            }
        }
    }
    RibbonTitle {
        objectName: "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.y - 76
    }
}
