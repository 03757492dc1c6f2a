// The friends dialog's share: post the game's link once a day for gold, and how it works.
import QtQuick
import Kit

Item {
    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        spacing: 18

        Emoji {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 120
            text: "📣"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 620
            height: 80
            wrap: true
            size: 28
            bold: true
            color: Theme.amount
            caption: _txt("Share the game with your friends once a day and collect free gold")
        }
        Button {
            objectName: "shareBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            inset: 66
            look: "blue"
            visible: false
            caption: _txt("Share")

            Icon {
                objectName: "share_icon"
                x: 26
                y: 12
                size: 34
                name: "share"
            }
        }
    }
    IconButton {
        objectName: "btnShareHelp"
        x: parent.width - width - 16
        y: 16
        icon: "help"
    }
    Rectangle {
        objectName: "bgShareHelp"
        x: parent.width - width - 16
        y: 86
        width: 520
        height: 230
        radius: 14
        color: Theme.cream
        visible: false

        Label {
            anchors.fill: parent
            anchors.margins: 20
            wrap: true
            size: 22
            color: Theme.ink
            caption: _txt("Tap Share to post the game's link. The first share of each day brings gold; later shares that day bring none.")
        }
    }
}
