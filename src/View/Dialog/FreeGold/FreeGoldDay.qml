// One day of the sign-in week: its gold, and whether it is today, claimed or missed.
import QtQuick
import Kit

Sprite {
    property int day: 1

    width: 112
    height: 250
    atlas: "freegold"
    sprite: "today_back"

    Label {
        y: 8
        width: parent.width
        height: 34
        size: 22
        bold: true
        caption: _txt("Day %s").replace("%s", parent.day)
    }
    Coin {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        size: parent.day === 7 ? 86 : 62 + parent.day * 2
    }
    Sprite {
        objectName: "Back"
        x: 8
        y: parent.height - 56
        width: parent.width - 16
        height: 42
        atlas: "freegold"
        sprite: "daymoney_bg"

        Label {
            objectName: "MoneyLabel"
            anchors.fill: parent
            anchors.margins: 4
            size: 20
            bold: true
            color: Theme.amount
        }
    }
    Rectangle {
        objectName: "BlackMask"
        anchors.fill: parent
        radius: 14
        color: "#99000000"
        visible: false
    }
    Rectangle {
        objectName: "Selected"
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
        visible: false
    }
    Icon {
        objectName: "Received"
        anchors.centerIn: parent
        size: 64
        name: "check_circle"
        color: Theme.go
        visible: false
    }
}
