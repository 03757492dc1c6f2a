// One day's chest of the registration reward: its plate, its gift, its gold, and the marks of a
// past day or of today.
import QtQuick
import Kit

Item {
    width: 132
    height: 168

    Sprite {
        objectName: "Back"
        anchors.fill: parent
        atlas: "freegold"
        sprite: "back_off"
    }
    Rectangle {
        objectName: "Border"
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
        visible: false
    }
    SpriteAnimation {
        objectName: "Icon"
        x: (parent.width - width) / 2
        y: 12
        width: 90
        height: 90
        atlas: "freegold"
        sprite: "regchest_2"
        frames: ["regchest_2", "regchest_3"]
    }
    Row {
        x: (parent.width - width) / 2
        y: 116
        spacing: 4

        Coin { size: 26 }
        Label {
            objectName: "LbMoney"
            width: 90
            height: 26
            size: 20
            bold: true
            alignLeft: true
            color: Theme.amount
        }
    }
    Rectangle {
        objectName: "ImgGrey"
        anchors.fill: parent
        radius: 16
        color: "#9a0b1026"
        visible: false
    }
}
