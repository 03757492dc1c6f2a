// One gift in the mall's grid. Code names it after the gift's id.
import QtQuick
import Kit

Tappable {
    objectName: "Cell"
    width: 246
    height: 196

    Panel { anchors.fill: parent }
    Sprite {
        objectName: "Icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 96
        height: 96
    }
    Label {
        objectName: "LbName"
        x: 10
        y: 116
        width: parent.width - 20
        height: 34
        bold: true
        mayElide: true
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 152
        spacing: 6

        Coin {
            objectName: "Coin"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
        }
        Label {
            objectName: "LbPrompt"
            height: 32
            size: 20
            color: Theme.amount
        }
    }
    Sprite {
        objectName: "Tag"
        x: 8
        y: 8
        width: 66
        height: 30
        atlas: "gifts"
    }
    Rectangle {
        objectName: "NowWear"
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.color: Theme.go
        border.width: 3

        Icon {
            x: parent.width - width - 10
            y: 10
            size: 38
            name: "check_circle"
            color: Theme.go
        }
    }
}
